/*
 * Keeps at most one event-loop timer handle per Timer, dropped and asked for again by schedule
 * whenever the enabled or dormant state changes; fire runs the handler with a running flag that
 * stops its own ticks from re-entering it.
 */
#include "app/window/timer.h"

namespace vclock {

Timer::Timer(EventLoop& loop, std::string name, int intervalMs, bool enabled)
    : loop_(loop), name_(std::move(name)), intervalMs_(intervalMs) {
    setEnabled(enabled);
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    schedule(intervalMs_);
}

void Timer::setDormant(bool dormant) {
    if (dormant == dormant_) return;
    dormant_ = dormant;
    schedule(intervalMs_);
}

void Timer::wakeIn(int delayMs) {
    if (handle_) {
        handle_->restart(delayMs);
        return;
    }
    // Without a handle the timer was asleep or disabled: waking clears dormancy, and schedule
    // still asks for nothing while disabled.
    dormant_ = false;
    schedule(delayMs);
}

void Timer::schedule(int firstDelayMs) {
    handle_.reset();
    if (!enabled_ || dormant_) return;
    handle_ = loop_.startTimer(intervalMs_, [this] { fire(); });
    if (!handle_) return;
    // A tenth of a step of an animation later, nobody sees the difference.
    handle_->allowLate(intervalMs_ / 10);
    if (firstDelayMs != intervalMs_) handle_->restart(firstDelayMs);
}

void Timer::fire() {
    if (running_ || !enabled_ || !handler_) return;
    running_ = true;
    struct Reset {
        bool& flag;
        // Clears the flag even when the handler throws.
        ~Reset() { flag = false; }
    } reset{running_};
    handler_();
}

}  // namespace vclock
