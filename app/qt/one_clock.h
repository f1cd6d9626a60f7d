#pragma once

#include <functional>

#include <QLocalServer>
#include <QString>

namespace vclock::qt {

// One clock per user session on Linux (app/lifecycle/one_clock.h): the
// running clock holds a lock on a file and listens on a local socket, both
// in the user's runtime folder (XDG_RUNTIME_DIR, which only its user may
// enter, so two users each have their own clock). A second start finds the
// lock held, asks over the socket, and ends once the clock has answered.
// A local socket needs no session bus, which a minimal session may lack,
// and Qt keeps it (QLocalServer); the lock decides which of two starts at
// the same moment becomes the clock. It is the kernel's (flock), so it goes
// with its process however that ends: a crashed clock leaves a file that
// the next start simply locks, and a socket it takes over.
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
    // From now on a later start reaches `onSecondStart`, from the event loop.
    void listen(std::function<void()> onSecondStart);

private:
    void answer();

    QString path_;  // the socket's; the lock file lies beside it
    int lock_ = -1;  // the lock file's descriptor, locked while this start is the clock
    QLocalServer server_;
    std::function<void()> onSecondStart_;
};

}  // namespace vclock::qt
