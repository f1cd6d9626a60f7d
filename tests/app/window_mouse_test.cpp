/*
 * Checks how a window routes the pointer. A press, click or enter goes to the top-most shown
 * element under the pointer, and the element a press began on keeps the pointer until release. The
 * window gets only clicks that fall where no shown element lies. The tests also cover when the
 * pointer leaving needs to be reported, and the custom icon an element shows.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/sim_runtime.h"
#include "app/window/window.h"

namespace vclock {
namespace {

// A small window: a button-like picture over a second one, and a text field.
class WindowMouseTest : public ::testing::Test {
protected:
    // The field is added first, then top, then below. The tests show an element added earlier
    // lying above one added later: top wins over below, and the shown field wins over below.
    WindowMouseTest() : window(sim, "w", 3000, 3000) {
        field = &window.add(ElementKind::TextField, "txt");
        field->setBounds(1500, 1500, 600, 300);
        field->setVisible(false);
        top = &window.add(ElementKind::Picture, "top");
        top->setBounds(0, 0, 600, 600);
        below = &window.add(ElementKind::Picture, "below");
        below->setBounds(300, 300, 1500, 1500);
        window.load();
        // Each picture logs its down, up and click under its name, and the window logs its own
        // click and double-click. The field logs nothing.
        for (Element* e : {top, below}) {
            const std::string name = e->name();
            e->events.mouseDown = [this, name](MouseButton) { log.push_back(name + " down"); };
            e->events.mouseUp = [this, name](MouseButton) { log.push_back(name + " up"); };
            e->events.click = [this, name] { log.push_back(name + " click"); };
        }
        window.events.click = [this] { log.push_back("window click"); };
        window.events.dblClick = [this] { log.push_back("window dblclick"); };
    }

    SimRuntime sim;
    // The window is declared after sim, so sim already exists when the initializer list builds the
    // window from it.
    Window window;
    Element* field;
    Element* top;
    Element* below;
    std::vector<std::string> log;
};

TEST_F(WindowMouseTest, AClickGoesToTheTopMostElementUnderThePointer) {
    sim.click(window, {30, 30});
    EXPECT_EQ(log, (std::vector<std::string>{"top down", "top up", "top click"}));
    log.clear();
    sim.click(window, {80, 80});
    EXPECT_EQ(log, (std::vector<std::string>{"below down", "below up", "below click"}));
}

// The element the pointer is over, as the pointer's own look follows it:
// the top-most one, or the one a press began on until its release.
TEST_F(WindowMouseTest, ThePointerEntersAndLeavesTheTopMostElementItIsOverOrThePressedOne) {
    for (Element* e : {top, below}) {
        const std::string name = e->name();
        e->events.mouseEnter = [this, name] { log.push_back(name + " enter"); };
        e->events.mouseLeave = [this, name] { log.push_back(name + " leave"); };
    }
    // Clears the log, runs one pointer action, and compares only the events that action caused.
    const auto step = [&](const char* what, auto action, std::vector<std::string> expected) {
        log.clear();
        action();
        EXPECT_EQ(log, expected) << what;
    };
    step("onto top", [&] { sim.moveMouse(window, {30, 30}); }, {"top enter"});
    step("within top", [&] { sim.moveMouse(window, {35, 35}); }, {});
    step("onto below, under top no more", [&] { sim.moveMouse(window, {80, 80}); }, {"top leave", "below enter"});
    step("pressed there", [&] { sim.press(window, {80, 80}); }, {"below down"});
    // While the press lasts, below keeps the pointer, so moving off it or out of the window raises
    // no leave.
    step("dragged off it", [&] { sim.moveMouse(window, {190, 190}); }, {});
    step("out of the window, pressed", [&] { sim.moveMouseOut(window); }, {});
    // The release reaches below, where the press began, and only then does below get its leave.
    step("released off it", [&] { sim.release(window, {190, 190}); }, {"below up", "below leave"});
    step("onto top again", [&] { sim.moveMouse(window, {30, 30}); }, {"top enter"});
    step("out of the window", [&] { sim.moveMouseOut(window); }, {"top leave"});
}

// A platform that tells of the pointer leaving only when asked is asked only
// while it would change something: over an element that reacts to it going.
TEST_F(WindowMouseTest, ThePointerLeavingMattersOnlyOverAnElementWithALeaveHandler) {
    // Only top reacts to the pointer going, so below and the bare window never need to be told of
    // a leave.
    top->events.mouseLeave = [] {};
    const auto matters = [&](const char* what, auto action, bool expected) {
        action();
        EXPECT_EQ(window.pointerLeavingMatters(), expected) << what;
    };
    matters("nowhere yet", [] {}, false);
    matters("onto top", [&] { sim.moveMouse(window, {30, 30}); }, true);
    matters("onto below, which has none", [&] { sim.moveMouse(window, {80, 80}); }, false);
    matters("onto the bare window", [&] { sim.moveMouse(window, {250, 250}); }, false);
    matters("pressed on top", [&] { sim.press(window, {30, 30}); }, true);
    // While top is pressed it still owns the pointer, so a leave still matters even when the
    // pointer is over below.
    matters("dragged onto below, top still pressed", [&] { sim.moveMouse(window, {80, 80}); }, true);
    matters("released there", [&] { sim.release(window, {80, 80}); }, false);
    matters("onto top again", [&] { sim.moveMouse(window, {30, 30}); }, true);
    matters("out of the window", [&] { sim.moveMouseOut(window); }, false);
}

TEST_F(WindowMouseTest, TheReleaseGoesWhereThePressBeganAndClicksOnlyThere) {
    sim.press(window, {30, 30}, MouseButton::Right);
    // The release away from top still sends top its up, but no click follows.
    sim.release(window, {190, 190}, MouseButton::Right);
    EXPECT_EQ(log, (std::vector<std::string>{"top down", "top up"}));
}

TEST_F(WindowMouseTest, TheWindowGetsClicksOnlyWhereNoShownElementLies) {
    // With top hidden, nothing shown lies under the point, so the click goes to the window.
    top->setVisible(false);
    sim.click(window, {10, 10});
    EXPECT_EQ(log, (std::vector<std::string>{"window click"})) << "a hidden element catches nothing";
}

TEST_F(WindowMouseTest, ADoubleClickGivesClickThenDblClick) {
    sim.doubleClick(window, {190, 190});
    EXPECT_EQ(log, (std::vector<std::string>{"window click", "window dblclick"}));
}

TEST_F(WindowMouseTest, APressOnAShownTextFieldFocusesIt) {
    // The first click falls on the hidden field and goes to below instead, leaving no focus. After
    // the field is shown it takes the press, so the log holds only the first click's events.
    sim.click(window, {110, 110});
    EXPECT_EQ(window.focus(), nullptr) << "hidden";
    field->setVisible(true);
    sim.click(window, {110, 110});
    EXPECT_EQ(window.focus(), field);
    EXPECT_EQ(log, (std::vector<std::string>{"below down", "below up", "below click"}))
        << "the field lies above the pictures";
}

TEST_F(WindowMouseTest, ThePointerIsAnElementsOwnIconOnlyOverIt) {
    auto icon = std::make_shared<Icon>();
    top->setMouseIcon(icon);
    // The element's icon counts only when its pointer style is Custom and the pointer is over that
    // element.
    EXPECT_EQ(window.pointerAt({30, 30}), nullptr) << "the style must ask for it";
    top->setMousePointer(MousePointer::Custom);
    EXPECT_EQ(window.pointerAt({30, 30}), icon.get());
    EXPECT_EQ(window.pointerAt({80, 80}), nullptr);
}

}  // namespace
}  // namespace vclock
