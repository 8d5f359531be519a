#include "inspect/ink_pixels.h"

#include <gtest/gtest.h>

#include "sheet_art.h"

namespace {

TEST(InkPixels, ExtentIsTheFirstAndLastInkLeftOfTheWidth) {
    const FontSheet sheet = sheetFromArt({"", "...x", "..x.......x......x", "x.......................x......x"}, 32);
    struct Case {
        int64_t y, width, first, last;
    };
    const Case cases[] = {
        {0, 32, -1, -1},  // blank
        {1, 32, 3, 3},    // one pixel
        {2, 32, 2, 17},   // across bytes
        {2, 17, 2, 10},   // pixel 17 lies at the width
        {2, 3, 2, 2},     // within the first byte
        {2, 2, -1, -1},   // all of it past the width
        {3, 32, 0, 31},   // both edges
        {3, 31, 0, 24},
    };
    for (const Case& c : cases) {
        const auto [first, last] = inkExtent(sheet, c.y, c.width);
        EXPECT_EQ(first, c.first) << c.y << " within " << c.width;
        EXPECT_EQ(last, c.last) << c.y << " within " << c.width;
    }
}

}  // namespace
