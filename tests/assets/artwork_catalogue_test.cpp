/*
 * Checks the pictures built into the program against a fixed catalogue. It compares each named
 * file's byte count and, for a bitmap, the depth byte in its header, then the decoded sizes of the
 * pictures and frame sets, and that the members of each set differ. It also checks that the hour
 * frames' shadow turns like a clock hand, and that icons keep their listed images with transparent
 * corners. The two butterfly frame files read from disk must decode to different icons.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "assets/artwork.h"
#include "assets/decode/ico_decoder.h"
#include "assets/pictures/embedded_pictures.h"

namespace vclock {
namespace {

struct CataloguedFile {
    std::string name;
    std::size_t bytes;
    int bitsPerPixel;  // of a bitmap; 0 for an icon
};

std::vector<CataloguedFile> catalogue() {
    std::vector<CataloguedFile> files{{"scene.bmp", 481080, 8},       {"exit_normal.bmp", 3414, 24},
                                      {"exit_pressed.bmp", 3414, 24}, {"window.ico", 1078, 0},
                                      {"window_large.ico", 14702, 0}, {"butterfly.ico", 10134, 0},
                                      {"emblem.ico", 2238, 0}};
    // Appends `count` members of one set, each named by memberFileName from the stem, its index
    // and the set's size, all 24-bit and of one byte count; "hour" adds 24 files of 47054 bytes.
    const auto set = [&](const std::string& stem, int count, std::size_t bytes) {
        for (int i = 0; i < count; ++i)
            files.push_back({embedded_pictures::memberFileName(stem, static_cast<std::size_t>(i),
                                                              static_cast<std::size_t>(count)),
                             bytes, 24});
    };
    set("hour", 24, 47054);
    set("smoke", 9, 954);
    set("door", 7, 37078);
    set("second", 6, 53910);
    return files;
}

TEST(ArtworkCatalogue, EveryFileHasItsCataloguedByteCountAndDepth) {
    for (const auto& f : catalogue()) {
        SCOPED_TRACE(f.name);
        const auto bytes = embedded_pictures::file(f.name);
        EXPECT_EQ(bytes.size(), f.bytes);
        // Byte 28 is the low byte of a bitmap's bits-per-pixel field: 14 bytes of file header plus
        // 14 into the info header. The size guard keeps the read inside the data when a lookup
        // comes back short or empty.
        if (f.bitsPerPixel > 0 && bytes.size() > 29) {
            EXPECT_EQ(bytes[28], f.bitsPerPixel);
        }
    }
    EXPECT_TRUE(embedded_pictures::file("buttfly01.ico").empty()) << "the butterfly frames stay files";
    EXPECT_TRUE(embedded_pictures::file("no such picture").empty());
}

void expectSize(const PictureHandle& p, int width, int height) {
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width, width);
    EXPECT_EQ(p->height, height);
}

TEST(ArtworkCatalogue, PicturesHaveTheirSizes) {
    const Artwork& a = embeddedArtwork();
    expectSize(a.scene, 800, 600);
    expectSize(a.exitNormal, 32, 35);
    expectSize(a.exitPressed, 32, 35);
    expectSize(a.closedDoor, 118, 104);
    for (const auto& p : a.hour) expectSize(p, 125, 125);
    for (const auto& p : a.smoke) expectSize(p, 11, 25);
    for (const auto& p : a.door) expectSize(p, 118, 104);
    for (const auto& p : a.second) expectSize(p, 67, 264);
}

template <std::size_t N>
void expectDistinct(const std::array<PictureHandle, N>& set) {
    // Compares every pair once, i before j, so the 24 hour frames take 276 comparisons; the
    // messages name the two indices that match.
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = i + 1; j < N; ++j) EXPECT_NE(set[i]->pixels, set[j]->pixels) << i << " and " << j;
}

TEST(ArtworkCatalogue, NoTwoMembersOfASetAreAlike) {
    const Artwork& a = embeddedArtwork();
    expectDistinct(a.hour);
    expectDistinct(a.smoke);
    expectDistinct(a.door);
    expectDistinct(a.second);
    EXPECT_NE(a.exitNormal->pixels, a.exitPressed->pixels);
}

// Sums the red, green and blue bytes and ignores alpha, so the result runs from 0 to 765.
int brightness(std::uint32_t argb) { return ((argb >> 16) & 0xff) + ((argb >> 8) & 0xff) + (argb & 0xff); }

// The shadow of frame i points i x 15 degrees clockwise from straight up:
// a spot on its path is darker than the same spot in the frame pointing the
// opposite way.
TEST(ArtworkCatalogue, HourShadowPointsLikeAClockHand) {
    const Artwork& a = embeddedArtwork();
    const double pi = 3.14159265358979323846;
    for (int i = 0; i < 24; ++i) {
        SCOPED_TRACE(i);
        const double angle = i * 15 * pi / 180;
        // A spot 35 pixels from the centre (62, 62) along frame i's direction; for i = 6 the angle
        // is 90 degrees, giving (97, 62), straight right.
        const int x = 62 + static_cast<int>(std::lround(35 * std::sin(angle)));
        const int y = 62 - static_cast<int>(std::lround(35 * std::cos(angle)));
        const Picture& here = *a.hour[static_cast<std::size_t>(i)];
        const Picture& opposite = *a.hour[static_cast<std::size_t>((i + 12) % 24)];
        // The spot must be less than half as bright here as in the frame opposite, which is 12
        // frames on, modulo 24.
        EXPECT_LT(brightness(here.at(x, y)) * 2, brightness(opposite.at(x, y)));
    }
}

struct ImageShape {
    int size;
    int bitsPerPixel;
};

void expectImages(const IconHandle& icon, const std::vector<ImageShape>& shapes) {
    ASSERT_TRUE(icon);
    ASSERT_EQ(icon->images.size(), shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        SCOPED_TRACE(i);
        const Picture& p = *icon->images[i].picture;
        EXPECT_EQ(p.width, shapes[i].size);
        EXPECT_EQ(p.height, shapes[i].size);
        EXPECT_EQ(icon->images[i].bitsPerPixel, shapes[i].bitsPerPixel);
        // Masked round the drawing: the corners show what lies beneath.
        const int last = p.width - 1;
        // Checks alpha only, in the top byte, at all four corners.
        for (auto [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) EXPECT_EQ(p.at(x, y) >> 24, 0u);
        int drawn = 0;
        for (std::uint32_t px : p.pixels) drawn += (px >> 24) == 255;
        // Counts only fully opaque pixels; a 32 x 32 image needs more than 204 of them.
        EXPECT_GT(drawn, p.width * p.height / 5);
    }
}

TEST(ArtworkCatalogue, IconsHaveTheirImagesAndMasks) {
    const Artwork& a = embeddedArtwork();
    expectImages(a.windowIcon, {{32, 4}, {16, 4}, {128, 4}, {64, 4}, {48, 4}});
    expectImages(a.butterfly, {{48, 8}, {32, 8}, {16, 8}, {16, 4}, {32, 4}, {48, 4}});
    expectImages(a.emblem, {{32, 8}});
}

std::vector<std::uint8_t> readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    // A file that fails to open yields no bytes, which the decoder refuses, so the assert below
    // fails rather than the read.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ArtworkCatalogue, ButterflyFramesBesideTheProgramAreTwoDifferentIcons) {
    const auto raised = decodeIco(readFile(VCLOCK_BUTTERFLY_RAISED));
    const auto lowered = decodeIco(readFile(VCLOCK_BUTTERFLY_LOWERED));
    ASSERT_TRUE(raised && lowered);
    // Each icon's image for size 32 must exist, be 32 wide and differ from the other frame's, with
    // a transparent top-left corner.
    const Icon::Image* a = raised->best(32);
    const Icon::Image* b = lowered->best(32);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->picture->width, 32);
    EXPECT_NE(a->picture->pixels, b->picture->pixels);
    EXPECT_EQ(a->picture->at(0, 0) >> 24, 0u);
}

}  // namespace
}  // namespace vclock
