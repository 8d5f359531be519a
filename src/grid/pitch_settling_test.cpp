#include "grid/pitch_settling.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "grid/sheet_finder.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// Two glyph rows of bars: at pitches 5, 6 and 7 the bars sit alike in half
// the cells, so no pitch wins, and a given one is named as deciding.
TEST(PitchSettling, TwoGridsThatTie) {
    const std::vector<std::string> art = {"", "xxx", "....xxx", "", "", "", "", "xxx", "....xxx", ""};
    const SheetGrid grid = findSheetGrid(sheetFromArt(art, 32), {}, {}, 32);
    ASSERT_TRUE(grid.tie.found);
    EXPECT_TRUE(grid.tie.rows);
    EXPECT_EQ(grid.rows.pitch, 6);
    EXPECT_NE(grid.tie.other.pitch, 6);
    EXPECT_DOUBLE_EQ(grid.tie.agreement, 0.5);
    EXPECT_DOUBLE_EQ(grid.tie.otherAgreement, 0.5);

    const SheetGrid given = findSheetGrid(sheetFromArt(art, 32), {0, 7, 0}, {}, 32);
    EXPECT_FALSE(given.tie.found);
    EXPECT_EQ(given.rows.pitch, 7);
    EXPECT_NE(given.rowPitchDecided, 0);
}

}  // namespace
