/*
 * Tests run the main window through a simulated runtime from start to end: the start sequence and
 * its first-run message, reruns of that sequence when a modal window closes, clicks that commit
 * the alarm entry, minimising and restoring, a second start, the exit control, the platform's
 * close, outside endings and a store that will not write. The tests share the settings store under
 * "Vordane Clock". Popup/okornot governs the first-run message, and Alarm/currentime holds the
 * saved entry as 12-hour text. Whatever a test stores or sets as the message-box answer must be in
 * place before form.start(), because the start sequence reads and shows them at once.
 */
#include <string>
#include <vector>

#include "app/lifecycle/program_exit.h"
#include "assets/main_window_layout.h"
#include "tests/support/clock_fixture.h"

namespace vclock::testing {
namespace {

// The main window from start to end: activation, minimising, the exit
// control, the platform's close and the date tooltip.
class LifecycleTest : public ClockFixture {
protected:
    // Every store read in these tests goes through this helper, under the program's own store
    // name.
    std::string stored(const char* section, const char* key) { return sim.store().read("Vordane Clock", section, key); }
    std::string storedAlarm() { return stored("Alarm", "currentime"); }
    // With "true" stored, the start sequence skips the first-run message, so later message-box
    // counts hold only the messages a test itself causes.
    void acknowledgeFirstRunMessage() { sim.store().write("Vordane Clock", "Popup", "okornot", "true"); }
    // Shows another window of the program modally and closes it, as the alarm notice does.
    void showAndCloseAModalWindow() {
        // Any modal window will do. Its close counts as an activation of the main window, which
        // reruns the start sequence.
        Window dialog(sim, "frmabout", 6000, 4000);
        showModal(dialog, form.window());
    }

