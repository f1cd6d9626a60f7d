#include "app/window/placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace vclock::testing {
namespace {

TEST(PlacementTest, OpensCentredInTheWorkAreaOfTheMonitorThatHoldsThePointer) {
    // A notice's size: 498 x 323 pixels with its frame.
    constexpr int kWidth = 498;
    constexpr int kHeight = 323;
    // Side by side, the left one with a panel below, the right one larger with a panel above and below.
    const std::vector<Monitor> two = {{{0, 0, 1024, 768}, {0, 0, 1024, 740}},
                                      {{1024, 0, 1280, 1024}, {1024, 30, 1280, 964}}};
    const Point onLeft{263, 208};     // (1024 - 498) / 2, (740 - 323) / 2
    const Point onRight{1415, 350};   // 1024 + (1280 - 498) / 2, 30 + (964 - 323) / 2
    struct Row {
        const char* what;
        std::vector<Monitor> monitors;
        Point pointer;
        int width = kWidth;
        int height = kHeight;
        Point expected;
    };
    const std::vector<Row> rows = {
        {"one monitor: centred in its work area", {two[0]}, {900, 700}, kWidth, kHeight, onLeft},
        {"pointer on the left monitor", two, {10, 10}, kWidth, kHeight, onLeft},
        {"pointer on the right monitor", two, {2000, 900}, kWidth, kHeight, onRight},
        {"pointer on the left monitor's last column", two, {1023, 300}, kWidth, kHeight, onLeft},
        {"pointer on the right monitor's first column", two, {1024, 300}, kWidth, kHeight, onRight},
        // Below the shorter left monitor lies no monitor: the nearest one holds it.
        {"pointer off every monitor, nearer the left one", two, {600, 900}, kWidth, kHeight, onLeft},
        {"pointer off every monitor, nearer the right one", two, {1000, 1020}, kWidth, kHeight, onRight},
        {"a monitor left of the primary one", {two[0], {{-1280, 0, 1280, 1024}, {-1280, 0, 1280, 1024}}},
         {-5, 5}, kWidth, kHeight, {-889, 350}},
        {"no work area known: the whole monitor", {{{0, 0, 1024, 768}, {}}}, {5, 5}, kWidth, kHeight,
         {263, 222}},
        {"wider and taller than the work area: its corner stays in it", two, {2000, 5}, 1400, 1000, {1024, 30}},
        {"no monitors known", {}, {300, 300}, kWidth, kHeight, {0, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(placeAtPointer(row.width, row.height, row.pointer, row.monitors), row.expected) << row.what;
    }
}

// Maximised, a window fills the work area whether or not it has a frame:
// the taskbar with the clock's caption stays in view. In its normal state
// it is centred there.
TEST(PlacementTest, AMaximisedWindowFillsTheWorkAreaAndANormalOneIsCentredInIt) {
    const Monitor panelled{{1024, 0, 1280, 1024}, {1024, 30, 1280, 964}};
    EXPECT_EQ(maximisedPlace(panelled), (Rect{1024, 30, 1280, 964}));
    EXPECT_EQ(normalPlace(774, 574, panelled), (Rect{1277, 225, 774, 574}));
    const Monitor unknownWorkArea{{0, 0, 1024, 768}, {}};
    EXPECT_EQ(maximisedPlace(unknownWorkArea), (Rect{0, 0, 1024, 768})) << "the whole monitor";
    EXPECT_EQ(normalPlace(1400, 1000, unknownWorkArea), (Rect{0, 0, 1400, 1000})) << "its corner stays in view";
}

}  // namespace
}  // namespace vclock::testing
