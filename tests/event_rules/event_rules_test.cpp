// The rules of events every runtime must keep, written once and run on each
// runtime: the simulated one, Qt and Win32 (see runtime_driver.h). The core
// is tested on the simulated runtime alone, so these cases are what tells
// that the real runtimes behave as it does.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/window/timer.h"
#include "tests/event_rules/runtime_driver.h"

namespace vclock::testing {
namespace {

using Log = std::vector<std::string>;

class EventRulesTest : public ::testing::Test {
protected:
    // Runs the event loop until `done` holds, at most `mostMs`.
    bool runUntil(const std::function<bool()>& done, int mostMs = 5000) {
        for (int waited = 0; !done(); waited += 10) {
            if (waited >= mostMs || runtime.ended()) return done();
            driver->runFor(10);
        }
        return true;
    }

    // A plain window of `width` x `height` pixels, loaded and on screen.
    void show(Window& window) {
        window.load();
        runtime.showWindow(window);
        driver->runFor(100);
    }

    // The owner window on screen; its activations go into `log`.
    void showOwner() {
        owner.events.activate = [this] { log.push_back("owner activated"); };
        show(owner);
        log.clear();
    }

    std::unique_ptr<RuntimeDriver> driver = makeRuntimeDriver();
    Runtime& runtime = driver->runtime();
    std::int64_t elapsedMs() { return runtime.readClock().elapsedMs; }
    Log log;
    Window owner{runtime, "owner", 300 * 15, 200 * 15};
};

// A handler paused in yields for 20 of its timer's intervals is not started
// again meanwhile, while other timers run inside those yields; once it
// returns, the ticks it missed are not made up: the timer goes on at its
// pace, with at most the one tick that fell due late.
TEST_F(EventRulesTest, AHandlerPausedInAYieldIsNotReenteredAndItsMissedTicksAreNotQueued) {
    Timer slow(runtime, "slow", 50, true);
    Timer other(runtime, "other", 50, true);
    int depth = 0, deepest = 0, otherRuns = 0, otherRunsInThePause = 0;
    std::int64_t pauseEnd = 0;
    std::vector<std::int64_t> slowStarts;
    other.setHandler([&] { ++otherRuns; });
    slow.setHandler([&] {
        slowStarts.push_back(elapsedMs());
        deepest = std::max(deepest, ++depth);
        if (slowStarts.size() == 1) {
            const int before = otherRuns;
            for (int i = 0; i < 40; ++i) {
                driver->holdFor(25);
                runtime.yield();
            }
            otherRunsInThePause = otherRuns - before;
            pauseEnd = elapsedMs();
        }
        --depth;
    });
    ASSERT_TRUE(runUntil([&] { return pauseEnd != 0; }));
    driver->runFor(300);

    EXPECT_EQ(deepest, 1) << "the slow handler was started again while it was paused";
    EXPECT_GE(otherRunsInThePause, 5) << "other timers did not run inside the yields";
    const auto startsSoonAfterThePause = std::count_if(slowStarts.begin(), slowStarts.end(), [&](std::int64_t t) {
        return t >= pauseEnd && t < pauseEnd + 100;
    });
    // One late tick and at most two at the timer's own pace in 100 ms; the
    // twenty it missed would all come at once.
    EXPECT_LE(startsSoonAfterThePause, 3) << "missed ticks were queued";
    EXPECT_GE(slowStarts.size(), 2u) << "the timer stopped after its paused run";
}

// Ticks run while a modal window shows; the modal show returns once a
// handler has unloaded it, and only then is the owner activated again.
TEST_F(EventRulesTest, TicksRunWhileAModalWindowShowsAndTheOwnerIsActivatedOnlyAfterItCloses) {
    showOwner();
    Window dialog(runtime, "dialog", 200 * 15, 100 * 15);
    dialog.setBorderStyle(BorderStyle::FixedDialog);
    dialog.events.unload = [&] { log.push_back("dialog unloaded"); };
    Timer timer(runtime, "timer", 50, true);
    int ticks = 0;
    timer.setHandler([&] {
        if (++ticks == 5) dialog.unload();
    });

    showModal(dialog, owner);
    EXPECT_GE(ticks, 5);
    EXPECT_FALSE(dialog.loaded());
    EXPECT_EQ(log, (Log{"dialog unloaded", "owner activated"}));
}

// Ticks run while a message box shows; closing it activates nothing.
TEST_F(EventRulesTest, TicksRunWhileAMessageBoxShowsAndItsCloseActivatesNothing) {
    showOwner();
    Timer timer(runtime, "timer", 50, true);
    int ticks = 0;
    timer.setHandler([&] {
        if (++ticks == 5) driver->dismissMessageBox();
    });

    const MessageAnswer answer = runtime.messageBox(owner, "Ticks run behind this box.", MessageIcon::Information,
                                                    MessageButtons::OkCancel, "Event rules");
    EXPECT_EQ(answer, MessageAnswer::Cancel);
    EXPECT_GE(ticks, 5);
    driver->runFor(100);
    EXPECT_EQ(log, Log{});
}

// A yield runs what is pending, once, and returns; with nothing pending it
// returns at once.
TEST_F(EventRulesTest, AYieldRunsWhatIsPendingAndReturns) {
    Timer timer(runtime, "timer", 20, true);
    int ticks = 0;
    timer.setHandler([&] { ++ticks; });
    driver->holdFor(150);  // seven ticks fall due meanwhile
    runtime.yield();
    EXPECT_EQ(ticks, 1) << "the due tick runs inside the yield, and once";
    runtime.yield();
    EXPECT_LE(ticks, 2);
}

// Pressed on one element, released anywhere: the release goes to the element
// where the press began, and a click only when released over it.
TEST_F(EventRulesTest, MouseUpGoesToTheElementWhereThePressBegan) {
    Window window(runtime, "mouse", 300 * 15, 200 * 15);
    const auto watch = [&](const char* name, int left) {
        Element& e = window.add(ElementKind::Picture, name);
        e.setBounds(left * 15, 50 * 15, 80 * 15, 80 * 15);
        e.events.mouseDown = [this, name](MouseButton) { log.push_back(std::string(name) + " down"); };
        e.events.mouseUp = [this, name](MouseButton) { log.push_back(std::string(name) + " up"); };
        e.events.click = [this, name] { log.push_back(std::string(name) + " click"); };
    };
    watch("a", 20);
    watch("b", 180);
    window.events.click = [&] { log.push_back("window click"); };
    show(window);

    struct Row {
        const char* name;
        Point release;
        Log events;
    };
    const std::vector<Row> rows = {
        {"released over the press", {60, 90}, {"a down", "a up", "a click"}},
        {"released over another element", {220, 90}, {"a down", "a up"}},
        {"released over the bare window", {150, 20}, {"a down", "a up"}},
        {"released outside the window", {360, 90}, {"a down", "a up"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        log.clear();
        driver->press(window, {60, 90});
        driver->release(window, row.release);
        driver->runFor(100);
        EXPECT_EQ(log, row.events);
    }
}

// A double-click on the window gives Click, then DblClick, and nothing more.
TEST_F(EventRulesTest, ADoubleClickGivesClickThenDblClick) {
    Window window(runtime, "double", 300 * 15, 200 * 15);
    window.events.click = [&] { log.push_back("click"); };
    window.events.dblClick = [&] { log.push_back("dblclick"); };
    show(window);
    driver->doubleClick(window, {150, 100});
    driver->runFor(100);
    EXPECT_EQ(log, (Log{"click", "dblclick"}));
}

// Ending stops everything at once: the handler paused in a yield never
// resumes, and no handler runs afterwards. (Last in the file: on Qt the end
// stops the application's event loops for good.)
TEST_F(EventRulesTest, EndStopsEverythingEvenAHandlerPausedInAYield) {
    Timer paused(runtime, "paused", 50, true);
    Timer ender(runtime, "ender", 100, false);
    Timer other(runtime, "other", 20, true);
    int pausedRuns = 0, yieldsBeforeEnd = 0, resumed = 0, otherRuns = 0;
    other.setHandler([&] { ++otherRuns; });
    ender.setHandler([&] { runtime.end(); });
    paused.setHandler([&] {
        ++pausedRuns;
        ender.setEnabled(true);
        for (int i = 0; i < 200; ++i) {
            driver->holdFor(10);
            runtime.yield();
            ++yieldsBeforeEnd;
        }
        ++resumed;
    });
    ASSERT_TRUE(runUntil([&] { return runtime.ended(); }));
    const int otherRunsAtTheEnd = otherRuns;
    driver->runFor(300);

    EXPECT_EQ(pausedRuns, 1);
    EXPECT_LT(yieldsBeforeEnd, 200) << "the end did not stop the paused handler";
    EXPECT_EQ(resumed, 0) << "the paused handler resumed after the end";
    EXPECT_EQ(otherRuns, otherRunsAtTheEnd) << "a timer ran after the end";
    EXPECT_THROW(runtime.yield(), ProgramEnded);
}

}  // namespace
}  // namespace vclock::testing
