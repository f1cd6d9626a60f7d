#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/sim/sim_runtime.h"
#include "app/window/second_beat.h"
#include "app/window/timer.h"

namespace vclock {
namespace {

TEST(TimerTest, FiresAtItsIntervalAndNotBefore) {
    SimRuntime sim;
    Timer timer(sim, "t", 150, true);
    int ticks = 0;
    timer.setHandler([&] { ++ticks; });
    sim.advance(149);
    EXPECT_EQ(ticks, 0);
    sim.advance(1);
    EXPECT_EQ(ticks, 1);
    sim.advance(300);
    EXPECT_EQ(ticks, 3);
}

TEST(TimerTest, DisabledTimersDoNotFireAndEnablingCountsFromThen) {
    SimRuntime sim;
    Timer timer(sim, "t", 100, false);
    int ticks = 0;
    timer.setHandler([&] { ++ticks; });
    sim.advance(500);
    EXPECT_EQ(ticks, 0);
    sim.advance(30);
    timer.setEnabled(true);
    sim.advance(99);
    EXPECT_EQ(ticks, 0);
    sim.advance(1);
    EXPECT_EQ(ticks, 1);
}

TEST(TimerTest, AHandlerCanStopItsOwnTimer) {
    SimRuntime sim;
    Timer timer(sim, "t", 50, true);
    int ticks = 0;
    timer.setHandler([&] {
        if (++ticks == 3) timer.setEnabled(false);
    });
    sim.advance(1000);
    EXPECT_EQ(ticks, 3);
}

TEST(TimerTest, AHandlerPausedInAYieldIsNotReenteredAndMissedTicksAreNotQueued) {
    SimRuntime sim;
    Timer slow(sim, "slow", 100, true);
    Timer fast(sim, "fast", 50, true);
    int slowRuns = 0, fastRuns = 0, depth = 0, deepest = 0;
    fast.setHandler([&] { ++fastRuns; });
    slow.setHandler([&] {
        ++slowRuns;
        deepest = std::max(deepest, ++depth);
        if (slowRuns == 1) {
            sim.advance(1000);  // ten of its own ticks fall due while it waits
            sim.yield();
        }
        --depth;
    });
    sim.advance(100);
    EXPECT_EQ(slowRuns, 1);
    EXPECT_EQ(deepest, 1) << "never re-entered";
    EXPECT_GE(fastRuns, 20) << "other timers run inside the wait";
    // The ten ticks that fell due meanwhile were dropped, not kept: the
    // timer goes on at its own pace, the next tick at 1200 ms.
    sim.advance(99);
    EXPECT_EQ(slowRuns, 1) << "the missed ticks are not made up";
    sim.advance(1);
    EXPECT_EQ(slowRuns, 2);
}

// Time passes with nothing running (a suspended machine): the ticks that
// fell due meanwhile come as one.
TEST(TimerTest, TicksMissedWhileNothingRanComeAsOne) {
    SimRuntime sim;
    Timer timer(sim, "t", 50, true);
    int ticks = 0;
    timer.setHandler([&] { ++ticks; });
    sim.passTime(1000);
    sim.advance(0);
    EXPECT_EQ(ticks, 1);
    sim.advance(49);
    EXPECT_EQ(ticks, 1);
    sim.advance(1);
    EXPECT_EQ(ticks, 2);
}

TEST(TimerTest, NothingRunsOnceTheProgramHasEnded) {
    SimRuntime sim;
    Timer a(sim, "a", 50, true);
    Timer b(sim, "b", 50, true);
    int bRuns = 0;
    a.setHandler([&] { sim.end(); });
    b.setHandler([&] { ++bRuns; });
    sim.advance(1000);
    EXPECT_TRUE(sim.ended());
    EXPECT_EQ(bRuns, 0) << "b was due together with a, after it";
    EXPECT_THROW(sim.yield(), ProgramEnded);
}

// A timer that sleeps asks for no ticks; woken, it counts its interval from
// then, or from the delay it is given for its first tick.
TEST(TimerTest, ADormantTimerSleepsAndWakesAfterTheDelayItIsGiven) {
    SimRuntime sim;
    Timer timer(sim, "t", 300, true);
    int ticks = 0;
    timer.setHandler([&] { ++ticks; });
    timer.setDormant(true);
    sim.advance(1000);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(sim.wakeUps(), 0);
    timer.wakeIn(100);
    sim.advance(99);
    EXPECT_EQ(ticks, 0);
    sim.advance(1);
    EXPECT_EQ(ticks, 1);
    sim.advance(300);
    EXPECT_EQ(ticks, 2) << "the interval holds after the first tick";
    timer.setDormant(true);
    sim.advance(1000);
    timer.setDormant(false);
    sim.advance(299);
    EXPECT_EQ(ticks, 2);
    sim.advance(1);
    EXPECT_EQ(ticks, 3);
}

// A beat, begun 400 ms into a second.
class SecondBeatTest : public ::testing::Test {
protected:
    SecondBeatTest() { sim.setClock(2026, 12, 10, 10, 0, 0, 400); }

