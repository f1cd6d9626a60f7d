#include "app/window/second_beat.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace vclock {
namespace {

constexpr int kSecondMs = 1000;
// How late a beat may come: the alarm's notice opens well within 50 ms of
// its second all the same.
constexpr int kSlackMs = 10;

}  // namespace

SecondBeat::SecondBeat(Runtime& runtime) : runtime_(runtime) {}

void SecondBeat::join(Timer& timer) {
    if (leads(timer)) return;
    followers_.push_back(&timer);
    timer.setDormant(true);
    if (!handle_) {
        handle_ = runtime_.startTimer(kSecondMs, [this] { beat(); });
        if (handle_) handle_->allowLate(kSlackMs);
        aim();
    }
}

void SecondBeat::leave(Timer& timer) {
    if (!leads(timer)) return;
    std::erase(followers_, &timer);
    timer.setDormant(false);
    if (followers_.empty()) handle_.reset();
}

bool SecondBeat::leads(const Timer& timer) const {
    return std::find(followers_.begin(), followers_.end(), &timer) != followers_.end();
}

void SecondBeat::beatNow() {
    if (handle_) handle_->restart(0);
}

void SecondBeat::beat() {
    // Aimed first: a follower may wait long in a modal window, while the
    // beats go on firing the others.
    aim();
    // A follower may leave, or another join, while the ones before it run;
    // and when one waited through later beats, those ran the rest already.
    // The ones to fire are copied into a list kept between beats, so that a
    // beat allocates nothing; a beat inside a follower reuses it, and this
    // one then stops before reading it again.
    const std::uint64_t beat = ++beats_;
    firing_.assign(followers_.begin(), followers_.end());
    for (std::size_t i = 0; beats_ == beat && i < firing_.size(); ++i) {
        Timer* timer = firing_[i];
        if (leads(*timer)) timer->fire();
    }
}

void SecondBeat::aim() {
    if (!handle_) return;
    // A zone's offset is whole seconds, so local seconds begin with UTC's.
    const std::int64_t utcMs = runtime_.readClock().utcMs;
    const auto intoSecond = static_cast<int>(utcMs - ClockReading::wholeSeconds(utcMs) * 1000);
    handle_->restart(kSecondMs - intoSecond);
}

}  // namespace vclock
