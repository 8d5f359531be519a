#include "grid/grid_choice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "finder_sheets.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

// Glyphs of 5 x 7 pixels in cells of 5, the last column of a cell blank,
// except that a glyph with a tail (a 'j' turned round) runs into it. The
// tail never meets the next glyph, so every glyph stays a piece of its own.
const std::vector<std::string> kPlain = {"xxx..", "x..x.", "x..x.", "...x.", "...x.", "...x.", "....."};
const std::vector<std::string> kTailed = {"xxx..", "x..x.", "x..x.", "...x.", "...x.", "...xx", "....x"};

// `glyphRows` rows of 8 glyphs, 40 pixels wide, a blank line above each
// row and one below the last; glyphs 1, 4 and 7 of each row tailed when
// `tails`.
std::vector<std::string> stripArt(int glyphRows, bool tails) {
    std::vector<std::string> art;
    for (int r = 0; r < glyphRows; ++r) {
        art.emplace_back();
        std::vector<std::string> lines(7);
        for (int k = 0; k < 8; ++k)
            for (size_t y = 0; y < 7; ++y) lines[y] += (tails && k % 3 == 1 ? kTailed : kPlain)[y];
        art.insert(art.end(), lines.begin(), lines.end());
    }
    art.emplace_back();
    return art;
}

FontSheet strip(int glyphRows, bool tails) { return sheetFromArt(stripArt(glyphRows, tails), 40); }

// 8 glyphs of 5 columns, 40 pixels wide, between blank lines; every glyph
// of `joined` runs its middle bar on into the glyph after it, and the two
// are one piece of ink.
FontSheet pairedStrip(const std::vector<std::string>& joined, int glyphRows = 1) {
    std::vector<std::string> art;
    for (int r = 0; r < glyphRows; ++r) {
        art.emplace_back();
        std::vector<std::string> lines(7);
        for (int k = 0; k < 8; ++k)
            for (size_t y = 0; y < 7; ++y) lines[y] += (k % 4 == 1 ? joined : kPlain)[y];
        art.insert(art.end(), lines.begin(), lines.end());
    }
    art.emplace_back();
    return sheetFromArt(art, 40);
}

void expectWindows(const AxisGrid& g, int64_t start, int64_t size, int64_t pitch, int64_t count, const char* what) {
    EXPECT_TRUE(g.found) << what;
    EXPECT_EQ(g.start, start) << what;
    EXPECT_EQ(g.size, size) << what;
    EXPECT_EQ(g.pitch, pitch) << what;
    EXPECT_EQ(g.count, count) << what;
}

// Blank columns after each glyph but three: no pitch leaves a column blank
// in every cell, so the rules find no columns; whole cells of 5 from the
// sheet's edge hold each glyph whole and cut none, so the score's grid is
// taken in their place. The rows the rules found stand.
TEST(GridChoice, TheScoreFindsTheGridTheRulesGotWrong) {
    const ChosenGrid chosen = chooseSheetGrid(strip(1, true), {}, {}, 40);
    expectWindows(chosen.grid.columns, 0, 5, 5, 8, "columns");
    EXPECT_TRUE(chosen.decision.columnsOverruled);
    EXPECT_FALSE(chosen.decision.columnsClose);
    EXPECT_FALSE(chosen.decision.rowsOverruled);
    // One glyph row: lines 1-7.
    EXPECT_EQ(chosen.grid.rows.start, 1);
    EXPECT_EQ(chosen.grid.rows.count, 1);
}

// With every blank column in place the rules' grid (4 columns of ink and
// the blank one between) is right, and the score takes nothing from it.
TEST(GridChoice, TheRulesGridStandsWhereItHasNoFault) {
    const ChosenGrid chosen = chooseSheetGrid(strip(1, false), {}, {}, 40);
    expectWindows(chosen.grid.columns, 0, 4, 5, 8, "columns");
    EXPECT_FALSE(chosen.decision.columnsOverruled);
    EXPECT_FALSE(chosen.decision.rowsOverruled);
}

// Glyphs 1 and 5 joined to the glyphs after them, a block of three lines
// across the whole height of the next glyph's first column: no column is
// blank after them, and cells of 5 cut both pairs, a third of the ink,
// where they join more thickly than the glyphs' own lines do. The score's
// best grid does not explain the ink, and is not taken.
TEST(GridChoice, AGridThatCutsGlyphsIsNotTaken) {
    const std::vector<std::string> joined = {"xxxxx", "xxxxx", "xxxxx", "x....", "xxx..", "...x.", "....."};
    const ChosenGrid chosen = chooseSheetGrid(pairedStrip(joined), {}, {}, 40);
    EXPECT_FALSE(chosen.decision.columnsOverruled);
    EXPECT_FALSE(chosen.grid.columns.found && chosen.grid.columns.pitch == 5);
}

