#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "app/runtime.h"
#include "app/window/timer.h"

namespace vclock {

// Wakes the program once at each new second of the clock and fires every
// timer that follows it, in the order they joined, in that one wake-up. A
// timer follows the beat while its handler can change what anyone sees, or
// find the alarm due, only when the second changes; it is dormant
// meanwhile. The beat falls just after the second begins, and at once when
// the clock is set or something a follower checks has changed.
//
//   SecondBeat beat(runtime);
//   beat.join(tmalarm);           // checked at each new second from now on
//   beat.beatNow();               // the alarm was committed: checked now
//   beat.leave(tmalarm);          // back to its own ticks
class SecondBeat {
public:
    explicit SecondBeat(Runtime& runtime);
    SecondBeat(const SecondBeat&) = delete;
    SecondBeat& operator=(const SecondBeat&) = delete;

    // The timer sleeps and is fired at each new second, after the timers
    // that joined before it. Joining twice changes nothing.
    void join(Timer& timer);
    // The timer wakes at its own interval again, counted from now.
    void leave(Timer& timer);
    bool leads(const Timer& timer) const;

    // Beats as soon as the event loop is free, then at each new second again.
    void beatNow();

private:
    void beat();
    // Aims the next beat just after the coming second begins.
    void aim();

    Runtime& runtime_;
    std::vector<Timer*> followers_;
    std::vector<Timer*> firing_;  // the followers a beat fires, its capacity kept
    std::unique_ptr<TimerHandle> handle_;
    std::uint64_t beats_ = 0;
};

}  // namespace vclock
