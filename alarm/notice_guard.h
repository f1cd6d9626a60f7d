#pragma once

#include <cstdint>

#include "app/runtime/clock.h"
#include "app/window/input_guard.h"

namespace vclock {

// Keeps input meant for something else from dismissing the alarm notice.
// The notice comes up in front of whatever the person is doing and takes
// the focus; someone typing with their eyes on the keyboard would close it
// with their next letter, and a click aimed at the window that was there
// would land on one of its buttons. So:
// - a key acts only when the keyboard has been quiet for kQuietMs, with the
//   notice on screen and holding the keyboard all that time. Keys that come
//   sooner are swallowed and start the quiet second again, so a stream of
//   typing that began before the notice never reaches it, however long it
//   goes on, also where the notice gets the keyboard only later (the
//   platform refused it the focus, and the person clicked it);
// - once a key has acted, the person has paused in front of the notice: the
//   guard stands aside for later keys, so Tab, Tab, Space works at a
//   keyboard user's pace;
// - a key held down (auto-repeat) never acts, even then: it was pressed
//   before, for something else;
// - a mouse press does nothing during the first kBlindPressMs.
// Times are on the clock of real time passed (ClockReading::elapsedMs),
// which neither a step of the wall clock nor a change of zone moves.
class NoticeGuard final : public InputGuard {
public:
    // One second of quiet: steady typing leaves well under half a second
    // between keys (11 keys a second is 90 ms), and even slow typing rarely
    // pauses a whole second inside a word, so a stream of typing never
    // counts; a second is also long enough to see a window that came up in
    // front of one, and short enough that a deliberate key after a glance
    // is not felt as ignored.
    static constexpr std::int64_t kQuietMs = 1000;
    // Half a second without clicks: a click already on its way when the
    // notice appeared lands within a reaction time (about a quarter of a
    // second), and the second click of a double-click comes up to 500 ms
    // after the first (the usual double-click time on Windows and Linux
    // desktops); a click aimed at a button the person has just seen takes
    // longer than both.
    static constexpr std::int64_t kBlindPressMs = 500;

    explicit NoticeGuard(Clock& clock) : clock_(clock) {}

    // The notice has just appeared: the guard starts again.
    void shown();

    bool admitKey(bool autoRepeat) override;
    bool admitPress() override;
    void keyboardFocusGained() override;

private:
    std::int64_t now() { return clock_.readClock().elapsedMs; }

    Clock& clock_;
    std::int64_t shownAt_ = 0;
    std::int64_t quietSince_ = 0;  // the latest of its appearance, the keyboard's arrival and the last key
    bool keyActed_ = false;
};

}  // namespace vclock
