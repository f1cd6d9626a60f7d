#include <cstdint>
#include <vector>

#include "app/pointer/butterfly_pointer.h"
#include "tests/decode/picture_files.h"
#include "tests/support/clock_fixture.h"

namespace vclock::testing {
namespace {

// A one-colour 32 x 32 icon file, its colour telling the wing frames apart.
Bytes wingsFile(std::uint32_t rgb) {
    PictureSpec image{32, 32, 24, {}, std::vector<std::uint32_t>(32 * 32, rgb), {}};
    return writeIco({image});
}

constexpr std::uint32_t kWingsUp = 0x2060c0;    // buttfly01.ico
constexpr std::uint32_t kWingsDown = 0xc06020;  // buttfly00.ico

class ButterflyPointerTest : public ClockFixture {
protected:
    // The pointer rests on the exit control, where the butterfly shows.
    ButterflyPointerTest() {
        sim.setProgramFile("buttfly01.ico", wingsFile(kWingsUp));
        sim.setProgramFile("buttfly00.ico", wingsFile(kWingsDown));
        form.start();
        pointAtExit();
    }

    void pointAtExit() { sim.moveMouse(form.window(), centreOf("imgexit0")); }
    void pointAway() { sim.moveMouse(form.window(), {760, 40}); }  // the bare scene

