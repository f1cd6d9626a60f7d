#include "alarm/alarm_trigger.h"

#include "alarm/catch_up.h"

namespace vclock {

AlarmTrigger::AlarmTrigger(Runtime& runtime, Window& owner, const Artwork& artwork, const DynamicValue& alarmtime)
    : runtime_(runtime), owner_(owner), artwork_(artwork), alarmtime_(alarmtime) {}

std::optional<std::int64_t> AlarmTrigger::passedDay(const ClockReading& reading) const {
    const bool timeOfDay = alarmtime_.isDateTime() && !alarmtime_.dateTime().hasDate();
    if (!timeOfDay || !previous_) return std::nullopt;
    return catch_up::passedDay(*previous_, reading, alarmtime_.dateTime());
}

void AlarmTrigger::tmalarm_Timer() {
    const ClockReading reading = runtime_.readClock();
    const std::optional<std::int64_t> passed = passedDay(reading);
    // On its way past the alarm the clock went through times before it, as
    // a check in time would have seen: they re-arm it. No time lies before
    // midnight, so a midnight alarm stays as it is.
    if (passed && alarmtime_.dateTime().hasTime()) alarmdone_ = 0;
    // The day whose occurrence falls due now: today's at the alarm's second,
    // else the one passed.
    const bool atTheAlarm = alarmtime_ == DynamicValue(reading.local.timePart());
    const std::optional<std::int64_t> day = atTheAlarm ? std::optional(reading.local.days()) : passed;
    previous_ = reading;
    if (day && alarmdone_ == 0 && !rangOn(*day)) {
        runtime_.beep();
        lastRing_ = Ring{*day, alarmtime_};
        if (!frmabout_) frmabout_ = std::make_unique<NoticeForm>(runtime_, artwork_);
        showModal(frmabout_->window(), owner_);
        alarmdone_ = -1;
        // This check waited while the notice was open: what the clock passed
        // meanwhile is not caught up afterwards.
        previous_ = runtime_.readClock();
    } else if (DynamicValue(runtime_.currentTime()) < alarmtime_) {
        alarmdone_ = 0;
    }
}

}  // namespace vclock
