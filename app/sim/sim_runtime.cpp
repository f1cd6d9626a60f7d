/*
 * Keeps one clock as UTC milliseconds and derives the local milliseconds and the whole-second
 * DateTime from it in moveClock, so every path that moves time goes through that one method.
 * Setting the clock (setClock, setTimeOfDay, setNowMs, setUtcMs) only marks a step, which the
 * clock-change handler hears of at the next advance or yield; passTime and advance also add to the
 * elapsed time. Timers are SimTimer records shared between the timers_ list and their handles, and
 * runOneDueTimer runs them one at a time, earliest first. Input reaches a window through dispatch
 * only when takesInput allows it, and end sets a flag that makes yield, showModal and messageBox
 * throw ProgramEnded.
 */
#include "app/sim/sim_runtime.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace vclock {

// Shared by timers_ and the handle, so a handle dropped inside its own callback leaves the record
// alive until runOneDueTimer erases it; due is UTC milliseconds since 1970.
struct SimRuntime::SimTimer {
    std::int64_t due = 0;
    std::int64_t interval = 0;
    std::int64_t sequence = 0;  // earlier timers first when due together
    bool active = true;
    std::function<void()> onDue;
};

class SimRuntime::SimTimerHandle final : public TimerHandle {
public:
    SimTimerHandle(const SimRuntime& runtime, std::shared_ptr<SimTimer> timer)
        : runtime_(runtime), timer_(std::move(timer)) {}
    // Only marks the record, which runOneDueTimer erases on its next search, so the list is never
    // changed under a running callback.
    ~SimTimerHandle() override { timer_->active = false; }
    // A negative delay is clamped to 0, which makes the timer due at the current instant, so it
    // runs at the next yield or advance.
    void restart(int delayMs) override { timer_->due = runtime_.utcMs_ + std::max(0, delayMs); }

private:
    // Read for the current UTC time, so a handle must not outlive its runtime.
    const SimRuntime& runtime_;
    std::shared_ptr<SimTimer> timer_;
};

SimRuntime::SimRuntime(RegionalForms forms) : forms_(std::move(forms)) {
    // This counts as a clock step; installing the clock-change handler clears it, so the program
    // never hears of the starting time.
    setClock(2026, 12, 10, 10, 0, 0);
}

SimRuntime::~SimRuntime() = default;

void SimRuntime::setClock(int year, int month, int day, int hour, int minute, int second, int millisecond) {
    const DateTime date = DateTime::fromCivil(year, month, day);
    // For example, 10:00:00 adds 36000 seconds to the day's start; setNowMs then turns the local
    // instant into UTC.
    setNowMs((date.totalSeconds() + hour * 3600 + minute * 60 + second) * 1000 + millisecond);
}

void SimRuntime::setTimeOfDay(int hour, int minute, int second, int millisecond) {
    // Keeps the current local day and replaces only the time of day.
    const std::int64_t day = now().days();
    setNowMs((day * DateTime::kSecondsPerDay + hour * 3600 + minute * 60 + second) * 1000 + millisecond);
}

std::int64_t SimRuntime::offsetMs(std::int64_t utcMs) const {
    // The zone function works in whole seconds; with no zone set, local time equals UTC.
    return utcOffsetAt_ ? utcOffsetAt_(ClockReading::wholeSeconds(utcMs)) * 1000 : 0;
}

void SimRuntime::setNowMs(std::int64_t msSinceZeroDate) {
    // The offset at the instant the local time names, asked twice so that a
    // time beside a change of the offset finds the offset of its own side.
    // A local time that the zone skips lands beside the gap.
    const std::int64_t wall = msSinceZeroDate - ClockReading::kUnixEpochMs;
    // With a fixed offset of +3600 s, both lookups give 3600000 ms, so the UTC instant is one hour
    // before the local one.
    setUtcMs(wall - offsetMs(wall - offsetMs(wall)));
}

void SimRuntime::setUtcMs(std::int64_t msSince1970) {
    moveClock(msSince1970);
    // Nothing runs here; the handler is told at the next advance or yield.
    clockStepped_ = true;
}

void SimRuntime::setClockChangeHandler(std::function<void()> handler) {
    // Steps before it was given are not its to hear of.
    clockChanged_ = std::move(handler);
    clockStepped_ = false;
}

void SimRuntime::tellOfClockChange() {
    // The flag is cleared before the handler runs, so a handler that steps the clock again is told
    // at the next check, not recursively.
    if (!clockStepped_) return;
    clockStepped_ = false;
    if (clockChanged_) dispatch(clockChanged_);
}

void SimRuntime::moveClock(std::int64_t msSince1970) {
    utcMs_ = msSince1970;
    // Local milliseconds count from the zero date, so the epoch distance is added back after the
    // offset.
    localMs_ = utcMs_ + offsetMs(utcMs_) + ClockReading::kUnixEpochMs;
    local_ = DateTime::fromSeconds(ClockReading::wholeSeconds(localMs_));
}