    // The colour of the exit control's pointer icon, 0 for the layout's own.
    std::uint32_t wings() {
        const IconHandle& icon = element("imgexit0").mouseIcon();
        if (icon == embeddedArtwork().butterfly) return 0;
        return icon->best(32)->picture->at(0, 0) & 0xffffff;
    }
    void runButterfly(int turns) { sim.advance(300LL * turns); }
};

TEST_F(ButterflyPointerTest, ShowsTheLayoutsIconUntilTheFirstTurnThenAlternatesBeginningWithWingsUp) {
    sim.advance(299);
    EXPECT_EQ(wings(), 0u);
    EXPECT_EQ(form.butterfly().buttflyphase(), 0);
    std::vector<std::uint32_t> seen;
    sim.advance(1);
    seen.push_back(wings());
    for (int turn = 0; turn < 3; ++turn) {
        runButterfly(1);
        seen.push_back(wings());
    }
    EXPECT_EQ(seen, (std::vector<std::uint32_t>{kWingsUp, kWingsDown, kWingsUp, kWingsDown}));
    EXPECT_EQ(form.butterfly().buttflyphase(), 0);
}

TEST_F(ButterflyPointerTest, ReadsTheFileAfreshOnEveryTurn) {
    runButterfly(2);
    const int reads = sim.fileReads();
    sim.setProgramFile("buttfly01.ico", wingsFile(0x00ff00));
    runButterfly(1);
    EXPECT_EQ(sim.fileReads(), reads + 1);
    EXPECT_EQ(wings(), 0x00ff00u);
}

TEST_F(ButterflyPointerTest, AFileThatIsMissingOrNotAnIconLeavesThePreviousIconAndTheClockRunning) {
    const Bytes good = wingsFile(kWingsUp);
    Bytes noImages = good;
    put16(noImages, ico::kCount, 0);
    Bytes offsetOutside = good;
    put32(offsetOutside, ico::kEntries + ico::kEntryOffset, 0xfffffff0u);
    Bytes sizeHuge = good;
    put32(sizeHuge, ico::kEntries + ico::kEntrySize, 0x7fffffffu);
    struct Case {
        const char* name;
        std::optional<Bytes> file;  // buttfly00.ico; nothing: missing
    };
    const std::vector<Case> cases = {
        {"missing", std::nullopt},
        {"empty", Bytes{}},
        {"cut inside the directory", Bytes(good.begin(), good.begin() + 10)},
        {"cut inside the image", Bytes(good.begin(), good.end() - 100)},
        {"no images", noImages},
        {"image offset outside the file", offsetOutside},
        {"image size past the end", sizeHuge},
        {"a bitmap, not an icon", writeBmp({4, 4, 24, {}, std::vector<std::uint32_t>(16, 0xffffff), {}})},
        {"text", Bytes{'h', 'e', 'l', 'l', 'o'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.file) {
            sim.setProgramFile("buttfly00.ico", *c.file);
        } else {
            sim.removeProgramFile("buttfly00.ico");
        }
        ASSERT_EQ(form.butterfly().buttflyphase(), 0);
        runButterfly(1);
        ASSERT_EQ(wings(), kWingsUp);
        const int leaf = form.tick().secondframe();
        runButterfly(1);  // the broken file's turn
        EXPECT_EQ(wings(), kWingsUp);
        EXPECT_EQ(form.butterfly().buttflyphase(), 0) << "the phase turns on all the same";
        EXPECT_NE(form.tick().secondframe(), leaf) << "the clock goes on";
    }
}

// Nobody sees the butterfly unless the pointer is over the exit control: only
// then are its files read. It comes back on the beat it kept from the load.
TEST_F(ButterflyPointerTest, ReadsTheFilesOnlyWhileThePointerIsOverTheExitControl) {
    pointAway();
    sim.advance(3000);
    EXPECT_EQ(sim.fileReads(), 0);
    EXPECT_TRUE(form.timer("tmbuttfly").dormant()) << "its timer does not wake the program";
    sim.advance(150);  // 3150 ms from the load: the tenth turn is in force
    pointAtExit();
    EXPECT_EQ(sim.fileReads(), 1) << "the turn in force shows at once";
    EXPECT_EQ(wings(), kWingsDown);
    sim.advance(149);
    EXPECT_EQ(sim.fileReads(), 1);
    sim.advance(1);  // 3300 ms: the eleventh turn, on the beat from the load
    EXPECT_EQ(sim.fileReads(), 2);
    EXPECT_EQ(wings(), kWingsUp);
    pointAway();
    sim.advance(3000);
    EXPECT_EQ(sim.fileReads(), 2);
    EXPECT_EQ(wings(), kWingsUp) << "the icon stays as it was";
}

// Whenever the pointer comes, it shows what the butterfly would show had it
// flapped all along: the layout's own icon before the first turn, then the
// file of the turn in force.
TEST_F(ButterflyPointerTest, ThePointerComingShowsThePictureOfTheTurnInForceAtOnce) {
    struct Row {
        const char* name;
        std::int64_t comesAtMs;  // from the load
        std::uint32_t shows;
        std::uint32_t nextTurnShows;
    };
    const std::vector<Row> rows = {
        {"before the first turn", 299, 0, kWingsUp},
        {"at the first turn", 300, kWingsUp, kWingsDown},
        {"in the second turn", 750, kWingsDown, kWingsUp},
        {"in the third turn", 1001, kWingsUp, kWingsDown},
        {"a minute on, an even turn", 60'100, kWingsDown, kWingsUp},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SimRuntime rt;
        rt.setProgramFile("buttfly01.ico", wingsFile(kWingsUp));
        rt.setProgramFile("buttfly00.ico", wingsFile(kWingsDown));
        MainForm clock(rt, embeddedArtwork());
        clock.start();
        const auto shown = [&] {
            const IconHandle& icon = clock.window().element("imgexit0").mouseIcon();
            return icon == embeddedArtwork().butterfly ? 0u : icon->best(32)->picture->at(0, 0) & 0xffffff;
        };
        rt.advance(row.comesAtMs);
        const Rect exit = clock.window().element("imgexit0").pixelRect();
        rt.moveMouse(clock.window(), {exit.left + 10, exit.top + 10});
        EXPECT_EQ(shown(), row.shows);
        rt.advance(300 - row.comesAtMs % 300);
        EXPECT_EQ(shown(), row.nextTurnShows);
    }
}

TEST_F(ButterflyPointerTest, ThePointerShowsOnlyOverTheExitControlsAreaAndNotWhilePressed) {
    runButterfly(1);
    const Rect area = element("imgexit0").visibleRect();
    EXPECT_EQ(element("imgexit0").width(), 2500);
    EXPECT_EQ(element("imgexit0").height(), 3000);
    const Icon* icon = element("imgexit0").mouseIcon().get();
    EXPECT_EQ(form.window().pointerAt({area.left + 5, area.top + 5}), icon);
    EXPECT_EQ(form.window().pointerAt({area.right() - 1, area.bottom() - 1}), icon);
    EXPECT_EQ(form.window().pointerAt({area.right() + 1, area.top + 5}), nullptr);
    EXPECT_EQ(form.window().pointerAt({area.left + 5, area.bottom() + 1}), nullptr);
    sim.press(form.window(), {area.left + 5, area.top + 5});
    runButterfly(1);
    EXPECT_EQ(form.window().pointerAt({area.left + 5, area.top + 5}), nullptr) << "the arrow once pressed";
}

}  // namespace
}  // namespace vclock::testing
