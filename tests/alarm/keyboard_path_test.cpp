#include <string>
#include <utility>
#include <vector>

#include "app/window/keys.h"
#include "tests/support/clock_fixture.h"
#include "tests/support/pixel_painter.h"

namespace vclock::testing {
namespace {

// The alarm set without a mouse: the door has the focus, Return or Space
// opens it and puts the focus into the field, Return there commits as a
// click on the picture does. A mouse user sees none of it.
class KeyboardPathTest : public ClockFixture {
protected:
    // Notes the focus the window gives and repaints what it reports changed.
    class ScreenView final : public WindowView {
    public:
        explicit ScreenView(Window& window) : window_(window), screen(800, 600) {
            window_.paint(screen, {0, 0, 800, 600});
        }
        ~ScreenView() override {
            if (window_.view() == this) window_.setView(nullptr);
        }
        void invalidate(const Rect& area) override { window_.paint(screen, area); }
        void focusRequested(Element& element, FocusCause cause) override { given.emplace_back(&element, cause); }

        Window& window_;
        PixelPainter screen;
        std::vector<std::pair<Element*, FocusCause>> given;
    };

    KeyboardPathTest() {
        sim.store().write("Vordane Clock", "Alarm", "currentime", "6:00:00 AM");
        sim.store().write("Vordane Clock", "Popup", "okornot", "true");
        form.start();
    }

    std::string storedAlarm() { return sim.store().read("Vordane Clock", "Alarm", "currentime"); }
    Element& door() { return element("imgalarmdisplay"); }
    Element& field() { return element("txtalarm"); }
    void key(char32_t k, bool shift = false) { sim.keyPress(form.window(), k, shift); }

