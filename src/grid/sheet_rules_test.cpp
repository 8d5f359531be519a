#include "grid/sheet_rules.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "grids.h"
#include "grid/sheet_finder.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// Six columns and five rows of 5 x 5 glyphs between rules one pixel wide.
std::vector<std::string> ruled(bool frame) {
    const char* const glyphs[] = {"xxxxx/x...x/x...x/x...x/xxxxx", "x...x/.x.x./..x../.x.x./x...x",
                                  "..x../..x../xxxxx/..x../..x..", "x..../x..../x..../x..../xxxxx"};
    std::vector<std::string> art;
    const size_t origin = frame ? 1 : 0;
    const size_t width = 6 * 6 + (frame ? 1 : -1), height = 5 * 6 + (frame ? 1 : -1);
    art.assign(height, std::string(width, '.'));
    for (size_t k = 0; k < 30; ++k) place(art, origin + (k % 6) * 6, origin + (k / 6) * 6, glyphs[k % 4]);
    for (size_t line = frame ? 0 : 5; line < width; line += 6)
        for (size_t y = 0; y < height; ++y) art[y][line] = 'x';
    for (size_t line = frame ? 0 : 5; line < height; line += 6) art[line] = std::string(width, 'x');
    return art;
}

TEST(SheetRules, GridLinesWithAFrame) {
    const SheetGrid grid = findSheetGrid(sheetFromArt(ruled(true), 64), {}, {}, 37);
    ASSERT_TRUE(grid.ruleColumns.found);
    EXPECT_EQ(grid.ruleColumns.first, 0);
    EXPECT_EQ(grid.ruleColumns.width, 1);
    EXPECT_EQ(grid.ruleColumns.pitch, 6);
    EXPECT_EQ(grid.ruleColumns.count, 7);
    ASSERT_TRUE(grid.ruleRows.found);
    EXPECT_EQ(grid.ruleRows.count, 6);
    // The windows are the cells' insides.
    expectAxis(grid.columns, {1, 5, 6, 6}, "columns");
    expectAxis(grid.rows, {1, 5, 6, 5}, "rows");
}

TEST(SheetRules, GridLinesWithoutAFrame) {
    const SheetGrid grid = findSheetGrid(sheetFromArt(ruled(false), 64), {}, {}, 35);
    ASSERT_TRUE(grid.ruleColumns.found);
    EXPECT_EQ(grid.ruleColumns.first, 5);
    EXPECT_EQ(grid.ruleColumns.count, 5);
    ASSERT_TRUE(grid.ruleRows.found);
    EXPECT_EQ(grid.ruleRows.count, 4);
    expectAxis(grid.columns, {0, 5, 6, 6}, "columns");
    expectAxis(grid.rows, {0, 5, 6, 5}, "rows");
}


// Twenty rows: full lines every 6 rows from the top (20 pixels, as wide as
// the ink), lines of 4 pixels between. Twenty columns of ink, none near
// full. Full lines one way only are glyphs (underlined letters), unless
// the ink across them is one unbroken band: a single line of cells with
// rules between them.
std::vector<uint64_t> underlinedRows() {
    std::vector<uint64_t> ink(20, 4);
    for (size_t i = 0; i < 20; i += 6) ink[i] = 20;
    return ink;
}

TEST(SheetRules, FullLinesOneWayOnly) {
    std::vector<uint64_t> band(20, 8), gapped(20, 8);
    gapped[10] = 0;
    const SheetRules glyphs = findSheetRules(underlinedRows(), gapped, {}, {});
    EXPECT_FALSE(glyphs.rows.found);
    EXPECT_FALSE(glyphs.columns.found);

    const SheetRules between = findSheetRules(underlinedRows(), band, {}, {});
    ASSERT_TRUE(between.rows.found);
    EXPECT_EQ(between.rows.first, 0);
    EXPECT_EQ(between.rows.width, 1);
    EXPECT_EQ(between.rows.pitch, 6);
    EXPECT_EQ(between.rows.count, 4);
    EXPECT_FALSE(between.columns.found);
}

// Given values decide: another pitch, or a glyph that would cover the
// rule, make the full lines glyph lines.
TEST(SheetRules, GivenValuesDecide) {
    const std::vector<uint64_t> band(20, 8);
    struct Case {
        AxisGiven given;
        bool rules;
    };
    const Case cases[] = {
        {{0, 6, 0}, true}, {{0, 7, 0}, false}, {{5, 0, 0}, true}, {{6, 0, 0}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(findSheetRules(underlinedRows(), band, c.given, {}).rows.found, c.rules)
            << c.given.size << " " << c.given.pitch;
}

}  // namespace