void SimRuntime::setTimeZone(std::function<std::int64_t(std::int64_t secondsSince1970)> utcOffsetAt) {
    utcOffsetAt_ = std::move(utcOffsetAt);
    // Re-derives local time from the unchanged UTC instant, so a new zone is not a clock step and
    // no handler hears of it.
    moveClock(utcMs_);
}

ClockReading SimRuntime::readClock() {
    return {local_, utcMs_, elapsedMs_};
}

TextExtent SimRuntime::measureText(const Font& font, const std::string& text) {
    // Fixed metrics, so that sizes in tests do not depend on installed fonts:
    // every character is as wide as a digit of the font.
    std::size_t characters = 0;
    for (unsigned char c : text) {
        // Counts UTF-8 characters by skipping continuation bytes, so a two-byte "é" counts as one.
        if ((c & 0xC0) != 0x80) ++characters;
    }
    // A 12 pt font gives 9 pixels per character (10 when bold) and a height of 19, so "12:00"
    // measures 45 by 19.
    const int charWidth = static_cast<int>(std::lround(font.pointSize * 0.75)) + (font.bold ? 1 : 0);
    const int height = static_cast<int>(std::lround(font.pointSize * 1.6));
    return {static_cast<int>(characters) * charWidth, height};
}

std::unique_ptr<TimerHandle> SimRuntime::startTimer(int intervalMs, std::function<void()> onDue) {
    auto timer = std::make_shared<SimTimer>();
    // At least 1 ms, so that a zero interval cannot leave a timer due at the same instant and keep
    // advance looping.
    timer->interval = std::max(1, intervalMs);
    timer->due = utcMs_ + timer->interval;
    timer->sequence = timerSequence_++;
    timer->onDue = std::move(onDue);
    timers_.push_back(timer);
    return std::make_unique<SimTimerHandle>(*this, timer);
}

bool SimRuntime::runOneDueTimer(std::int64_t limit, bool fromIdle) {
    // Dropped handles are swept first so their callbacks never run again.
    std::erase_if(timers_, [](const auto& t) { return !t->active; });
    std::shared_ptr<SimTimer> next;
    for (const auto& t : timers_) {
        if (t->due > limit) continue;
        // Earliest due wins; among timers due together, the one started first.
        if (!next || t->due < next->due || (t->due == next->due && t->sequence < next->sequence)) next = t;
    }
    if (!next) return false;
    // The clock jumps to the due time, so the callback sees its own instant; inside a yield the
    // timer is already due and the clock stays.
    if (next->due > utcMs_) passTime(next->due - utcMs_);
    // Timers due at the same elapsed instant share one wake-up; yields pass fromIdle false and add
    // none.
    if (fromIdle && elapsedMs_ != lastWakeElapsedMs_) {
        ++wakeUps_;
        lastWakeElapsedMs_ = elapsedMs_;
    }
    // The next tick is counted from this one; one that ran late, after
    // time passed with nothing running, counts the next from now. A tick
    // missed while the handler ran long comes once, at the next chance, and
    // is not queued.
    next->due += next->interval;
    // With a 1000 ms interval, due 5000 and the clock passed to 9500 without running, the next
    // tick is due at 10500 instead of 6000.
    if (next->due < utcMs_) next->due = utcMs_ + next->interval;
    // dispatch stops ProgramEnded, and `next` keeps the record alive if the callback drops its
    // handle.
    dispatch([&] { next->onDue(); });
    // If the callback moved the clock past the next due time, for example to 8200 with 6000 due,
    // the tick comes once at 8200.
    if (next->due < utcMs_) next->due = utcMs_;
    return true;
}

void SimRuntime::advance(std::int64_t ms) {
    // The target is fixed before any timer runs, so callbacks that move the clock do not stretch
    // the advance.
    const std::int64_t target = utcMs_ + ms;
    tellOfClockChange();
    while (!ended_ && runOneDueTimer(target, true)) {
        tellOfClockChange();
    }
    // Whatever time no timer used passes at the end; a callback that moved the clock beyond the
    // target is not moved back.
    if (target > utcMs_) passTime(target - utcMs_);
}

void SimRuntime::passTime(std::int64_t ms) {
    moveClock(utcMs_ + ms);
    // Time passing is no clock step, so the clock-change handler does not hear of it.
    elapsedMs_ += ms;
}

void SimRuntime::throwIfEnded() const {
    if (ended_) throw ProgramEnded{};
}

void SimRuntime::showWindow(Window&) {}