// The same pairs joined by a bar of one line, run on to the cell's edge
// as box drawing is: the cells' edges pair fewer pixels across them than
// half the glyphs' own lines do, so the pieces they cut are glyphs that
// touch, and the cells of 5 are taken.
TEST(GridChoice, GlyphsThatTouchAcrossThinEdgesAreTaken) {
    const std::vector<std::string> joined = {"xxx..", "x....", "xxxxx", "x....", "xxx..", "...x.", "....."};
    const ChosenGrid chosen = chooseSheetGrid(pairedStrip(joined), {}, {}, 40);
    EXPECT_TRUE(chosen.decision.columnsOverruled);
    expectWindows(chosen.grid.columns, 0, 5, 5, 8, "columns");
    EXPECT_EQ(chosen.decision.columns.score.cut, 0);
    EXPECT_GT(chosen.decision.columns.score.joined, 0.3);
}

// Two such rows, each glyph's last line blank and a blank line between
// the rows: two lines in every eight are blank across the sheet, so the
// glyphs were given room, and ink across a column's edge is a glyph that
// reaches past its cell. The pairs are glyphs cut, and the cells of 5 are
// not taken.
TEST(GridChoice, GlyphsJoinedOnRowsSetApartAreCut) {
    const std::vector<std::string> joined = {"xxx..", "x....", "xxxxx", "x....", "xxx..", "...x.", "....."};
    const ChosenGrid chosen = chooseSheetGrid(pairedStrip(joined, 2), {}, {}, 40);
    EXPECT_FALSE(chosen.decision.columnsOverruled);
    EXPECT_FALSE(chosen.grid.columns.found && chosen.grid.columns.pitch == 5);
    EXPECT_EQ(chosen.decision.columns.score.joined, 0);
}

// Two rows of 8 glyphs of 5 x 7, the glyphs 5 lines tall with two blank
// lines below, under a blank line. The rows touch only where the 'g' of
// the first row reaches down to the second: no line is blank between
// them, and the rules take both rows for one. Their window has the blank
// lines under the first row in its middle, a fault; cells of a glyph row
// each hold every glyph whole and are taken.
TEST(GridChoice, TwoRowsInOneWindowAreTakenApart) {
    const std::vector<std::vector<std::string>> glyphs = {
        {"xxx..", "x..x.", "xxx..", "x..x.", "xxx..", ".....", "....."},
        {".xx..", "x..x.", "x....", "x..x.", ".xx..", ".....", "....."},
        {"xxxx.", "x....", "xxx..", "x....", "xxxx.", ".....", "....."},
    };
    const std::vector<std::string> g = {".xxx.", "x..x.", "x..x.", ".xxx.", "...x.", "...x.", "...x."};
    // Below the 'g' a glyph that leaves its top right blank, so that the two
    // stay pieces of their own.
    const std::vector<std::string> k = {"x....", "x.x..", "xx.x.", "x..x.", "x..x.", ".....", "....."};
    std::vector<std::string> art(1);
    for (int r = 0; r < 2; ++r) {
        std::vector<std::string> lines(7);
        for (size_t c = 0; c < 8; ++c)
            for (size_t y = 0; y < 7; ++y) lines[y] += (c == 2 ? (r == 0 ? g : k) : glyphs[(c + r) % 3])[y];
        art.insert(art.end(), lines.begin(), lines.end());
    }
    art.emplace_back();
    const ChosenGrid chosen = chooseSheetGrid(sheetFromArt(art, 40), {}, {}, 40);
    EXPECT_TRUE(chosen.decision.rowsOverruled);
    const AxisGrid& rows = chosen.grid.rows;
    ASSERT_EQ(rows.count, 2);
    // The first glyph row, lines 1-7, in the first window; the second,
    // lines 8-12, in the next.
    EXPECT_LE(rows.start, 1);
    EXPECT_GE(rows.start + rows.size - 1, 7);
    EXPECT_LE(rows.start + rows.pitch, 8);
    EXPECT_GE(rows.start + rows.pitch + rows.size - 1, 12);
    EXPECT_FALSE(chosen.decision.columnsOverruled);
    EXPECT_EQ(chosen.grid.columns.count, 8);
}