    // Opens the door with `k`, as far as the field taking the focus.
    void openWith(char32_t k) {
        key(k);
        sim.advance(300);
        ASSERT_TRUE(form.door().isOpen());
        ASSERT_EQ(form.window().focus(), &field());
    }
};

TEST_F(KeyboardPathTest, ReturnOrSpaceOpensTheDoorAndReturnInTheFieldCommitsAndClosesIt) {
    for (const char32_t opener : {kReturnKey, kSpaceKey}) {
        SCOPED_TRACE(opener == kReturnKey ? "Return" : "Space");
        ScreenView view(form.window());
        form.window().setView(&view);
        ASSERT_EQ(form.window().focus(), &door()) << "the door has the focus from the start";
        key(kTabKey);
        EXPECT_EQ(form.window().focus(), &door()) << "Tab reaches the door, and never the exit control";

        field().setText("typed, not committed");
        key(opener);
        EXPECT_EQ(field().text(), "6:00:00 AM") << "the field is reloaded, as by a click";
        sim.advance(250);
        EXPECT_EQ(form.window().focus(), &door()) << "the field takes the focus only once it shows";
        sim.advance(50);
        ASSERT_TRUE(form.door().isOpen());
        ASSERT_EQ(form.window().focus(), &field());
        EXPECT_EQ(view.given.back(), std::make_pair(&field(), FocusCause::Keyboard)) << "its text selected";

        field().setText("7:30");
        key(kReturnKey);
        EXPECT_EQ(storedAlarm(), "7:30:00 AM");
        EXPECT_EQ(form.alarmEntry().alarmtime(), DynamicValue(DateTime::timeOfDay(7, 30, 0)));
        sim.advance(600);
        EXPECT_FALSE(field().visible());
        EXPECT_EQ(door().picture(), form.window().frameSet("imgalarmdoor").picture(0)) << "the door closed";
        EXPECT_EQ(form.window().focus(), &door()) << "back on the door, to open it again";
        EXPECT_TRUE(form.window().focusCueShown());
        form.window().setView(nullptr);
        sim.store().write("Vordane Clock", "Alarm", "currentime", "6:00:00 AM");
    }
}

TEST_F(KeyboardPathTest, ABadTimeCommittedByReturnGivesTheClicksMessageAndKeepsTheStoredTime) {
    openWith(kReturnKey);
    field().setText("abc");
    key(kReturnKey);
    ASSERT_EQ(sim.messageBoxes().size(), 1u);
    EXPECT_EQ(sim.messageBoxes()[0].text, "You must enter a valid time format.");
    EXPECT_EQ(sim.messageBoxes()[0].title, "Time Format Error!!");
    EXPECT_EQ(sim.messageBoxes()[0].icon, MessageIcon::Critical);
    EXPECT_EQ(storedAlarm(), "6:00:00 AM");
    EXPECT_EQ(form.alarmEntry().alarmtime(), DynamicValue(std::string("abc"))) << "disarmed, as by a click";
    sim.advance(600);
    EXPECT_FALSE(form.door().isOpen()) << "the door closes, as after a click";
}

TEST_F(KeyboardPathTest, OtherKeysInTheFieldTypeAsBeforeAndCommitNothing) {
    openWith(kSpaceKey);
    for (const char32_t k : {kSpaceKey, U'\x1b', U'7', U'\b', kTabKey}) {
        SCOPED_TRACE(static_cast<int>(k));
        field().setText("8:15");
        if (k != kTabKey) {
            EXPECT_FALSE(form.window().keyTyped(k)) << "the field gets the key";
        } else {
            key(kTabKey);
            EXPECT_EQ(form.window().focus(), &door()) << "Tab goes round to the door";
            key(kTabKey);
        }
        sim.advance(600);
        EXPECT_EQ(storedAlarm(), "6:00:00 AM");
        EXPECT_TRUE(form.door().isOpen());
        EXPECT_TRUE(sim.messageBoxes().empty());
    }
    EXPECT_EQ(form.window().focus(), &field());
    // Return on the open door reloads the field and hands the focus over at once.
    form.window().setFocus(&door());
    key(kReturnKey);
    EXPECT_EQ(field().text(), "6:00:00 AM");
    EXPECT_EQ(form.window().focus(), &field());
}

// The focus cue is the keyboard's alone: the mouse opens and closes the
// door without it, and a mouse press takes it away again, leaving the face
// pixel for pixel as it was.
TEST_F(KeyboardPathTest, TheFocusCueShowsOnlyForTheKeyboardAndTheMouseTakesItAway) {
    ScreenView view(form.window());
    form.window().setView(&view);
    const auto fresh = [&] {
        PixelPainter painter(800, 600);
        form.window().paint(painter, {0, 0, 800, 600});
        return painter;
    };
    sim.click(form.window(), centreOf("imgalarmdisplay"));
    sim.advance(300);
    sim.click(form.window(), centreOf("txtalarm"));
    sim.click(form.window(), {400, 50});
    sim.advance(600);
    EXPECT_EQ(form.window().focus(), &door());
    EXPECT_FALSE(form.window().focusCueShown()) << "the mouse's open and close show no cue";

    // No time passes from here on, so only the cue can change the face.
    const PixelPainter before = fresh();
    key(kTabKey);
    EXPECT_EQ(PixelPainter::firstDifference(view.screen, fresh()), "") << "repainted where it shows";
    // The cue: a ring two pixels wide just inside the door's box, nothing else.
    const Rect box = door().visibleRect();
    const Rect inside{box.left + 2, box.top + 2, box.width - 4, box.height - 4};
    int changed = 0;
    for (int y = 0; y < 600; ++y) {
        for (int x = 0; x < 800; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x);
            if (view.screen.pixels()[at] == before.pixels()[at]) continue;
            ++changed;
            EXPECT_TRUE(box.contains({x, y}) && !inside.contains({x, y})) << x << "," << y;
        }
    }
    EXPECT_GT(changed, box.width + box.height) << "Tab shows the cue";
    sim.press(form.window(), {400, 50});
    sim.release(form.window(), {400, 50});
    EXPECT_EQ(PixelPainter::firstDifference(view.screen, before), "") << "a mouse press takes the cue away";
    form.window().setView(nullptr);
}

}  // namespace
}  // namespace vclock::testing
