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

// With -nR 3 the last glyph row stops at its blank cell J (column 1): I is
// written; J, K and L are not, so they get neither outline nor shade, and
// K's and L's ink is red. 32 x 12 pixels at 125 times: 4000 x 1500.
TEST(Picture, OutlinesTheWrittenWindowsOnly) {
    const FontSheet sheet = sheetFromArt(threeByThreeSheet(), 32);
    const WindowPlan plan =
        planWindows(sheet, threeByThreeGrid(3), 1, 1, axis(1, 3, 4, 3), axis(1, 3, 8, 4));
    ASSERT_TRUE(plan.lastRowStops);
    TempDir dir;
    ASSERT_TRUE(writePicture(dir.file("grid.png"), sheet, plan));
    const Picture p = readPicture(dir.file("grid.png"));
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
    const WindowPlan plan = planWindows(sheet, grid, 1, 1, axis(1, 3, 4, 1), axis(1, 3, 8, 1));
    TempDir dir;
    ASSERT_TRUE(writePicture(dir.file("tall.png"), sheet, plan));
    const Picture p = readPicture(dir.file("tall.png"));
    EXPECT_EQ(p.width, 640u);
    EXPECT_EQ(p.height, 4000u);
}

}  // namespace
