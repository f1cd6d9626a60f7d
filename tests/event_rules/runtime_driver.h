#pragma once

#include <memory>
#include <utility>

#include "app/runtime.h"
#include "app/window/geometry.h"
#include "app/window/window.h"

namespace vclock::testing {

// What the event rules need from a runtime beyond the Runtime interface:
// letting time pass, the user's mouse, and a person answering a message
// box. One implementation per runtime (the simulated one, Qt, Win32); the
// rules in event_rules_test.cpp are written once against this and run on
// each of them.
class RuntimeDriver {
public:
    virtual ~RuntimeDriver() = default;

    virtual Runtime& runtime() = 0;
    // Runs the event loop for `ms` of the runtime's time.
    virtual void runFor(int ms) = 0;
    // Holds the user-interface thread for `ms` without running any event,
    // as a long piece of work does.
    virtual void holdFor(int ms) = 0;
    // A message box that shows is closed as a person closes it with Escape.
    // Called from inside a handler that runs behind the box.
    virtual void dismissMessageBox() = 0;

    // The user's mouse on a window the runtime shows, at client pixels,
    // which may lie outside the window: a press, a release, and a
    // double-click (press, release, press, release in quick succession).
    virtual void press(Window& window, Point pixel) = 0;
    virtual void release(Window& window, Point pixel) = 0;
    virtual void doubleClick(Window& window, Point pixel) = 0;
};

// What every driver shares: it owns its runtime, made from `args`.
template <class OwnRuntime>
class RuntimeDriverOf : public RuntimeDriver {
public:
    Runtime& runtime() override { return runtime_; }

protected:
    template <class... Args>
    explicit RuntimeDriverOf(Args&&... args) : runtime_(std::forward<Args>(args)...) {}

    OwnRuntime runtime_;
};

// The driver of the runtime this test program is built for.
std::unique_ptr<RuntimeDriver> makeRuntimeDriver();

}  // namespace vclock::testing
