/*
 * Checks how a window routes the keyboard on the simulated runtime. The tab order holds the shown,
 * focusable elements sorted by tab index, and Tab and Shift-Tab go round it. Key preview lets the
 * window's keyPress see a character before the control does, and Return and Space press a focused
 * tab stop. The focus cue appears when the keyboard is used and goes when the mouse is pressed,
 * and the focus moves off an element that is hidden. Each fixture sets up its elements, handlers
 * and view before load(), because the tests expect the first focus to be chosen by then.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/sim/sim_runtime.h"
#include "app/window/keys.h"
#include "app/window/system_colors.h"
#include "app/window/window.h"
#include "tests/support/clock_fixture.h"

namespace vclock::testing {
namespace {

// A small window with a field and three buttons whose tab indices differ
// from their stacking order, and a hidden button that never takes the focus.
class WindowKeysTest : public ::testing::Test {
protected:
    // Elements are added in the order third, first, label, hidden, second, so the expected tab
    // order first(2), second(5), third(10) matches neither the order of adding nor the stacking.
    WindowKeysTest() {
        // Every element gets the same bounds at the origin, so position plays no part in the
        // order.
        const auto add = [&](ElementKind kind, const std::string& name, int tabIndex) {
            Element& e = window.add(kind, name);
            e.setBounds(0, 0, 300, 300);
            e.setTabIndex(tabIndex);
            return &e;
        };
        third = add(ElementKind::Button, "third", 10);
        first = add(ElementKind::Button, "first", 2);
        add(ElementKind::Label, "label", 0);
        // With index 1 this button would come first if hiding did not keep it out of the tab
        // order.
        add(ElementKind::Button, "hidden", 1)->setVisible(false);
        second = add(ElementKind::TextField, "second", 5);
        // Records each character that reaches the window's keyPress, in order, so the tests can
        // see which keys got there.
        window.events.keyPress = [this](char32_t key) { pressed.push_back(key); };
        window.load();
    }

    SimRuntime sim;
    Window window{sim, "frmkeys", 3000, 3000};
    Element* first = nullptr;
    Element* second = nullptr;
    Element* third = nullptr;
    std::u32string pressed;
};

TEST_F(WindowKeysTest, TabOrderHoldsTheShownFocusableElementsByTabIndex) {
    EXPECT_EQ(window.tabOrder(), (std::vector<Element*>{first, second, third}));
    EXPECT_EQ(window.focus(), first) << "the focus starts on the lowest tab index";
}

TEST_F(WindowKeysTest, TabAndShiftTabGoRoundTheTabOrderAndNeverReachKeyPress) {
    // Starting on first, Tab moves to second, then third, then wraps to first and moves on to
    // second.
    const std::vector<Element*> forwards{second, third, first, second};
    for (Element* expected : forwards) {
        sim.keyPress(window, kTabKey);
        EXPECT_EQ(window.focus(), expected) << expected->name();
    }
    // Starting on second, Shift-Tab moves to first, then wraps to third, then reaches second.
    const std::vector<Element*> backwards{first, third, second};
    for (Element* expected : backwards) {
        sim.keyPress(window, kTabKey, true);
        EXPECT_EQ(window.focus(), expected) << expected->name();
    }
    EXPECT_TRUE(pressed.empty());
}

TEST_F(WindowKeysTest, CharacterKeysReachKeyPressFirstOnlyWithKeyPreview) {
    // Without key preview a key is the focused control's; with no control
    // focused it is the window's.
    EXPECT_FALSE(window.keyTyped(U'a'));
    EXPECT_TRUE(pressed.empty());
    // With no control focused the window gets the key, yet keyTyped still returns false.
    window.setFocus(nullptr);
    EXPECT_FALSE(window.keyTyped(U'a'));
    EXPECT_EQ(pressed, U"a");

    pressed.clear();
    window.setKeyPreview(true);
    window.setFocus(third);
    // The list covers a letter, a digit, Space, Return, Escape, Backspace, a non-ASCII letter and
    // a character outside the Basic Multilingual Plane, and preview passes each one unchanged.
    for (char32_t key : {U'a', U'7', U' ', U'\r', U'\x1b', U'\b', U'ü', U'\U0001F600'}) {
        EXPECT_FALSE(window.keyTyped(key)) << "the control gets the key after the window";
    }
    EXPECT_EQ(pressed, U"a7 \r\x1b\bü\U0001F600");
    // Zero stands for a key that types nothing, so keyPress is not called and the count stays at
    // 8.
    EXPECT_FALSE(window.keyTyped(0)) << "a key that types nothing is no character key";
    EXPECT_EQ(pressed.size(), 8u);
}

TEST_F(WindowKeysTest, AKeyThatUnloadsTheWindowGoesNoFurther) {
    window.setKeyPreview(true);
    // The handler unloads the window, and keyTyped then returns true so the key is not handed on
    // to a control that is gone.
    window.events.keyPress = [this](char32_t) { window.unload(); };
    EXPECT_TRUE(window.keyTyped(U'x'));
    EXPECT_FALSE(window.loaded());
    // After unload even Tab is reported as used up.
    EXPECT_TRUE(window.keyTyped(kTabKey)) << "an unloaded window takes no key";
}

// A window the mouse drives, with one painted tab stop above a field that
// shows only now and then, and a painted element that is no tab stop.
class TabStopTest : public ::testing::Test {
protected:
    // A view that notes each focus it is asked to give, and why.
    class FocusView final : public WindowView {
    public:
        // Keeps every area the window asks to repaint, so a test can check that only the cue's
        // place is redrawn.
        void invalidate(const Rect& area) override { invalidated.push_back(area); }
        void focusRequested(Element& element, FocusCause cause) override { given.push_back({&element, cause}); }
        std::vector<Rect> invalidated;
        std::vector<std::pair<Element*, FocusCause>> given;
    };

    // Only the door is made a tab stop, and the field joins the order only while it is shown. The
    // other picture never joins it.
    TabStopTest() {
        field.setBounds(150, 150, 300, 150);
        field.setVisible(false);
        door.setBounds(0, 0, 1500, 1500);
        door.setTabStop(true);
        door.setTabIndex(0);
        field.setTabIndex(1);
        other.setBounds(1500, 0, 300, 300);
        door.events.keyPress = [this] { ++doorPresses; };
        field.events.keyPress = [this] { ++fieldPresses; };
        other.events.keyPress = [this] { ++otherPresses; };
        // The view is set before load(), so the focus request made at load reaches it too.
        window.setView(&view);
        window.load();
    }
    // The view member is destroyed before the window, which is declared earlier. Clearing the view
    // here means the window is never left pointing at a destroyed view.
    ~TabStopTest() override { window.setView(nullptr); }

    // How many frame borders a paint of the whole window draws.
    int cueFrames() {
        // Counts the "frame" calls in one paint. Two of them mean the cue is drawn, and none mean
        // it is not.
        RecordingPainter painter;
        window.paint(painter, {0, 0, 200, 200});
        return static_cast<int>(std::count_if(painter.calls.begin(), painter.calls.end(),
                                              [](const RecordingPainter::Call& c) { return c.what == "frame"; }));
    }

    SimRuntime sim;
    Window window{sim, "frmdoor", 3000, 3000};
    // Members are built in declaration order, so these elements are added after the window exists,
    // and in this order.
    Element& field = window.add(ElementKind::TextField, "field");
    Element& door = window.add(ElementKind::Picture, "door");
    Element& other = window.add(ElementKind::Picture, "other");
    FocusView view;
    int doorPresses = 0;
    int fieldPresses = 0;
    int otherPresses = 0;
};

TEST_F(TabStopTest, ATabStopHasTheFocusFromTheStartWithoutACueAndTabShowsIt) {
    EXPECT_EQ(window.tabOrder(), std::vector<Element*>{&door}) << "the hidden field and the plain picture take none";
    EXPECT_EQ(window.focus(), &door);
    EXPECT_FALSE(window.focusCueShown());
    EXPECT_EQ(cueFrames(), 0) << "nothing shows the focus until the keyboard is used";

    view.invalidated.clear();
    // With a tab order of one, Tab lands on the door again, but it still shows the cue and
    // repaints the door's visible area.
    sim.keyPress(window, kTabKey);
    EXPECT_EQ(window.focus(), &door) << "round the end of a tab order of one";
    EXPECT_TRUE(window.focusCueShown());
    EXPECT_EQ(cueFrames(), 2);
    EXPECT_EQ(view.invalidated, std::vector<Rect>{door.visibleRect()}) << "the cue's place is repainted";

    view.invalidated.clear();
    sim.press(window, {150, 150});  // on the plain picture
    sim.release(window, {150, 150});
    EXPECT_FALSE(window.focusCueShown()) << "the mouse hides the cue wherever it is pressed";
    EXPECT_EQ(window.focus(), &door);
    EXPECT_EQ(cueFrames(), 0);
    EXPECT_EQ(view.invalidated, std::vector<Rect>{door.visibleRect()});
}

TEST_F(TabStopTest, ReturnAndSpacePressTheFocusedTabStopAndReturnAloneTheField) {
    const struct {
        char32_t key;
        bool onDoor;   // taken by the door
        bool onField;  // taken by the field
    } keys[] = {
        {kReturnKey, true, true},
        {kSpaceKey, true, false},  // a field types its spaces
        {U'7', false, false},
        {U'\x1b', false, false},  // Escape
        {0, false, false},        // an arrow
    };
    // Each row starts from the door and shows the field only for its own half. Hiding the field
    // again leaves the next row in the starting state.
    for (const auto& k : keys) {
        SCOPED_TRACE(static_cast<int>(k.key));
        window.setFocus(&door);
        const int doorBefore = doorPresses;
        EXPECT_EQ(window.keyTyped(k.key), k.onDoor) << "a key the door takes goes no further";
        EXPECT_EQ(doorPresses - doorBefore, k.onDoor ? 1 : 0);

        field.setVisible(true);
        window.setFocus(&field);
        const int fieldBefore = fieldPresses;
        EXPECT_EQ(window.keyTyped(k.key), k.onField);
        EXPECT_EQ(fieldPresses - fieldBefore, k.onField ? 1 : 0);
        field.setVisible(false);
    }
    // The other picture is no tab stop, so Return on it presses nothing. The cue stays shown
    // because of the keyboard presses in the loop above.
    window.setFocus(&other);
    EXPECT_FALSE(window.keyTyped(kReturnKey)) << "only a shown tab stop or control is pressed by a key";
    EXPECT_EQ(otherPresses, 0);
    EXPECT_TRUE(window.focusCueShown()) << "a press by the keyboard shows where the focus is";
}

TEST_F(TabStopTest, TheKeyboardSelectsTheFieldItFocusesAndAHiddenFocusGoesBackToTheTabStop) {
    field.setVisible(true);
    view.given.clear();
    sim.keyPress(window, kTabKey);
    ASSERT_EQ(window.focus(), &field);
    // Once the field is shown it follows the door (index 1 after 0), so Tab reaches it and
    // Shift-Tab goes back.
    sim.keyPress(window, kTabKey, true);
    EXPECT_EQ(window.focus(), &door);
    window.setFocus(&field, FocusCause::Mouse);
    EXPECT_FALSE(window.focusCueShown());
    const std::vector<std::pair<Element*, FocusCause>> given{
        {&field, FocusCause::Keyboard}, {&door, FocusCause::Keyboard}, {&field, FocusCause::Mouse}};
    EXPECT_EQ(view.given, given) << "the view selects the text of a field the keyboard focuses";

    // Hiding the focused field hands the focus to the remaining tab stop with the Program cause,
    // which does not touch the cue.
    field.setVisible(false);
    EXPECT_EQ(window.focus(), &door) << "the focus does not stay on a hidden field, where keys would type unseen";
    EXPECT_EQ(view.given.back(), std::make_pair(&door, FocusCause::Program));
    EXPECT_FALSE(window.focusCueShown()) << "the program's own move leaves the cue as the mouse left it";
    door.setVisible(false);
    EXPECT_EQ(window.focus(), nullptr) << "nothing left to take it";
}

// A dialog opens showing where its focus is; a window of another kind shows
// nothing until a key is used (TabStopTest above).
TEST(WindowFocusCueTest, ADialogOpensWithTheCueOnItsFirstElementAgainAtEveryLoad) {
    SimRuntime sim;
    Window dialog{sim, "frmdialog", 3000, 3000};
    // FixedDialog turns the window into a dialog, and the tests expect a dialog to show the cue on
    // its first added button at each load.
    dialog.setBorderStyle(BorderStyle::FixedDialog);
    Element& first = dialog.add(ElementKind::Button, "cmdfirst");
    dialog.add(ElementKind::Button, "cmdsecond");
    for (int opening = 0; opening < 2; ++opening) {
        dialog.load();
        EXPECT_EQ(dialog.focus(), &first);
        EXPECT_TRUE(dialog.focusCueShown()) << "opening " << opening;
        sim.press(dialog, {1, 1});  // the mouse hides it, until the next opening
        sim.release(dialog, {1, 1});
        EXPECT_FALSE(dialog.focusCueShown());
        dialog.unload();
    }
}

TEST(WindowFrameTest, OnlyADialogWithACaptionHasATitleBar) {
    SimRuntime sim;
    Window window{sim, "frm", 150, 150};
    EXPECT_FALSE(window.isDialog());
    window.setCaption("Caption");
    EXPECT_FALSE(window.hasTitleBar()) << "a window without border has no title bar";
    // A title bar needs both a dialog border style and a non-empty caption.
    window.setBorderStyle(BorderStyle::FixedDialog);
    EXPECT_TRUE(window.isDialog());
    EXPECT_TRUE(window.hasTitleBar());
    window.setCaption("");
    EXPECT_FALSE(window.hasTitleBar());
}

TEST(SystemColorsTest, SystemColoursFollowTheirRoleAndFixedColoursStay) {
    // Each role gets a distinct colour, so mixing up any two roles fails the test. A plain rgb
    // colour passes through unchanged.
    const SystemColors desktop{Color::rgb(1, 2, 3), Color::rgb(4, 5, 6), Color::rgb(7, 8, 9), Color::rgb(10, 11, 12)};
    EXPECT_EQ(resolve(Color::windowText(), desktop), Color::rgb(1, 2, 3));
    EXPECT_EQ(resolve(Color::buttonFace(), desktop), Color::rgb(4, 5, 6));
    EXPECT_EQ(resolve(Color::buttonText(), desktop), Color::rgb(7, 8, 9));
    EXPECT_EQ(resolve(Color::buttonShadow(), desktop), Color::rgb(10, 11, 12));
    EXPECT_EQ(resolve(Color::rgb(0, 0, 255), desktop), Color::rgb(0, 0, 255));
}

}  // namespace
}  // namespace vclock::testing