void SimRuntime::yield() {
    throwIfEnded();
    ++yields_;
    if (yieldHook_) yieldHook_();
    // Only timers already due run, so a yield never moves the clock forward by itself.
    const std::int64_t limit = utcMs_;
    if (!quietYields_) tellOfClockChange();
    while (!ended_ && !quietYields_ && runOneDueTimer(limit, false)) {
    }
    // An end() inside a timer was caught by dispatch, so it is thrown again here to unwind the
    // caller of yield.
    throwIfEnded();
}

void SimRuntime::showModal(Window& dialog, Window& /*owner*/) {
    throwIfEnded();
    ++modalShows_;
    showWindow(dialog);
    // While the dialog shows, takesInput refuses every other window; Restore puts the outer modal
    // back on every exit, a throw included, so nested modals unwind in order.
    Window* outer = std::exchange(modal_, &dialog);
    struct Restore {
        Window*& slot;
        Window* value;
        ~Restore() { slot = value; }
    } restore{modal_, outer};
    if (modalHandler_) {
        modalHandler_(dialog);
    } else {
        dispatch([&] { dialog.unload(); });
    }
    throwIfEnded();
    // The test's handler must unload the dialog before returning.
    if (dialog.loaded()) throw std::logic_error("the test's modal handler left " + dialog.name() + " open");
}

MessageAnswer SimRuntime::messageBox(Window& owner, const std::string& text, MessageIcon icon,
                                     MessageButtons buttons, const std::string& title) {
    throwIfEnded();
    // Recorded before answering, so the answer callback can read the call as
    // messageBoxes().back().
    messageBoxes_.push_back({&owner, text, icon, buttons, title});
    const MessageAnswer answer = answer_ ? answer_(messageBoxes_.back()) : MessageAnswer::Ok;
    // The answer callback may have advanced the clock and ended the program.
    throwIfEnded();
    return answer;
}

void SimRuntime::shellOpen(Window& /*owner*/, const std::string& address) { opened_.push_back(address); }

std::optional<std::vector<std::uint8_t>> SimRuntime::readFileBesideProgram(const std::string& bareName,
                                                                           std::size_t largest) {
    ++fileReads_;
    const auto it = files_.find(bareName);
    // A missing file or one over `largest` bytes reads as nothing; every attempt is counted.
    if (it == files_.end() || it->second.size() > largest) return std::nullopt;
    return it->second;
}

void SimRuntime::end() {
    // Set before throwing, so dispatch, yield and every input method do nothing from now on.
    ended_ = true;
    throw ProgramEnded{};
}

bool SimRuntime::takesInput(const Window& window) const {
    return !ended_ && window.loaded() && (!modal_ || modal_ == &window);
}

void SimRuntime::press(Window& window, Point pixel, MouseButton button) {
    // A press can be swallowed by the window's guard; the release is not guarded and always
    // arrives.
    if (takesInput(window) && window.admitsPress()) dispatch([&] { window.mousePress(pixel, button); });
}

void SimRuntime::release(Window& window, Point pixel, MouseButton button) {
    if (takesInput(window)) dispatch([&] { window.mouseRelease(pixel, button); });
}

void SimRuntime::click(Window& window, Point pixel, MouseButton button) {
    press(window, pixel, button);
    release(window, pixel, button);
}

void SimRuntime::doubleClick(Window& window, Point pixel) {
    click(window, pixel);
    // The second press arrives as a double-click: press, release, double-click, release.
    if (takesInput(window) && window.admitsPress()) dispatch([&] { window.mouseDoubleClick(pixel, MouseButton::Left); });
    release(window, pixel);
}

void SimRuntime::moveMouse(Window& window, Point pixel) {
    if (takesInput(window)) dispatch([&] { window.mouseMove(pixel); });
}

void SimRuntime::moveMouseOut(Window& window) {
    if (takesInput(window)) dispatch([&] { window.mouseLeft(); });
}

void SimRuntime::keyPress(Window& window, char32_t key, bool shift) {
    if (takesInput(window) && window.admitsKey(false)) dispatch([&] { window.keyTyped(key, shift); });
}

void SimRuntime::keyRepeat(Window& window, char32_t key) {
    // admitsKey(true) tells the window this is a repeat; a repeated key never carries shift.
    if (takesInput(window) && window.admitsKey(true)) dispatch([&] { window.keyTyped(key); });
}

void SimRuntime::giveKeyboardFocus(Window& window) {
    if (takesInput(window)) dispatch([&] { window.keyboardFocusGained(); });
}

void SimRuntime::closeWindow(Window& window) {
    // Unlike input, closing and a second start skip takesInput, so they reach a window under a
    // modal one.
    if (!ended_) dispatch([&] { window.requestClose(); });
}

void SimRuntime::startAgain(Window& window) {
    if (!ended_) dispatch([&] { window.secondStart(); });
}

}  // namespace vclock
