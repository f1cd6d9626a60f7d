#pragma once

#include <windows.h>

#include <cstdint>

namespace vclock::win32 {

// One clock per user session on Windows (app/lifecycle/one_clock.h): a small
// named file mapping in the session's own namespace ("Local\"), named after
// the user's security identifier so that each user of a session has their
// own, holds the running clock's main window and process. A second start
// opens it, lets that process take the foreground (AllowSetForegroundWindow),
// sends its window secondStartMessage() and ends once the window has
// answered. Kernel objects go with the last process that holds them, so a
// crashed clock leaves nothing behind.
class OneClock final {
public:
    OneClock();
    OneClock(const OneClock&) = delete;
    OneClock& operator=(const OneClock&) = delete;
    ~OneClock();

    // Before anything shows: whether a running clock took this start over,
    // in which case the program ends. Waits at most
    // one_clock::kAnswerWithinMs for that clock's answer.
    bool handedOver();
    // From now on later starts reach this window, the running clock's main one.
    void publish(HWND mainWindow);

    // The message a second start sends to the running clock's main window,
    // and the answer the window gives once it has taken it.
    static UINT secondStartMessage();
    static constexpr LRESULT kHere = 0x56434C4B;  // "VCLK"

private:
    struct Record {
        std::uint64_t window;  // the main window's handle, 0 until it shows
        std::uint64_t process;
    };

    HANDLE mapping_ = nullptr;
    Record* record_ = nullptr;
    bool first_ = false;  // this start made the mapping
};

}  // namespace vclock::win32
