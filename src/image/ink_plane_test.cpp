/*
 * Tests the ink rules and InkPlane by drawing small pictures as text, one character a pixel, and
 * comparing the resulting bitmap as text too. A legend turns characters into RGBA rows, inkOf runs
 * them through one InkPlane from setThreshold to finish, and drawn turns the stored bits back into
 * rows of 'x' and '.'. The InkRules tests check the free functions at their boundary values. The
 * InkPlane tests check which class of pixels becomes ink, and the report text, colour count and
 * levels that go with it.
 */
#include "image/ink_plane.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using Colour = std::array<uint8_t, 4>;

// Rows of a picture drawn as text, one character a pixel, through a legend.
std::vector<std::vector<uint8_t>> rgbaRows(const std::vector<std::string>& art, const std::map<char, Colour>& legend) {
    std::vector<std::vector<uint8_t>> rows;
    for (const std::string& line : art) {
        std::vector<uint8_t> row;
        // at() throws for a character the legend lacks, so a slip in the art fails the test
        // instead of passing as some colour.
        for (char c : line) row.insert(row.end(), legend.at(c).begin(), legend.at(c).end());
        rows.push_back(row);
    }
    return rows;
}

ImageInk inkOf(const std::vector<std::string>& art, const std::map<char, Colour>& legend, bool invert = false,
               int threshold = 50) {
    InkPlane plane;
    // Must come before the first addRow: each row is split at the threshold as it arrives. start
    // leaves the threshold alone.
    plane.setThreshold(threshold);
    // The first line sets the width, and addRow reads that many pixels from each row, so the art
    // needs at least one line and no later line may be shorter.
    plane.start(static_cast<int64_t>(art[0].size()), static_cast<int64_t>(art.size()));
    for (const auto& row : rgbaRows(art, legend)) plane.addRow(row.data());
    ImageInk out;
    plane.finish(invert, out);
    return out;
}

// The stored rows as text again, top row first, 'x' for ink, over the whole
// stride (so that set bits past the width show).
std::vector<std::string> drawn(const ImageInk& ink) {
    std::vector<std::string> art;
    // addRow stores the top row last, at height - 1, so counting down gives the picture from the
    // top.
    for (int32_t s = ink.bitmap.height - 1; s >= 0; --s) {
        std::string line;
        for (int32_t x = 0; x < ink.bitmap.rowStride * 8; ++x)
            line += (ink.bitmap.storedRow(s)[x / 8] >> (7 - x % 8) & 1) ? 'x' : '.';
        art.push_back(line);
    }
    return art;
}

// Fills one 32-bit row, the stride of a picture 1 to 32 pixels wide. A longer string would make
// the unsigned subtraction wrap round.
std::string padded(const std::string& s) { return s + std::string(32 - s.size(), '.'); }

// Magenta counts as dark: 2126 x 255 + 722 x 255 = 726,240, under the 1,275,000 that is half the
// scale.
const Colour kWhite = {255, 255, 255, 255}, kMagenta = {255, 0, 255, 255}, kBlack = {0, 0, 0, 255};
const Colour kClear = {0, 0, 0, 0};

TEST(InkRules, LuminanceIsRec709AtHalfOfTheStoredValues) {
    struct Case { uint8_t r, g, b; bool dark; };
    // The limit is 25,500 x 50 = 1,275,000. Grey 127 gives 1,270,000 and 128 gives 1,280,000; (13,
    // 163, 113) lands on the limit itself and is light, because the comparison is strict.
    const Case cases[] = {
        {127, 127, 127, true},  {128, 128, 128, false},
        {13, 163, 112, true},   {13, 163, 113, false},  // 127.43 and exactly 127.5
        {255, 0, 255, true},    {0, 178, 0, true},      {0, 179, 0, false},
        {0, 0, 255, true},      {255, 255, 0, false},   {255, 0, 0, true},
    };
    for (const Case& c : cases) EXPECT_EQ(isDark(c.r, c.g, c.b), c.dark) << +c.r << "," << +c.g << "," << +c.b;
}

TEST(InkRules, AtLeastHalfOpaqueIsDrawn) {
    EXPECT_FALSE(isOpaque(0));
    // Alpha 127 is a transparency of 1,280,000, just over the limit; alpha 128 gives 1,270,000,
    // just under.
    EXPECT_FALSE(isOpaque(127));
    EXPECT_TRUE(isOpaque(128));
    EXPECT_TRUE(isOpaque(255));
}

