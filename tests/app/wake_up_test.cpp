#include "tests/support/clock_fixture.h"

namespace vclock::testing {
namespace {

// How often the running clock wakes the program, counted on the simulated
// runtime over a minute: the tick every 150 ms while the face is in sight;
// the beat as each second begins, for the alarm check, and for the tick
// while the face is out of sight (the caption changes with the second);
// the butterfly's turns every 300 ms only while the pointer is over the exit
// control. Timers due at the same instant wake the program once.
TEST(WakeUpTest, TheRunningClockWakesOnlyWhenSomethingItShowsCanChange) {
    struct Row {
        const char* name;
        std::function<void(MainForm&, SimRuntime&)> set;
        int perMinute;
    };
    const std::vector<Row> rows = {
        // 400 ticks and 60 beats; every 3 s a beat falls on a tick.
        {"in sight", [](MainForm&, SimRuntime&) {}, 440},
        // The turns keep the beat from the load, on every other tick.
        {"in sight, the pointer on the exit control",
         [](MainForm& form, SimRuntime& sim) {
             const Rect exit = form.window().element("imgexit0").pixelRect();
             sim.moveMouse(form.window(), {exit.left + 10, exit.top + 10});
         },
         440},
        {"out of sight", [](MainForm& form, SimRuntime&) { form.window().setOnScreen(false); }, 60},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SimRuntime sim;
        sim.setClock(2026, 12, 10, 10, 15, 20, 0);
        MainForm form(sim, embeddedArtwork());
        form.start();
        row.set(form, sim);
        sim.advance(1000);
        const int before = sim.wakeUps();
        sim.advance(60'000);
        EXPECT_EQ(sim.wakeUps() - before, row.perMinute);
    }
}

}  // namespace
}  // namespace vclock::testing
