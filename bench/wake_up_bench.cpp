#include "bench/face_bench.h"

namespace vclock::bench {
namespace {

// The running clock, a simulated second per iteration with every timer as
// on screen: the wake-ups it causes (times the event loop leaves waiting)
// and the heap allocations it makes, per second. Argument 1: the window in
// sight; 0: out of sight (minimised). The exact counts are checked by
// tests/app/wake_up_test.cpp; these are the figures.
void BM_RunningSecond(benchmark::State& state) {
    SimRuntime sim;
    sim.setClock(2026, 12, 10, 10, 15, 20);
    PixelCountingView view;
    MainForm form(sim, embeddedArtwork());
    form.window().setView(&view);
    form.start();
    form.window().setOnScreen(state.range(0) != 0);
    sim.advance(60'000);  // every frame and a minute's smoke shown once
    const int wakeUpsBefore = sim.wakeUps();
    const std::int64_t allocationsBefore = allocationCount();
    const std::int64_t pixelsBefore = view.pixels;
    for (auto _ : state) sim.advance(1000);
    const auto perSecond = benchmark::Counter::kAvgIterations;
    state.counters["wakeups"] = benchmark::Counter(static_cast<double>(sim.wakeUps() - wakeUpsBefore), perSecond);
    state.counters["allocs"] = benchmark::Counter(static_cast<double>(allocationCount() - allocationsBefore), perSecond);
    state.counters["pixels"] = benchmark::Counter(static_cast<double>(view.pixels - pixelsBefore), perSecond);
}
BENCHMARK(BM_RunningSecond)->ArgName("in_sight")->Arg(1)->Arg(0);

}  // namespace
}  // namespace vclock::bench