    // A click here reaches the window itself, and that click commits the typed entry.
    static constexpr Point kBackground{400, 50};  // no shown element there
    // At design size the hour indicator is under this point; once activation enlarges imgexit0,
    // the exit control is.
    static constexpr Point kHourInsideExitArea{110, 380};
};

TEST_F(LifecycleTest, FirstStartRunsTheActivationStepsInOrder) {
    // Holds what the callback sees while the message waits, so each field shows whether its step
    // ran before or after the message.
    struct Seen {
        std::string alarm;
        bool hourShown;
        int exitWidth;
        int exitHeight;
    };
    std::vector<Seen> seen;
    // The callback runs inside form.start(). By then the alarm has loaded and the hour shows, but
    // the exit control still has its 480 x 525 size.
    sim.setMessageBoxAnswer([&](const auto&) {
        seen.push_back({storedAlarm(), element("imghourdisplay").picture() == form.window().frameSet("imghour").picture(20),
                        element("imgexit0").width(), element("imgexit0").height()});
        return MessageAnswer::Ok;
    });
    form.start();
    ASSERT_EQ(seen.size(), 1u) << "the first-run message shows once";
    EXPECT_EQ(seen[0].alarm, "12:00:00 PM") << "loadalarm before the message";
    EXPECT_TRUE(seen[0].hourShown) << "the hour indicator before the message";
    EXPECT_EQ(seen[0].exitWidth, 480) << "the exit control is sized after the answer";
    EXPECT_EQ(seen[0].exitHeight, 525);
    // Only after the answer does the exit control grow to the layout's active size, and its design
    // left and top stay put.
    EXPECT_EQ(element("imgexit0").width(), main_layout::kExitActiveWidth);
    EXPECT_EQ(element("imgexit0").height(), main_layout::kExitActiveHeight);
    EXPECT_EQ(element("imgexit0").left(), 1350) << "the design place is kept";
    EXPECT_EQ(element("imgexit0").top(), 3810);
    EXPECT_EQ(element("txtalarm").text(), "12:00:00 PM");
    EXPECT_EQ(stored("Popup", "okornot"), "false");
    EXPECT_TRUE(form.alarmEntry().alarmtime().isEmpty()) << "nothing is armed at start";
}

TEST_F(LifecycleTest, TheClockRunsBehindTheFirstRunMessage) {
    std::string captionDuringMessage;
    // Advancing inside the callback shows that timers still fire while the message waits. The
    // caption starts as "Vordane Clock", so a caption beginning with "V-Clock " means a tick has
    // run.
    sim.setMessageBoxAnswer([&](const auto&) {
        sim.advance(200);
        captionDuringMessage = form.window().caption();
        return MessageAnswer::Cancel;
    });
    form.start();
    EXPECT_EQ(captionDuringMessage.rfind("V-Clock ", 0), 0u) << captionDuringMessage;
}

TEST_F(LifecycleTest, EveryModalCloseRunsTheWholeSequenceAgain) {
    // A Cancel answer leaves the message unacknowledged, so it returns with every rerun of the
    // sequence.
    sim.setMessageBoxAnswer([](const auto&) { return MessageAnswer::Cancel; });
    form.start();
    // Three changes that a rerun undoes: the stored alarm reloads into the field, the message
    // shows again, and the exit control grows back from 480 to 2500.
    sim.store().write("Vordane Clock", "Alarm", "currentime", "7:30:00 AM");
    element("txtalarm").setText("8:15");  // typed, never committed
    element("imgexit0").setWidth(480);
    showAndCloseAModalWindow();
    EXPECT_EQ(element("txtalarm").text(), "7:30:00 AM");
    EXPECT_EQ(sim.messageBoxes().size(), 2u) << "a message never acknowledged follows every notice";
    EXPECT_EQ(element("imgexit0").width(), 2500);

    // The first Ok still leaves okornot "false". The flag reads "true" only after the next close,
    // and that close shows no message, so the count stops at three.
    sim.setMessageBoxAnswer([](const auto&) { return MessageAnswer::Ok; });
    showAndCloseAModalWindow();
    EXPECT_EQ(stored("Popup", "okornot"), "false");
    showAndCloseAModalWindow();
    EXPECT_EQ(stored("Popup", "okornot"), "true");
    EXPECT_EQ(sim.messageBoxes().size(), 3u);
}

// Committing "abc" raises the format error. Its close must not count as an activation; if it did,
// the field would reload from the store.
TEST_F(LifecycleTest, ClosingAMessageBoxIsNoActivation) {
    acknowledgeFirstRunMessage();
    form.start();
    element("txtalarm").setText("abc");
    sim.click(form.window(), kBackground);
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].title, "Time Format Error!!");
    EXPECT_EQ(element("txtalarm").text(), "abc") << "the field was not reloaded";
}

// One commit both arms the in-memory alarm and stores its 12-hour form, and it leaves the typed
// text as it was.
TEST_F(LifecycleTest, ABackgroundClickArmsAndStoresTheEntry) {
    acknowledgeFirstRunMessage();
    form.start();
    element("txtalarm").setText("7:30");
    sim.click(form.window(), kBackground);
    EXPECT_TRUE(form.alarmEntry().alarmtime() == DynamicValue(DateTime::timeOfDay(7, 30, 0)));
    EXPECT_EQ(storedAlarm(), "7:30:00 AM");
    EXPECT_EQ(element("txtalarm").text(), "7:30");
}

// The message for the bad entry shows while the window is still maximised. That proves the commit
// happens exactly once and before the minimise.
TEST_F(LifecycleTest, ADoubleClickCommitsTheEntryThenMinimises) {
    acknowledgeFirstRunMessage();
    form.start();
    element("txtalarm").setText("abc");
    std::vector<WindowState> stateAtMessage;
    sim.setMessageBoxAnswer([&](const auto&) {
        stateAtMessage.push_back(form.window().windowState());
        return MessageAnswer::Ok;
    });
    sim.doubleClick(form.window(), kBackground);
    EXPECT_EQ(stateAtMessage, std::vector<WindowState>{WindowState::Maximized}) << "one commit, before minimising";
    EXPECT_EQ(form.window().windowState(), WindowState::Minimized);
}