    SimRuntime sim;
    SecondBeat beat{sim};
};

// Followers of the beat run as each second begins, in the order they
// joined, in one wake-up, and ask for no ticks of their own meanwhile.
TEST_F(SecondBeatTest, FiresItsFollowersTogetherAsEachSecondBegins) {
    Timer a(sim, "a", 50, true);
    Timer b(sim, "b", 150, true);
    std::vector<std::string> log;
    for (Timer* t : {&a, &b}) {
        t->setHandler([&, t] { log.push_back(t->name() + std::to_string(sim.nowMs() % 60'000)); });
    }
    beat.join(a);
    beat.join(b);
    sim.advance(2000);
    EXPECT_EQ(log, (std::vector<std::string>{"a1000", "b1000", "a2000", "b2000"}));
    EXPECT_EQ(sim.wakeUps(), 2);
    log.clear();
    beat.leave(b);
    sim.advance(700);
    EXPECT_EQ(log, (std::vector<std::string>{"b2550", "b2700", "b2850", "a3000", "b3000"}))
        << "b ticks at its own interval again, counted from its leaving";
}

// Asked to, or when the clock is set, the beat comes at once; after a step
// that moves the second's start, it keeps to the new one.
TEST_F(SecondBeatTest, BeatsAtOnceWhenAskedOrTheClockIsSetThenAtTheNewSeconds) {
    sim.setClockChangeHandler([&] { beat.beatNow(); });
    Timer a(sim, "a", 50, true);
    std::vector<std::int64_t> at;
    a.setHandler([&] { at.push_back(sim.nowMs() % 60'000); });
    beat.join(a);
    sim.advance(100);
    beat.beatNow();
    sim.advance(0);
    EXPECT_EQ(at, (std::vector<std::int64_t>{500}));
    sim.setClock(2026, 12, 10, 9, 59, 30, 700);  // back, and 200 ms later into the second
    sim.advance(300);
    EXPECT_EQ(at, (std::vector<std::int64_t>{500, 30'700, 31'000}));
}

// A follower held in a modal window is not fired again meanwhile; the
// others go on beating each second.
TEST_F(SecondBeatTest, AFollowerHeldInAModalWindowLetsTheOthersBeatOn) {
    Timer held(sim, "held", 50, true);
    Timer other(sim, "other", 50, true);
    Window dialog(sim, "dialog", 100, 100);
    int heldRuns = 0;
    int otherRuns = 0;
    held.setHandler([&] {
        if (++heldRuns == 1) sim.showModal(dialog, dialog);
    });
    other.setHandler([&] { ++otherRuns; });
    sim.setModalHandler([&](Window& w) {
        sim.advance(3000);
        w.unload();
    });
    beat.join(held);
    beat.join(other);
    dialog.load();
    sim.advance(1000);
    EXPECT_EQ(heldRuns, 1);
    EXPECT_EQ(otherRuns, 3) << "once in each beat while the modal window showed, and not twice in the last";
    sim.advance(1000);
    EXPECT_EQ(heldRuns, 2);
    EXPECT_EQ(otherRuns, 4);
}

}  // namespace
}  // namespace vclock
