#pragma once

#include <string>

namespace vclock::one_clock {

// One clock per user session: a start while a clock runs hands over to it
// (its main window's secondStart: it comes to the front) and ends with
// status 0 without a window of its own, so that one alarm never rings twice.
// Each host keeps a per-user, per-session place where the running clock can
// be reached; a crashed clock's leftovers there are taken over.

// How long a second start waits for the running clock's answer. A clock
// that answers nothing by then (stopped, hung) is taken for gone: the start
// says so on standard error and becomes the clock, so that the person is
// not left without one. Two seconds is far longer than a running clock takes
// to answer, even while it shows a message box or the alarm notice, and
// short enough that the person still sees their start take effect.
inline constexpr int kAnswerWithinMs = 2000;

// What a start writes on standard error when the running clock did not answer.
inline std::string notAnsweringMessage() {
    return "Vordane Clock: the running clock did not answer within " + std::to_string(kAnswerWithinMs / 1000) +
           " s; starting a new one\n";
}

}  // namespace vclock::one_clock