// A restore by the platform always brings the window back maximised and never to a normal size,
// however many times it is repeated.
TEST_F(LifecycleTest, ShownAgainAfterAMinimiseTheWindowIsMaximisedAgain) {
    acknowledgeFirstRunMessage();
    form.start();
    sim.doubleClick(form.window(), kBackground);
    ASSERT_EQ(form.window().windowState(), WindowState::Minimized);
    form.window().minimizedByPlatform(false);  // the taskbar or the window manager shows it again
    EXPECT_EQ(form.window().windowState(), WindowState::Maximized);
    form.window().minimizedByPlatform(true);
    EXPECT_EQ(form.window().windowState(), WindowState::Minimized);
    form.window().minimizedByPlatform(false);
    EXPECT_EQ(form.window().windowState(), WindowState::Maximized);
}

// RecordingView counts the requests to bring the window forward. A second start is a forward
// request, not an activation.
TEST_F(LifecycleTest, ASecondStartBringsTheClockForwardMaximisedWithWhatWasTyped) {
    form.start();  // the first-run message is answered, and never acknowledged
    RecordingView view(form.window());
    element("txtalarm").setText("9:09");  // typed, not committed
    form.window().minimizedByPlatform(true);
    const std::size_t messages = sim.messageBoxes().size();
    sim.startAgain(form.window());
    EXPECT_EQ(form.window().windowState(), WindowState::Maximized);
    EXPECT_EQ(view.forwardRequests, 1);
    EXPECT_EQ(element("txtalarm").text(), "9:09") << "no activation reloads the field";
    EXPECT_EQ(sim.messageBoxes().size(), messages) << "no activation shows the first-run message again";
    EXPECT_EQ(storedAlarm(), "12:00:00 PM");
    sim.startAgain(form.window());
    EXPECT_EQ(view.forwardRequests, 2) << "a clock already in front is brought forward all the same";
}

TEST_F(LifecycleTest, ExitControlEndsWithAnyButtonWhereverReleased) {
    struct Case {
        const char* name;
        MouseButton button;
        bool releaseOutside;
    };
    const Case cases[] = {
        {"control: left, released on it", MouseButton::Left, false},
        {"right button", MouseButton::Right, false},
        {"middle button", MouseButton::Middle, false},
        {"released off the control", MouseButton::Left, true},
    };
    // Each case builds its own runtime and form, so the end of one case cannot leak into the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SimRuntime run;
        run.store().write("Vordane Clock", "Popup", "okornot", "true");
        MainForm f(run, embeddedArtwork());
        f.start();
        Element& exit = f.window().element("imgexit0");
        const Rect r = exit.pixelRect();
        const Point on{r.left + 5, r.top + 5};
        // On press the control takes imgexit1's picture handle and its 480 width, and shows the
        // default arrow. The program ends only on release, with any button and wherever the
        // release lands.
        run.press(f.window(), on, c.button);
        EXPECT_EQ(exit.mousePointer(), MousePointer::Default);
        EXPECT_EQ(exit.picture(), f.window().element("imgexit1").picture()) << "shared, not copied";
        EXPECT_EQ(exit.width(), 480) << "back to the pressed picture's size";
        EXPECT_EQ(f.window().pointerAt(on), nullptr) << "the default arrow";
        EXPECT_FALSE(run.ended());
        f.window().element("txtalarm").setText("6:45");
        run.release(f.window(), c.releaseOutside ? kBackground : on, c.button);
        EXPECT_TRUE(run.ended());
        EXPECT_FALSE(f.window().loaded());
        // The unload saves the uncommitted "6:45" as "6:45:00 AM". A yield count that stays the
        // same across 10000 ms shows that no tick runs after the end.
        EXPECT_EQ(run.store().read("Vordane Clock", "Alarm", "currentime"), "6:45:00 AM") << "unload saved the entry";
        const int beforeTicks = run.yieldCount();
        run.advance(10000);
        EXPECT_EQ(run.yieldCount(), beforeTicks) << "nothing runs after the end";
    }
}

