#include "grid/grid_choice.h"

#include <gtest/gtest.h>

#include "finder_sheets.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

const char* const kTallGlyphs[] = {"xxx/x../x../xxx", "x.x/xxx/x.x/x.x", "xxx/.x./.x./xxx", "x../x../x../xxx",
                                   "xxx/x.x/x.x/xxx", "xx./x.x/x.x/xx.", "xxx/x../xx./x..", ".xx/x../x.x/.xx"};

// A strip of twelve cells of 4 x 4, the sheet as wide as they are: the
// space, then eleven glyphs that fill their cells' height, so no pixel row
// is blank across it. The row is the whole height of the strip, and the
// space a cell of it.
TEST(GridChoice, AStripOfGlyphsThatFillTheirHeight) {
    std::vector<std::string> art(4, std::string(48, '.'));
    for (size_t k = 1; k < 12; ++k) place(art, k * 4, 0, kTallGlyphs[k % 8]);
    const ChosenGrid chosen = chooseSheetGrid(sheetFromArt(art, 48), {}, {}, 48);
    expectAxis(chosen.grid.rows, {0, 4, 4, 1}, "rows");
    expectAxis(chosen.grid.columns, {0, 3, 4, 12}, "columns");
}

// Two such strips, one under the other: a row as tall as two cells are
// wide may be two rows of glyphs that touch, so it is no strip.
TEST(GridChoice, TwoStripsAreNoTallerStrip) {
    std::vector<std::string> art(8, std::string(48, '.'));
    for (size_t k = 1; k < 24; ++k) place(art, (k % 12) * 4, (k / 12) * 4, kTallGlyphs[k % 8]);
    const ChosenGrid chosen = chooseSheetGrid(sheetFromArt(art, 48), {}, {}, 48);
    EXPECT_FALSE(chosen.grid.rows.found && chosen.grid.rows.count == 1 && chosen.grid.rows.size == 8);
}

}  // namespace
