#include <windows.h>

#include <gtest/gtest.h>

#include "app/win32/win_runtime.h"
#include "tests/event_rules/runtime_driver.h"

namespace vclock::testing {
namespace {

// The Win32 runtime, run under Wine on an X server. The mouse is real
// input (SendInput), so the system's capture and double-click detection
// decide where each event goes.
class Win32Driver final : public RuntimeDriverOf<win32::WinRuntime> {
public:
    Win32Driver() : RuntimeDriverOf(GetModuleHandleW(nullptr)) {}

    // The tests of one run share this thread and its message queue. The
    // quit that a test's last window posts as it closes would come ahead
    // of every timer and input message of the next test (the system hands
    // out a quit before those) and stop its loops: it goes with the test.
    ~Win32Driver() override {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        }
    }

    void runFor(int ms) override {
        const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(ms);
        for (ULONGLONG now = GetTickCount64(); now < end && !quit_; now = GetTickCount64()) {
            MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>(end - now), QS_ALLINPUT);
            MSG message;
            while (!quit_ && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                if (message.message == WM_QUIT) {
                    quit_ = true;
                } else {
                    runtime_.route(message);
                }
            }
        }
    }
    void holdFor(int ms) override { Sleep(static_cast<DWORD>(ms)); }
    void dismissMessageBox() override {
        HWND box = FindWindowW(L"#32770", L"Event rules");
        ASSERT_TRUE(box) << "no message box shows";
        PostMessageW(box, WM_COMMAND, IDCANCEL, 0);
    }

    void press(Window& window, Point pixel) override {
        moveTo(window, pixel);
        send({MOUSEEVENTF_LEFTDOWN});
    }
    void release(Window& window, Point pixel) override {
        moveTo(window, pixel);
        send({MOUSEEVENTF_LEFTUP});
    }
    void doubleClick(Window& window, Point pixel) override {
        moveTo(window, pixel);
        send({MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP});
    }

private:
    void moveTo(Window& window, Point pixel) {
        HWND hwnd = runtime_.windowHandleOf(window);
        ASSERT_TRUE(hwnd) << "the window does not show";
        POINT at{pixel.x, pixel.y};
        ClientToScreen(hwnd, &at);
        SetCursorPos(at.x, at.y);
        runFor(50);
    }
    void send(std::initializer_list<DWORD> buttons) {
        std::vector<INPUT> inputs;
        for (const DWORD flags : buttons) {
            INPUT input{};
            input.type = INPUT_MOUSE;
            input.mi.dwFlags = flags;
            inputs.push_back(input);
        }
        SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
        runFor(50);
    }

    bool quit_ = false;
};

}  // namespace

std::unique_ptr<RuntimeDriver> makeRuntimeDriver() { return std::make_unique<Win32Driver>(); }

}  // namespace vclock::testing