TEST_F(LifecycleTest, AfterActivationAPressOnTheHourIndicatorInsideTheExitAreaEnds) {
    // This check runs before form.start(), while imgexit0 still has its design size.
    EXPECT_NE(form.window().hitTest(kHourInsideExitArea), &element("imgexit0")) << "design size before activation";
    acknowledgeFirstRunMessage();
    form.start();
    EXPECT_EQ(form.window().hitTest(kHourInsideExitArea), &element("imgexit0"));
    sim.click(form.window(), kHourInsideExitArea);
    EXPECT_TRUE(sim.ended());
}

// The hook releases the pressed exit control at the first yield inside a tick. The program ends
// there, so the count grows by that single yield and never again.
TEST_F(LifecycleTest, EndingDuringATicksYieldStopsTheTickThere) {
    acknowledgeFirstRunMessage();
    form.start();
    sim.press(form.window(), centreOf("imgexit0"));
    const int before = sim.yieldCount();
    bool released = false;
    sim.setYieldHook([&] {
        if (released) return;
        released = true;
        sim.release(form.window(), kBackground);
    });
    sim.advance(150);
    EXPECT_TRUE(sim.ended());
    EXPECT_EQ(sim.yieldCount(), before + 1) << "the paused tick did not resume";
    sim.advance(5000);
    EXPECT_EQ(sim.yieldCount(), before + 1);
}

// A platform close goes the same way as the exit control: the entry "19:05" is saved as "7:05:00
// PM" before the end.
TEST_F(LifecycleTest, APlatformCloseSavesAndEndsLikeTheExitControl) {
    acknowledgeFirstRunMessage();
    form.start();
    element("txtalarm").setText("19:05");
    sim.closeWindow(form.window());
    EXPECT_TRUE(sim.ended());
    EXPECT_FALSE(form.window().loaded());
    EXPECT_EQ(storedAlarm(), "7:05:00 PM");
}

TEST_F(LifecycleTest, APlatformCloseWhileTheFirstRunMessageWaitsEndsWithoutFinishingActivation) {
    // The close comes while the message waits, so the answer returns after the end. The answer is
    // never stored, and the exit control keeps the 480 width it had at the message.
    sim.setMessageBoxAnswer([&](const auto&) {
        sim.closeWindow(form.window());
        return MessageAnswer::Ok;
    });
    form.start();
    EXPECT_TRUE(sim.ended());
    EXPECT_FALSE(sim.store().contains("Vordane Clock", "Popup", "okornot")) << "the answer came after the end";
    EXPECT_EQ(element("imgexit0").width(), 480);
}

// A signal or the session's end reaches the program wherever it waits; the
// notice's close must not reload the field over the typed text first.
TEST_F(LifecycleTest, AnEndingFromOutsideWhileTheNoticeShowsStoresTheTypedText) {
    acknowledgeFirstRunMessage();
    form.start();
    // Opening the door, typing a time and clicking the background arms an alarm within the next
    // 3000 ms of simulated time. Typing again afterwards leaves unsaved text for the ending to
    // store.
    sim.click(form.window(), centreOf("imgalarmdisplay"));
    sim.advance(300);
    element("txtalarm").setText("10:15:22 AM");
    sim.click(form.window(), kBackground);
    element("txtalarm").setText("9:09");  // typed, never committed
    // The modal handler ends the program while the alarm notice is showing.
    sim.setModalHandler([&](Window&) { closeAndEnd(form.window(), sim); });
    sim.advance(3000);
    ASSERT_EQ(sim.modalShows(), 1);
    EXPECT_TRUE(sim.ended());
    EXPECT_FALSE(form.window().loaded());
    EXPECT_EQ(storedAlarm(), "9:09:00 AM");
}

