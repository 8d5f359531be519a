#include "drawn_cells.h"

#include <gtest/gtest.h>

namespace {

std::vector<uint8_t> inkOf(const psf::Pixels& image) { return image.ink; }

TEST(DrawnCells, ReadsPlainBitmapsAndGreyMaps) {
    struct Case {
        const char* name;
        std::string text;
        int width, height;
        std::vector<uint8_t> ink;
    };
    const Case cases[] = {
        {"bitmap with a comment", "P1\n# made by hand\n3 2\n0 1 0\n1 0 1\n", 3, 2, {0, 1, 0, 1, 0, 1}},
        {"bitmap digits run together", "P1 3 2\n010\n101\n", 3, 2, {0, 1, 0, 1, 0, 1}},
        // Ink lies below half of 255: 127 is dark, 128 light.
        {"grey map", "P2\n2 2\n255\n0 127\n128 255\n", 2, 2, {1, 1, 0, 0}},
        {"grey map of another depth", "P2 2 1 3 1 2\n", 2, 1, {1, 0}},
        {"too few pixels", "P1 2 2 0 1 0\n", 0, 0, {}},
        {"not a plain map", "P4 1 1 \x80", 0, 0, {}},
    };
    for (const Case& c : cases) {
        const psf::Pixels image = cells::readPlain(c.text);
        EXPECT_EQ(image.width, c.width) << c.name;
        EXPECT_EQ(image.height, c.height) << c.name;
        EXPECT_EQ(inkOf(image), c.ink) << c.name;
    }
}

// A 5 x 3 image: cells of 2 x 2 from (1, 0), two a row, three of them (the
// third on the second row, cut off at the image's bottom edge).
TEST(DrawnCells, CutsEachCellOutOfTheImage) {
    const psf::Pixels image = cells::readPlain("P1 5 3\n"
                                               "0 1 0 0 1\n"
                                               "0 0 1 1 0\n"
                                               "1 0 1 0 0\n");
    cells::Grid grid;
    grid.left = 1, grid.pitchX = 2, grid.pitchY = 2, grid.columns = 2, grid.count = 3;
    const psf::Font font = cells::fromCells(image, grid);
    ASSERT_EQ(font.glyphs.size(), 3u);
    EXPECT_EQ(font.width, 2);
    EXPECT_EQ(font.height, 2);
    // One byte a row, the leftmost pixel in the top bit.
    EXPECT_EQ(font.glyphs[0], (std::vector<uint8_t>{0x80, 0x40}));
    EXPECT_EQ(font.glyphs[1], (std::vector<uint8_t>{0x40, 0x80}));
    EXPECT_EQ(font.glyphs[2], (std::vector<uint8_t>{0x40, 0x00}));
}

// Cells of 3 x 3 from (3, 3), two a row: only the cell of the phase counts,
// ink up to half a pitch (1 pixel) around it is its glyph's, and ink further
// off is unclaimed.
TEST(DrawnCells, TellsHowFarAPhasesInkReachesAroundItsCells) {
    const psf::Pixels image = cells::readPlain("P1 12 8\n"
                                               "1 0 0 0 0 0 0 0 0 0 0 0\n"
                                               "0 0 0 0 0 0 0 0 0 0 0 0\n"
                                               "0 0 0 0 0 0 0 0 0 0 0 0\n"
                                               "0 0 0 0 1 0 0 0 0 0 0 0\n"
                                               "0 0 1 0 1 0 0 1 0 0 0 0\n"
                                               "0 0 0 0 1 0 0 0 0 0 0 0\n"
                                               "0 0 0 0 0 0 0 0 0 0 0 0\n"
                                               "0 0 0 0 0 0 0 0 0 0 0 0\n");
    cells::Grid grid;
    grid.left = 3, grid.top = 3, grid.pitchX = 3, grid.pitchY = 3, grid.columns = 2, grid.count = 2;
    const cells::Reach first = cells::inkReach(image, grid, 0, 0);
    ASSERT_TRUE(first.any);
    EXPECT_EQ(first.minX, -1);  // the pixel at x 2 reaches past the cell's left edge
    EXPECT_EQ(first.maxX, 1);
    EXPECT_EQ(first.minY, 0);
    EXPECT_EQ(first.maxY, 2);
    EXPECT_EQ(first.unclaimed, 2);  // the corner pixel and the second cell's
    const cells::Reach second = cells::inkReach(image, grid, 1, 0);
    ASSERT_TRUE(second.any);
    EXPECT_EQ(second.minX, 1);
    EXPECT_EQ(second.maxX, 1);
    EXPECT_EQ(second.minY, 1);
    EXPECT_EQ(second.maxY, 1);
    EXPECT_EQ(second.unclaimed, 5);
    EXPECT_FALSE(cells::inkReach(image, grid, 0, 1).any);
}

}  // namespace
