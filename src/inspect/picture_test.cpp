// The picture, read back with libpng: pixels worked out from the plan of the
// sheet of twelve 3 x 3 cells.
#include "inspect/picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include "sheet_art.h"
#include "small_sheets.h"
#include "temp_dir.h"

namespace {

TEST(Picture, ScaleKeepsTheLongerSideWithin4000) {
    struct Case {
        int64_t width, height;
        int scale;
    };
    const Case cases[] = {
        {32, 12, 125}, {64, 12, 62},  {12, 64, 62}, {32, 1000, 4},
        {4000, 1, 1},  {1, 8000, 1}, {4001, 4001, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pictureScale(c.width, c.height), c.scale) << c.width << " x " << c.height;
}

struct Rgb {
    unsigned r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

void PrintTo(const Rgb& c, std::ostream* os) { *os << "rgb(" << c.r << "," << c.g << "," << c.b << ")"; }

const Rgb kPaper{255, 255, 255}, kInk{0, 0, 0}, kShade{200, 200, 200}, kOutline{40, 110, 230},
    kRed{230, 0, 0};

struct Picture {
    unsigned width = 0, height = 0;
    std::vector<uint8_t> rgb;
    Rgb at(unsigned x, unsigned y) const {
        const size_t i = (size_t{y} * width + x) * 3;
        return {rgb[i], rgb[i + 1], rgb[i + 2]};
    }
};

Picture readPicture(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    Picture p;
    if (!png_image_begin_read_from_file(&image, path.c_str())) {
        ADD_FAILURE() << "cannot read " << path;
        return p;
    }
    image.format = PNG_FORMAT_RGB;
    p.rgb.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, p.rgb.data(), 0, nullptr)) {
        ADD_FAILURE() << "cannot decode " << path;
        return p;
    }
    p.width = image.width;
    p.height = image.height;
    return p;
}

CommandGrid threeByThreeGrid(int32_t numRows) {
    CommandGrid grid;
    grid.charWidth = grid.charHeight = 3;
    grid.rasterX = 8;
    grid.rasterY = 4;
    grid.numRows = numRows;
    grid.numColumns = 4;
    return grid;
}

AxisGrid axis(int64_t start, int64_t size, int64_t pitch, int64_t count) {
    AxisGrid g;
    g.found = true;
    g.start = start, g.size = size, g.pitch = pitch, g.count = count;
    return g;
}

// The windows of the twelve 3 x 3 cells at a pitch of 8 x 4 from (1, 1).
WindowPlan threeByThreePlan(const FontSheet& sheet, int32_t numRows) {
    return planWindows(sheet, threeByThreeGrid(numRows), 1, 1, axis(1, 3, 4, 3), axis(1, 3, 8, 4));
}

// The picture of the sheet, written and read back.
Picture drawn(const FontSheet& sheet, const WindowPlan& plan) {
    TempDir dir;
    EXPECT_TRUE(writePicture(dir.file("grid.png"), sheet, plan));
    return readPicture(dir.file("grid.png"));
}

// With -nR 3 the last glyph row stops at its blank cell J (column 1): I is
// written; J, K and L are not, so they get neither outline nor shade, and
// K's and L's ink is red. 32 x 12 pixels at 125 times: 4000 x 1500.
TEST(Picture, OutlinesTheWrittenWindowsOnly) {
    const FontSheet sheet = sheetFromArt(threeByThreeSheet(), 32);
    const WindowPlan plan = threeByThreePlan(sheet, 3);
    ASSERT_TRUE(plan.lastRowStops);
    const Picture p = drawn(sheet, plan);
    ASSERT_EQ(p.width, 4000u);
    ASSERT_EQ(p.height, 1500u);
    const unsigned s = 125;
    // A's window, x 1-3 and y 1-3: outlined just outside, at x 124 and 500,
    // y 124 and 500; the blank sheet row 4 below it stays paper.
    EXPECT_EQ(p.at(2 * s, 1 * s - 1), kOutline);
    EXPECT_EQ(p.at(2 * s, 4 * s), kOutline);
    EXPECT_EQ(p.at(2 * s, 4 * s + 1), kPaper);
    EXPECT_EQ(p.at(2 * s, 4 * s - 1), kPaper);  // A's middle column, bottom line: blank
    EXPECT_EQ(p.at(1 * s - 1, 2 * s), kOutline);
    EXPECT_EQ(p.at(4 * s, 2 * s), kOutline);
    EXPECT_EQ(p.at(1 * s, 1 * s), kInk);  // A's top-left pixel
    EXPECT_EQ(p.at(25 * s + 60, 6 * s + 60), kShade);  // H, written blank
    // I (glyph row 2, column 0) is written; left of J, K and L nothing is.
    EXPECT_EQ(p.at(1 * s - 1, 10 * s), kOutline);
    EXPECT_EQ(p.at(9 * s - 1, 10 * s), kPaper);
    EXPECT_EQ(p.at(17 * s - 1, 10 * s), kPaper);
    EXPECT_EQ(p.at(25 * s - 1, 10 * s), kPaper);
    EXPECT_EQ(p.at(10 * s + 60, 10 * s + 60), kPaper);  // inside J: not shaded
    EXPECT_EQ(p.at(19 * s + 60, 9 * s + 60), kRed);     // K's top-right pixel
}

// A tall sheet is scaled by its height: 32 x 200 pixels at 20 times.
TEST(Picture, TallSheetIsScaledByItsHeight) {
    std::vector<std::string> art(200);
    place(art, 1, 1, "xxx/x.x/xxx");
    const FontSheet sheet = sheetFromArt(art, 32);
    CommandGrid grid = threeByThreeGrid(1);
    grid.numColumns = 1;
    const Picture p =
        drawn(sheet, planWindows(sheet, grid, 1, 1, axis(1, 3, 4, 1), axis(1, 3, 8, 1)));
    EXPECT_EQ(p.width, 640u);
    EXPECT_EQ(p.height, 4000u);
}

// A sheet of 2048 x 1024 pixels with the twelve cells at its top left, and
// marks elsewhere. Ink and windows fill x 1-27, y 1-11; the margin is 16.
TEST(Picture, HugeMostlyBlankSheetIsCroppedToItsInkAndWindows) {
    struct Case {
        const char* what;
        int32_t width, height;
        std::vector<std::pair<size_t, size_t>> marks;
        PictureArea area;
    };
    const Case cases[] = {
        {"small sheet, drawn whole", 32, 12, {}, {0, 0, 32, 12, false}},
        {"huge sheet", 2048, 1024, {}, {0, 0, 44, 28, true}},
        // The box x 0-216, y 0-116 is far below a quarter of the sheet.
        {"a mark at (200, 100)", 2048, 1024, {{200, 100}}, {0, 0, 217, 117, true}},
        // x 0-1016, y 0-516: 1017 x 517 = 525,789 pixels, more than a
        // quarter of 2,097,152.
        {"a mark at (1000, 500)", 2048, 1024, {{1000, 500}}, {0, 0, 2048, 1024, false}},
        // A mark far right and low: x 1-1900 plus the margin, y 1-1000.
        {"a mark at (1900, 1000)", 2048, 1024, {{1900, 1000}}, {0, 0, 2048, 1024, false}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> art = threeByThreeSheet();
        art.resize(static_cast<size_t>(c.height));
        for (auto [x, y] : c.marks) place(art, x, y, "x");
        const FontSheet sheet = sheetFromArt(art, c.width);
        const PictureArea area = pictureArea(sheet, threeByThreePlan(sheet, 4));
        EXPECT_EQ(area.left, c.area.left) << c.what;
        EXPECT_EQ(area.top, c.area.top) << c.what;
        EXPECT_EQ(area.width, c.area.width) << c.what;
        EXPECT_EQ(area.height, c.area.height) << c.what;
        EXPECT_EQ(area.cropped, c.area.cropped) << c.what;
    }
}

// The cropped picture of a sheet of 2048 x 1024: 44 x 28 pixels at 90
// times. A's top-left pixel (1, 1) is ink; its window is outlined at 89;
// the last column and row of the area are paper.
TEST(Picture, CroppedPictureDrawsOnlyItsArea) {
    std::vector<std::string> art = threeByThreeSheet();
    art.resize(1024);
    const FontSheet sheet = sheetFromArt(art, 2048);
    const Picture p = drawn(sheet, threeByThreePlan(sheet, 4));
    ASSERT_EQ(p.width, 3960u);
    ASSERT_EQ(p.height, 2520u);
    const unsigned s = 90;
    EXPECT_EQ(p.at(1 * s, 1 * s), kInk);
    EXPECT_EQ(p.at(1 * s - 1, 2 * s), kOutline);
    EXPECT_EQ(p.at(43 * s + 45, 27 * s + 45), kPaper);
    EXPECT_EQ(p.at(25 * s + 60, 5 * s + 60), kShade);  // H, written blank
}

// A sheet 4000 pixels wide is drawn at scale 1, where the ink of a byte is
// drawn eight pixels at once: on row 1, A's ink at x 1 and 3 and B's at
// 9-11, with the outlines at 0, 4 and 8 and the paper at 2 between them
// kept. K (not written, with -nR 3) and a mark at (3990, 5) far from every
// window are red.
TEST(Picture, AtScaleOneInkLeavesThePixelsAroundIt) {
    std::vector<std::string> art = threeByThreeSheet();
    place(art, 3990, 5, "x");
    const FontSheet sheet = sheetFromArt(art, 4000);
    const Picture p = drawn(sheet, threeByThreePlan(sheet, 3));
    ASSERT_EQ(p.width, 4000u);
    ASSERT_EQ(p.height, 12u);
    const Rgb expected[] = {kOutline, kInk, kPaper, kInk, kOutline, kPaper, kPaper, kPaper, kOutline, kInk, kInk, kInk, kOutline};
    for (unsigned x = 0; x < 13; ++x) EXPECT_EQ(p.at(x, 1), expected[x]) << x;
    EXPECT_EQ(p.at(19, 9), kRed);
    EXPECT_EQ(p.at(3990, 5), kRed);
    EXPECT_EQ(p.at(3989, 5), kPaper);
}

}  // namespace