// endingSoon stores the typed entry but neither arms it nor ends the program.
TEST_F(LifecycleTest, AnEndingThatMayNotWaitStoresTheTypedEntryAndTheProgramRunsOn) {
    acknowledgeFirstRunMessage();
    form.start();
    element("txtalarm").setText("9:09");
    form.window().endingSoon();
    EXPECT_EQ(storedAlarm(), "9:09:00 AM");
    EXPECT_FALSE(sim.ended());
    EXPECT_TRUE(form.window().loaded());
    EXPECT_TRUE(form.alarmEntry().alarmtime().isEmpty()) << "stored, not armed";

    element("txtalarm").setText("6:45");
    // The queued close-and-end stores "6:45" first. The later endingSoon must write nothing after
    // the end, so the stored value stays "6:45:00 AM".
    sim.dispatch([&] { closeAndEnd(form.window(), sim); });
    form.window().endingSoon();
    EXPECT_EQ(storedAlarm(), "6:45:00 AM") << "the close stored the entry once more; nothing after the end";
}

TEST_F(LifecycleTest, LeavingWithAnInvalidEntryKeepsTheStoredTime) {
    acknowledgeFirstRunMessage();
    form.start();
    sim.store().write("Vordane Clock", "Alarm", "currentime", "9:00:00 AM");
    // Both an empty entry and an unparsable one leave the stored value alone on unload. load()
    // reopens the window for the next round.
    for (const char* typed : {"", "abc"}) {
        element("txtalarm").setText(typed);
        form.window().unload();
        EXPECT_EQ(storedAlarm(), "9:00:00 AM") << typed;
        form.window().load();
    }
    EXPECT_TRUE(sim.messageBoxes().empty()) << "leaving shows no message";
}

// Stored text that does not parse falls back to the field's layout value. The store keeps its
// text, and activation still runs to the exit control's enlargement.
TEST_F(LifecycleTest, AHandEditedAlarmValueDoesNotStopActivation) {
    acknowledgeFirstRunMessage();
    sim.store().write("Vordane Clock", "Alarm", "currentime", "half past seven");
    form.start();
    EXPECT_EQ(element("txtalarm").text(), "12:00:00 PM");
    EXPECT_EQ(storedAlarm(), "half past seven");
    EXPECT_EQ(element("imgexit0").width(), 2500) << "the sequence ran to its end";
}

// Failed writes are silent. The message is never acknowledged, so the modal close shows a second
// one. Nothing reloads, yet the click still armed 7:30 in memory.
TEST_F(LifecycleTest, AnUnwritableStoreNeverStopsTheProgram) {
    sim.store().setWritable(false);
    form.start();
    element("txtalarm").setText("7:30");
    sim.click(form.window(), kBackground);
    showAndCloseAModalWindow();
    EXPECT_EQ(sim.messageBoxes().size(), 2u) << "the message is never acknowledged";
    EXPECT_EQ(element("txtalarm").text(), "7:30") << "nothing stored to reload";
    EXPECT_TRUE(form.alarmEntry().alarmtime() == DynamicValue(DateTime::timeOfDay(7, 30, 0)));
    sim.click(form.window(), centreOf("imgexit0"));
    EXPECT_TRUE(sim.ended());
    EXPECT_GT(sim.store().writes(), 0) << "writes were tried";
    EXPECT_FALSE(sim.store().contains("Vordane Clock", "Alarm", "currentime"));
}

// The tooltip takes the clock at each move into the door. Changing the clock without a move leaves
// the old text, and the next move refreshes it.
TEST_F(LifecycleTest, TheTooltipShowsTheDateAndTimeOfTheLastMove) {
    acknowledgeFirstRunMessage();
    form.start();
    sim.moveMouse(form.window(), centreOf("imgalarmdisplay"));
    EXPECT_EQ(element("imgalarmdisplay").toolTip(), "10-Dec-26  10:15:20 AM");
    sim.setClock(2027, 1, 5, 20, 5, 9);
    EXPECT_EQ(element("imgalarmdisplay").toolTip(), "10-Dec-26  10:15:20 AM") << "not a running clock";
    sim.moveMouse(form.window(), centreOf("imgalarmdisplay"));
    EXPECT_EQ(form.window().toolTipAt(centreOf("imgalarmdisplay")), "05-Jan-27  8:05:09 PM");
}

}  // namespace
}  // namespace vclock::testing