// The same tailed glyphs in two rows: beside more than one row of cells,
// the rows the rules found may hold a title taken for glyphs (which is
// what kept them from the columns). Whole cells of 5 that cut no piece
// hold no such title, and are taken; above a title whose letters are set
// at a pitch of 6, they cut its letters, and the sheet is left to the user.
TEST(GridChoice, NoColumnsBesideRowsThatMayHoldATitle) {
    const ChosenGrid plain = chooseSheetGrid(strip(2, true), {}, {}, 40);
    EXPECT_TRUE(plain.decision.columnsOverruled);
    EXPECT_FALSE(plain.decision.rowsOverruled);
    expectWindows(plain.grid.columns, 0, 5, 5, 8, "columns");
    EXPECT_EQ(plain.grid.rows.count, 2);

    std::vector<std::string> art = {std::string(40, '.')};
    for (const std::string& line : kPlain) {
        std::string title;
        for (int k = 0; k < 6; ++k) title += line.substr(0, 4) + "..";
        art.push_back(title + "....");
    }
    for (const std::string& line : stripArt(1, true)) art.push_back(line);
    const ChosenGrid titled = chooseSheetGrid(sheetFromArt(art, 40), {}, {}, 40);
    EXPECT_FALSE(titled.decision.columnsOverruled);
    EXPECT_FALSE(titled.grid.columns.found && titled.grid.columns.pitch == 5);
}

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

namespace {

// Two glyph rows of 6-line cells that touch, 12 lines in all: each glyph
// leaves its cell's first line blank but `tall` of the upper row, which run
// up to it, so line 6 alone is blank across the sheet. The rules fold it at
// a pitch of 7, whose second window runs a line past the sheet and holds
// the lower row a line higher in it than the upper; cells of 6 fit the
// sheet and hold both rows alike. Where they do so clearly (one glyph runs
// up to the edge), they are taken; where not (three do), the user is asked
// for the pitch.
ChosenGrid twoTouchingRows(size_t tall) {
    const std::string glyph = "xxx../x..x./x..x./xxx../x....", bar = "x..x./x..x./xxxx./x..x./x..x./x..x.";
    std::vector<std::string> art(12, std::string(40, '.'));
    for (size_t k = 0; k < 8; ++k) {
        place(art, k * 5, k < tall ? 0 : 1, k < tall ? bar : glyph);
        place(art, k * 5, 7, glyph);
    }
    return chooseSheetGrid(sheetFromArt(art, 40), {}, {}, 40);
}

TEST(GridChoice, RulesWhoseWindowsRunPastTheSheetYieldToCellsThatFitIt) {
    const ChosenGrid clear = twoTouchingRows(1);
    EXPECT_TRUE(clear.decision.rowsOverruled);
    EXPECT_FALSE(clear.grid.tie.found);
    expectWindows(clear.grid.rows, 0, 6, 6, 2, "rows");

    const ChosenGrid close = twoTouchingRows(3);
    ASSERT_TRUE(close.grid.tie.found);
    EXPECT_TRUE(close.grid.tie.rows);
    EXPECT_TRUE(close.decision.rowsClose);
    const std::vector<int64_t> pitches = {close.grid.rows.pitch, close.grid.tie.other.pitch};
    EXPECT_EQ(pitches, (std::vector<int64_t>{7, 6}));
}

}  // namespace

namespace {

// Two glyph rows of 16-line cells that touch, 32 lines in all: glyphs of
// 10 lines, three lines down in their cells, but one of each row taller
// (lines 1-13 of the upper, 2-12 of the lower cell); each glyph's ink
// reaches its cell's last column, so no pitch leaves a column blank in
// every cell. The rules then fold the rows at a pitch of 15 (windows of 13
// from line 1, the smallest pitch whose windows hold both), which holds
// the lower row a line lower in its windows than the upper; cells of 16
// hold both rows alike, and cut, leave out or split nothing more: they are
// taken, by a clear margin, and whole cells of 5 across with them.
TEST(GridChoice, CellsThatPlaceTheGlyphsAlikeOverruleAFoldThatDoesNot) {
    const std::string glyph = "xxx../x..x./x..x./x..x./.xx../...xx/...x./x..x./x..x./xxx..";
    std::vector<std::string> art(32, std::string(40, '.'));
    for (size_t k = 0; k < 8; ++k) {
        place(art, k * 5, 3, glyph);
        place(art, k * 5, 19, glyph);
    }
    place(art, 15, 1, "x..x/x..x");
    place(art, 15, 13, "x..x");
    place(art, 20, 18, "xxxx");
    const ChosenGrid chosen = chooseSheetGrid(sheetFromArt(art, 40), {}, {}, 40);
    EXPECT_TRUE(chosen.decision.rowsOverruled);
    EXPECT_FALSE(chosen.decision.rowsClose);
    expectWindows(chosen.grid.rows, 0, 16, 16, 2, "rows");
    expectWindows(chosen.grid.columns, 0, 5, 5, 8, "columns");
}

}  // namespace
