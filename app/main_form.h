#pragma once

#include <memory>

#include "alarm/alarm_door.h"
#include "alarm/alarm_entry.h"
#include "alarm/alarm_trigger.h"
#include "alarm/date_tooltip.h"
#include "app/lifecycle/exit_control.h"
#include "app/pointer/butterfly_pointer.h"
#include "app/runtime.h"
#include "app/window/second_beat.h"
#include "app/window/timer.h"
#include "app/window/window.h"
#include "assets/artwork.h"
#include "face/hour_indicator.h"
#include "face/minute_indicator.h"
#include "face/seconds_indicator.h"
#include "face/tick.h"
#include "settings/first_run_message.h"

namespace vclock {

// The main window `frmVordaneClock`: built from its layout table, with its
// five timers, and the parts that give it behaviour wired to its events.
// It holds no platform code; the runtime hosts the window.
class MainForm {
public:
    MainForm(Runtime& runtime, const Artwork& artwork);
    MainForm(const MainForm&) = delete;
    MainForm& operator=(const MainForm&) = delete;

    // Loads the window, puts it on screen and runs its first activation.
    void start();

    Window& window() { return window_; }
    Timer& timer(const std::string& name);
    Tick& tick() { return tick_; }
    AlarmEntry& alarmEntry() { return alarmEntry_; }
    AlarmDoor& door() { return *door_; }
    ButterflyPointer& butterfly() { return butterfly_; }

    void Form_Load();
    void Form_Activate();
    void Form_Click();
    void Form_DblClick();
    void Form_Unload();
    void Form_SecondStart();

private:
    // The face went out of sight or came back.
    void faceSeen(bool seen);

    Runtime& runtime_;
    Window window_;
    // Made right after the window, it lays the window out, so that the parts
    // below find their elements when they are made.
    struct Layout {
        Layout(Window& window, const Artwork& artwork);
    } layout_;
    std::vector<std::unique_ptr<Timer>> timers_;
    SecondBeat beat_;
    HourIndicator hours_;
    MinuteIndicator minutes_;
    SecondsIndicator seconds_;
    Tick tick_;
    AlarmEntry alarmEntry_;
    FirstRunMessage firstRunMessage_;
    ExitControl exit_;
    DateTooltip dateTooltip_;
    AlarmTrigger trigger_;
    ButterflyPointer butterfly_;
    std::unique_ptr<AlarmDoor> door_;  // made at load, with the timers it switches
};

}  // namespace vclock
