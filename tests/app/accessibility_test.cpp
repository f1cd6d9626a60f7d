/*
 * Checks what assistive technology is told about the clock window and the notice, and that its
 * presses act just as mouse clicks do. Presses go through sim.dispatch, so they are queued in the
 * event loop with the mouse events. The fixture writes the popup setting to the store before
 * start() so the form reads it on startup. The tests follow the alarm from opening the door to
 * committing the time and exiting, and they check that a press waits while the mouse button is
 * held down.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "alarm/notice_form.h"
#include "tests/support/clock_fixture.h"

namespace vclock::testing {
namespace {

// What assistive technology sees of the clock and what its presses do: the
// same as the mouse, decided in the core for every backend.
class AccessibilityTest : public ClockFixture {
protected:
    AccessibilityTest() {
        sim.store().write("Vordane Clock", "Popup", "okornot", "true");
        form.start();
    }

    std::string storedAlarm() { return sim.store().read("Vordane Clock", "Alarm", "currentime"); }
    // A press as a screen reader asks for one, through the event loop.
    void press(Element* target) {
        // Running the press as a dispatched event, not a direct call, lets it wait behind a mouse
        // press that is still down.
        sim.dispatch([&] { form.window().press(target); });
    }
};

TEST_F(AccessibilityTest, NamesTheWindowAndThePartsAUserActsOn) {
    EXPECT_EQ(form.window().accessibleName(), "Vordane Clock");
    EXPECT_EQ(form.window().accessibleRole(), WindowRole::Frame);
    const struct {
        const char* element;
        AccessibleRole role;
        const char* name;
        const char* description;
        bool takesFocus;
    } expected[] = {
        {"imgalarmdisplay", AccessibleRole::Button, "Alarm door", "Opens the alarm time", true},
        {"txtalarm", AccessibleRole::Text, "Alarm time", "", true},
        {"imgexit0", AccessibleRole::Button, "Exit", "", false},  // the mouse's alone
        {"imghourdisplay", AccessibleRole::None, "", "", false},  // control: the face's pictures are not parts to act on
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.element);
        EXPECT_EQ(element(e.element).accessibility().role, e.role);
        EXPECT_EQ(element(e.element).accessibleName(), e.name);
        EXPECT_EQ(element(e.element).accessibility().description, e.description);
        EXPECT_EQ(element(e.element).takesFocus(), e.takesFocus);
    }
    // Only the three parts a user acts on are listed, in this order; the face's pictures are left
    // out.
    EXPECT_EQ(form.window().accessibleElements(),
              (std::vector<Element*>{&element("imgalarmdisplay"), &element("txtalarm"), &element("imgexit0")}));
}

TEST_F(AccessibilityTest, TheDescriptionIsTheTimeWhenAScreenReaderAsks) {
    EXPECT_EQ(form.window().accessibleDescription(), "10:15:20 AM");
    // The time changes without advance(), so no tick runs; the new seconds can only come from
    // working the description out when asked.
    sim.setTimeOfDay(10, 15, 42);  // no tick has run since
    EXPECT_EQ(form.window().accessibleDescription(), "10:15:42 AM") << "worked out when asked, not kept by the tick";
}

TEST_F(AccessibilityTest, PressesAloneSetTheAlarm) {
    press(&element("imgalarmdisplay"));
    sim.advance(300);
    ASSERT_TRUE(form.door().isOpen()) << "the door's press opens it as a click does";
    EXPECT_EQ(form.window().focus(), &element("imgalarmdisplay")) << "as a click, it leaves the focus where it was";
    element("txtalarm").setText("6:45 AM");  // as a screen reader edits the field
    // A null target presses the window itself, which commits the typed "6:45 AM" as "6:45:00 AM".
    press(nullptr);
    EXPECT_EQ(storedAlarm(), "6:45:00 AM") << "the window's press commits, as a click on the picture does";
    EXPECT_EQ(form.alarmEntry().alarmtime(), DynamicValue(DateTime::timeOfDay(6, 45, 0)));
    sim.advance(600);
    EXPECT_FALSE(form.door().isOpen());
}

TEST_F(AccessibilityTest, TheExitsPressEndsTheProgramAfterKeepingTheField) {
    element("txtalarm").setText("9:05 PM");
    press(&element("imgexit0"));
    EXPECT_TRUE(sim.ended());
    // The field's text is normalised and stored before the program ends.
    EXPECT_EQ(storedAlarm(), "9:05:00 PM");
}

TEST_F(AccessibilityTest, APressWaitsWhileTheMouseButtonIsDown) {
    sim.press(form.window(), {400, 50});
    press(&element("imgalarmdisplay"));
    sim.advance(300);
    EXPECT_FALSE(form.door().isOpen()) << "the mouse's own release decides what its press does";
    // Releasing at the end keeps the held button from carrying into later tests.
    sim.release(form.window(), {400, 50});
}

// Uses a bare SimRuntime and NoticeForm, with no clock fixture, and pins the clock so the alarm
// line can be compared.
TEST(NoticeAccessibilityTest, IsAnAlertDescribedByTheAlarmLineThatPresentsEveryTextItShows) {
    SimRuntime sim;
    sim.setClock(2026, 12, 10, 7, 30, 0);
    NoticeForm notice(sim, embeddedArtwork());
    notice.window().load();
    EXPECT_EQ(notice.window().accessibleName(), "Vordane Clock");
    EXPECT_EQ(notice.window().accessibleRole(), WindowRole::Alert);
    EXPECT_EQ(notice.window().accessibleDescription(), "ALARM AT: 7:30:00 AM");
    std::vector<std::string> read;
    for (const Element* label : notice.window().accessibleElements()) {
        EXPECT_EQ(label->accessibility().role, AccessibleRole::Label) << label->name();
        read.push_back(label->accessibleName());
    }
    std::vector<std::string> shown;
    for (const auto& e : notice.window().elements()) {
        // Hidden labels are skipped, because only what is shown must be presented.
        if (e->kind() == ElementKind::Label && e->shown()) shown.push_back(e->text());
    }
    ASSERT_EQ(read.size(), shown.size()) << "every label the notice shows is presented";
    EXPECT_EQ(std::vector<std::string>(read.begin(), read.begin() + 3),
              (std::vector<std::string>{"ALARM AT: 7:30:00 AM", "Vordane Clock", "Version 1.0.29"}))
        << "why it shows first, then what shows it";
    // After the fixed first three, order is free, so both lists are sorted and compared as sets of
    // texts.
    std::sort(read.begin(), read.end());
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(read, shown);
}

}  // namespace
}  // namespace vclock::testing
