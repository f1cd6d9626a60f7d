#include "app/runtime/yield_pacer.h"

#include <gtest/gtest.h>

#include <vector>

namespace vclock {
namespace {

using std::chrono::microseconds;
using Clock = YieldPacer::SteadyClock;

// Yields at these moments (microseconds after the first); which of them ran
// a pass over the platform's events.
std::vector<int> passesAt(const std::vector<int>& yieldsUs) {
    YieldPacer pacer;
    const Clock::time_point start{std::chrono::hours(1)};
    std::vector<int> passes;
    for (const int us : yieldsUs) {
        if (pacer.passDue(start + microseconds(us))) passes.push_back(us);
    }
    return passes;
}

// The quiet time counts from the last pass, not from the last yield: yields
// closer together than it still run a pass once it has gone by.
TEST(YieldPacerTest, RunsAPassAtMostOncePerQuietTimeCountedFromTheLastPass) {
    const int quiet = static_cast<int>(std::chrono::duration_cast<microseconds>(YieldPacer::kQuiet).count());
    ASSERT_EQ(quiet, 2000);
    struct Row {
        const char* name;
        std::vector<int> yields;
        std::vector<int> passes;
    };
    const std::vector<Row> rows = {
        {"the first yield always runs one", {0}, {0}},
        {"yields far apart each run one", {0, 50000, 100000}, {0, 50000, 100000}},
        {"just inside the quiet time: none", {0, quiet - 1}, {0}},
        {"at the quiet time: one", {0, quiet}, {0, quiet}},
        {"a tick's burst: one per quiet time, not one per yield",
         {0, 500, 1000, 1500, 1999, 2000, 2500, 3999, 4000, 4001},
         {0, 2000, 4000}},
        {"skipped yields do not push the next pass back", {0, 1900, 3800, 4100}, {0, 3800}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(passesAt(row.yields), row.passes);
    }
}

}  // namespace
}  // namespace vclock
