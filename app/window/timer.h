#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/runtime/event_loop.h"

namespace vclock {

// A window's timer: an interval, an enabled flag and a handler. The runtime
// delivers the ticks; this class keeps the handler from being re-entered by
// its own timer (a tick that falls due while the handler is paused in a
// yield or a modal show is dropped, not queued).
//
// A timer whose ticks could change nothing anyone sees for a while sleeps:
// it is dormant, asks the event loop for no ticks, and its handler runs
// only when something fires it (SecondBeat fires the ones that matter only
// when the clock's second changes). Its interval and enabled state stay.
class Timer {
public:
    Timer(EventLoop& loop, std::string name, int intervalMs, bool enabled);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    const std::string& name() const { return name_; }
    int interval() const { return intervalMs_; }
    bool enabled() const { return enabled_; }
    // Enabling a stopped timer starts its count from now; disabling stops it;
    // setting the state it already has changes nothing.
    void setEnabled(bool enabled);
    void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

    bool running() const { return running_; }

    bool dormant() const { return dormant_; }
    // Put to sleep, the timer's ticks are skipped, as missed ticks are;
    // woken, it counts its interval from now.
    void setDormant(bool dormant);
    // Wakes the timer with its next tick `delayMs` from now (0: as soon as
    // the event loop is free), and the ones after it at its interval.
    void wakeIn(int delayMs);
    // Runs the handler now, as one of its ticks would: not while the
    // handler runs already, nor while the timer is disabled.
    void fire();

private:
    // Asks the event loop for ticks while enabled and awake, the first one
    // `firstDelayMs` from now.
    void schedule(int firstDelayMs);

    EventLoop& loop_;
    std::string name_;
    int intervalMs_;
    bool enabled_ = false;
    bool dormant_ = false;
    bool running_ = false;
    std::function<void()> handler_;
    std::unique_ptr<TimerHandle> handle_;
};

}  // namespace vclock
