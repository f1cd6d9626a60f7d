#pragma once

#include <cstdint>

#include "app/runtime.h"
#include "app/window/element.h"
#include "app/window/timer.h"

namespace vclock {

// The butterfly over the exit control: every run of `tmbuttfly` reads the
// next of two icon files beside the program afresh (a replaced file shows at
// its next turn) and makes it the exit control's mouse icon. A file that is
// missing or not a readable icon leaves the icon shown before; the pointer
// simply does not flap that turn.
//
// The butterfly shows only while the pointer is over the exit control, so
// only then does the timer wake and the files get read. The turns still
// keep the timer's beat from the window's load: when the pointer comes, the
// file of the turn in force shows at once (none before the first turn, as
// the layout's own butterfly shows until then), and the turns after it
// come on that beat.
class ButterflyPointer {
public:
    ButterflyPointer(Runtime& runtime, Element& imgexit0);

    // The window has loaded: turns are counted from now, one each interval
    // of `tmbuttfly`, which sleeps until the pointer comes.
    void start(Timer& tmbuttfly);
    void tmbuttfly_Timer();
    void pointerEntered();
    void pointerLeft();

    std::int16_t buttflyphase() const { return buttflyphase_; }

private:
    Runtime& runtime_;
    Element& imgexit0_;
    Timer* tmbuttfly_ = nullptr;
    std::int64_t startedMs_ = 0;  // real time at the load
    std::int16_t buttflyphase_ = 0;
};

}  // namespace vclock