TEST(InkRules, TheOneBitStoreMustFitTheLimit) {
    struct Case { int64_t width, height; uint64_t limit; bool fits; };
    // Either limit alone can refuse. The 1 x 0x7FFFFFFF sheet fails on its store, as each
    // one-pixel row still takes 4 bytes; 65536 x 65536 fails on its pixels alone. A negative size
    // is refused before the cast to unsigned.
    const Case cases[] = {
        {32, 1, 4, true},
        {33, 1, 4, false},  // two words a row
        {33, 1, 8, true},
        {11, 7, 28, true},
        {11, 7, 27, false},
        {65536, 65535, (uint64_t{1} << 32) - 1, true},
        {65536, 65536, (uint64_t{1} << 32) - 1, false},  // 2^32 pixels, a store of 2^29
        {100000, 100000, (uint64_t{1} << 32) - 1, false},  // a store of 1.25e9 fits; 1e10 pixels do not
        {200000, 200000, (uint64_t{1} << 32) - 1, false},
        {1, 0x7FFFFFFF, (uint64_t{1} << 32) - 1, false},
        {0x7FFFFFFF, 1, ~uint64_t{0} >> 1, true},
        {0x7FFFFFFF, 0x7FFFFFFF, ~uint64_t{0} >> 1, false},  // no overflow: 2^62 pixels
        {-32, 1, 1000, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(storeFits(c.width, c.height, c.limit), c.fits) << c.width << " x " << c.height << " in " << c.limit;
}

TEST(InkRules, ComplementKeepsTheBitsPastTheWidthClear) {
    // Width 11 is one whole byte and three bits. 0x80 complements to 0x7F, and the mask 0xE0
    // leaves 0x60.
    uint8_t row[4] = {0x70, 0x80, 0x00, 0x00};
    complementRow(row, 11, 4);
    EXPECT_EQ(std::vector<uint8_t>(row, row + 4), (std::vector<uint8_t>{0x8F, 0x60, 0x00, 0x00}));
    // Bits already set past the width are cleared, not flipped: the mask handles the second byte
    // and the last loop the other two.
    uint8_t stray[4] = {0x00, 0xFF, 0xFF, 0xFF};
    complementRow(stray, 11, 4);
    EXPECT_EQ(std::vector<uint8_t>(stray, stray + 4), (std::vector<uint8_t>{0xFF, 0x00, 0x00, 0x00}));
    uint8_t whole[4] = {0x0F, 0xF0, 0x00, 0xFF};
    complementRow(whole, 32, 4);
    EXPECT_EQ(std::vector<uint8_t>(whole, whole + 4), (std::vector<uint8_t>{0xF0, 0x0F, 0xFF, 0x00}));
}

TEST(InkPlane, TheMinorityByLuminanceIsInk) {
    const std::map<char, Colour> legend = {{'w', kWhite}, {'m', kMagenta}};
    // Magenta covers 12 of the 15 pixels, so the 3 white ones are ink and finish complements the
    // plane, which holds the dark pixels.
    const ImageInk ink = inkOf({"mmwmm", "mwmwm", "mmmmm"}, legend);
    EXPECT_EQ(drawn(ink), (std::vector<std::string>{padded("..x.."), padded(".x.x."), padded(".....")}));
    EXPECT_EQ(ink.width, 5);
    EXPECT_EQ(ink.height, 3);
    EXPECT_EQ(ink.bitmap.rowStride, 4);
    EXPECT_FALSE(ink.byAlpha);
    EXPECT_FALSE(ink.darkIsInk);
    EXPECT_EQ(ink.colourCount, 2u);
    EXPECT_EQ(ink.colours, "2 colours; dark (luminance < 50 %) taken as paper, light as ink");

    const ImageInk dark = inkOf({"wwmww", "wmwmw", "wwwww"}, legend);
    EXPECT_EQ(drawn(dark), drawn(ink));
    EXPECT_TRUE(dark.darkIsInk);
    EXPECT_EQ(dark.colours, "2 colours; light (luminance >= 50 %) taken as paper, dark as ink");
}

TEST(InkPlane, ATieMakesTheDarkPixelsInkAndInvertTakesTheOther) {
    const std::map<char, Colour> legend = {{'w', kWhite}, {'b', kBlack}};
    // Two dark against two light: dark <= pixels - dark holds on equality.
    const ImageInk tie = inkOf({"bw", "wb"}, legend);
    EXPECT_EQ(drawn(tie), (std::vector<std::string>{padded("x."), padded(".x")}));
    EXPECT_TRUE(tie.darkIsInk);

    const ImageInk inverted = inkOf({"bw", "wb"}, legend, true);
    EXPECT_EQ(drawn(inverted), (std::vector<std::string>{padded(".x"), padded("x.")}));
    EXPECT_FALSE(inverted.darkIsInk);
    EXPECT_EQ(inverted.colours, "2 colours; dark (luminance < 50 %) taken as paper, light as ink");
}

TEST(InkPlane, WithTransparencyTheOpaquePixelsAreInkWhateverTheirColour) {
    // Black ink on transparent black: by luminance all would be paper. The
    // first rows are fully opaque, so they are ink throughout.
    const std::map<char, Colour> legend = {
        {'b', kBlack}, {'.', kClear}, {'h', {0, 0, 0, 128}}, {'l', {255, 255, 255, 127}}};
    // The clear pixels in the third row switch the plane to transparency, and addRow then rewrites
    // the two rows already stored. In that row 'h' is just opaque enough to be ink and 'l' just
    // misses.
    const std::vector<std::string> art = {"bbbbbbbbbbb", "bbbbbbbbbbb", "..b.h.l..b."};
    // Ink is 25 of 33 pixels here: the minority rule does not apply once transparency decides.
    const ImageInk ink = inkOf(art, legend);
    EXPECT_EQ(drawn(ink), (std::vector<std::string>{padded("xxxxxxxxxxx"), padded("xxxxxxxxxxx"),
                                                     padded("..x.x....x.")}));
    EXPECT_TRUE(ink.byAlpha);
    EXPECT_EQ(ink.colours, "4 colours with transparency; opaque (alpha >= 50 %) taken as ink, transparent as paper");

    const ImageInk inverted = inkOf(art, legend, true);
    EXPECT_EQ(drawn(inverted), (std::vector<std::string>{padded("..........."), padded("..........."),
                                                          padded("xx.x.xxxx.x")}));
    EXPECT_EQ(inverted.colours,
              "4 colours with transparency; transparent (alpha < 50 %) taken as ink, opaque as paper");
}

TEST(InkPlane, ColoursAreCountedUpToTheCap) {
    EXPECT_EQ(inkOf({"www", "www"}, {{'w', kWhite}}).colours,
              "1 colour; light (luminance >= 50 %) taken as paper, dark as ink");

    // A gradient of 64 x 65 distinct colours.
    InkPlane plane;
    // 64 x 65 is 4160 colours, and counting stops at the 4097th, the first pixel of the last row.
    plane.start(64, 65);
    for (int y = 0; y < 65; ++y) {
        std::vector<uint8_t> row;
        for (int x = 0; x < 64; ++x) row.insert(row.end(), {static_cast<uint8_t>(x), static_cast<uint8_t>(y), 0, 255});
        plane.addRow(row.data());
    }
    ImageInk out;
    plane.finish(false, out);
    EXPECT_EQ(out.colourCount, kColourCountCap + 1);
    EXPECT_EQ(out.colours.substr(0, 24), "more than 4096 colours; ");
    EXPECT_EQ(colourCountText(4096), "4096 colours");
}

// Grey 179 has a luminance of 70.2 %: paper at 50 and 70, ink from 71. With
// transparency, alpha 64 is 74.9 % transparent: ink from 75. The colour text
// names the threshold (for alpha, its opacity: 100 - 75).
TEST(InkPlane, TheThresholdDecidesInk) {
    const std::map<char, Colour> legend = {{'w', kWhite}, {'b', kBlack}, {'g', {179, 179, 179, 255}}};
    const std::vector<std::string> art = {"wwwwww", "wbwgww", "wwwwww"};
    struct Case {
        int threshold;
        const char* row;
    };
    // Grey 179 has the value 1,790,000; the limit is 1,785,000 at 70 and 1,810,500 at 71. The
    // white rows keep light in the majority, so dark stays the ink.
    for (const Case& c : {Case{50, ".x...."}, Case{70, ".x...."}, Case{71, ".x.x.."}}) {
        const ImageInk ink = inkOf(art, legend, false, c.threshold);
        EXPECT_EQ(drawn(ink)[1], padded(c.row)) << c.threshold;
        EXPECT_EQ(ink.colours, "3 colours; light (luminance >= " + std::to_string(c.threshold) +
                                   " %) taken as paper, dark as ink");
    }
    const std::map<char, Colour> faint = {{'.', kClear}, {'b', kBlack}, {'f', {0, 0, 0, 64}}};
    // Alpha 64 has the value 1,910,000, between the limits 1,887,000 at 74 and 1,912,500 at 75.
    for (const Case& c : {Case{74, ".x...."}, Case{75, ".x.x.."}}) {
        const ImageInk ink = inkOf({"......", ".b.f..", "......"}, faint, false, c.threshold);
        EXPECT_EQ(drawn(ink)[1], padded(c.row)) << c.threshold;
        EXPECT_EQ(ink.colours, "3 colours with transparency; opaque (alpha >= " +
                                   std::to_string(100 - c.threshold) +
                                   " %) taken as ink, transparent as paper");
    }
}

// Each pixel's level is kept, top row first, when the paper holds faint
// ink: grey 179 is level 179, a quarter of the way from white to 127.5 or
// more. Without faint ink nothing is kept.
TEST(InkPlane, LevelsAreKeptWhenThePaperHoldsFaintInk) {
    const std::map<char, Colour> legend = {{'w', kWhite}, {'b', kBlack}, {'g', {179, 179, 179, 255}}};
    const ImageInk ink = inkOf({"wwwwww", "wbwgww", "wwwwww"}, legend);
    EXPECT_EQ(ink.shades.paperShades, 1u);
    EXPECT_EQ(ink.shades.inkPixels, 1u);
    // White holds 16 of the 17 paper pixels and is the main colour. The gap from 255 to 127.5 has
    // a quarter of about 31.9, so levels up to 223 are faint.
    EXPECT_TRUE(ink.shades.faint(179));
    ASSERT_EQ(ink.levels.size(), 18u);
    // Levels have no row padding, so row 1 starts at index 6, the width.
    EXPECT_EQ(ink.levels[6 + 1], 0);
    EXPECT_EQ(ink.levels[6 + 3], 179);
    EXPECT_EQ(ink.levels[0], 255);
    EXPECT_TRUE(inkOf({"wwww", "wbww"}, legend).levels.empty());
}

}  // namespace
