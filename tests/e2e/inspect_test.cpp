// runeplate-inspect as a user runs it: on sheets made from real console
// fonts, on a small sheet with a stray mark worked out by hand, and on the
// sheets and options it must refuse.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "bmp_writer.h"
#include "psf_font.h"
#include "inspector.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kRuneplate = builtRuneplate();

const char* const kFonts = "/usr/share/consolefonts/";

TEST(Inspect, ConsoleFontsComeOutWhole) {
    struct Case {
        const char* font;
        psf::Layout layout;
        bool blankFirstGlyph = false;
    };
    auto layout = [](int columns, int left, int top, int right, int bottom, int gapX, int gapY,
                     bool inverted = false) {
        psf::Layout l;
        l.columns = columns;
        l.left = left, l.top = top, l.right = right, l.bottom = bottom;
        l.gapX = gapX, l.gapY = gapY;
        l.inverted = inverted;
        return l;
    };
    const std::vector<Case> cases = {
        {"Lat15-Fixed16", layout(16, 4, 4, 4, 4, 2, 2)},
        {"Lat15-Fixed16", layout(16, 0, 0, 0, 3, 1, 1)},
        {"Lat2-VGA8", layout(16, 13, 9, 2, 20, 3, 3)},
        {"Uni2-Terminus32x16", layout(32, 1, 20, 7, 5, 1, 2)},
        {"Lat15-TerminusBold20x10", layout(16, 7, 3, 30, 6, 2, 1, true)},
        {"Uni3-Terminus12x6", layout(16, 5, 5, 5, 5, 3, 1)},
        // 256 glyphs 12 to a row: the last glyph row holds only 4.
        {"Lat15-Fixed16", layout(12, 6, 2, 9, 8, 2, 3)},
        {"Lat2-VGA8", layout(16, 3, 3, 3, 3, 1, 1), true},
    };
    for (const Case& c : cases) {
        psf::Font font;
        const std::string path = std::string(kFonts) + c.font + ".psf.gz";
        if (!psf::read(path, font).empty()) GTEST_SKIP() << "console fonts missing: " << path;
        if (c.blankFirstGlyph) std::fill(font.glyphs[0].begin(), font.glyphs[0].end(), 0);
        TempDir dir;
        writeBytes(dir.file("sheet.bmp"), psf::sheet(font, c.layout));
        RunResult r = inspect({"sheet.bmp"}, dir.path());
        EXPECT_EQ(r.status, 0) << c.font << "\n" << r.out;
        EXPECT_NE(r.out.find("Every ink pixel will be written.\n"), std::string::npos) << r.out;
        EXPECT_TRUE(fileExists(dir.file("sheet-grid.png"))) << c.font;
        // The drawing itself, or its prepared copy when the converter needs
        // rows added or left out to cut it cleanly; the font is sheet.h.
        const std::string command = lastLine(r.out);
        ASSERT_TRUE(command.rfind(kRuneplate + " sheet.bmp sheet.h -cW ", 0) == 0 ||
                    command.rfind(kRuneplate + " sheet_sheet.bmp sheet.h -cW ", 0) == 0)
            << command;
        RunResult converted = runCommand(command, dir.path());
        EXPECT_EQ(converted.status, 0) << c.font;
        EXPECT_EQ(converted.out.find("possibly incomplete conversion"), std::string::npos)
            << c.font << ": " << command;
        EXPECT_EQ(psf::compare(font, psf::writtenGlyphs(readFile(dir.file("sheet.h")))), "")
            << c.font << ": " << command;
    }
}

// Console fonts laid out as published sheets are: each converts whole with
// the printed command, every glyph in order and at one place in its cell,
// and the report says what it saw.
TEST(Inspect, PublishedFamiliesComeOutWhole) {
    struct Case {
        const char* family;
        const char* font;
        psf::Layout layout;
        size_t first = 0, count = SIZE_MAX, blank = 0;  // the glyphs drawn
        int status = 0;
        std::vector<std::string> says = {};
    };
    auto layout = [](int columns, int left, int top, int right, int bottom, int gapX, int gapY) {
        psf::Layout l;
        l.columns = columns;
        l.left = left, l.top = top, l.right = right, l.bottom = bottom;
        l.gapX = gapX, l.gapY = gapY;
        l.pad32 = false;
        return l;
    };
    auto with = [](psf::Layout l, auto change) {
        change(l);
        return l;
    };
    // The word TITLE above the printable ASCII glyphs (glyph 0 is the space).
    auto titled = [](psf::Layout l) {
        l.title = true;
        l.titleText = "TITLE";
        l.titleGap = 8;
        l.firstCode = 32;
        return l;
    };
    const std::vector<Case> cases = {
        {"dense 16 a row", "Lat15-Fixed16", layout(16, 0, 0, 0, 0, 0, 0), 0, SIZE_MAX, 0, 0,
         {"the cells fill it", "each window is the whole cell"}},
        {"dense 32 a row, 11 wide", "Lat7-Terminus22x11", layout(32, 0, 0, 0, 0, 0, 0), 0, SIZE_MAX, 0,
         0, {"Columns: 32 of 11 pixel columns at a pitch of 11, the first from 0"}},
        // Box drawing touches across the last glyph rows, where no line is
        // blank: whole cells, not rows that leave those out.
        {"dense 32 a row, last rows touching", "Greek-TerminusBoldVGA16", layout(32, 0, 0, 0, 0, 0, 0), 0,
         SIZE_MAX, 0, 0, {"Rows: 8 of 16 pixel rows at a pitch of 16, the first from 0"}},
        // The first glyph row's top line alone, then blank lines: no title.
        {"dense 32 a row, a lone line on top", "Vietnamese-TerminusBold32x16", layout(32, 0, 0, 0, 0, 0, 0), 0,
         SIZE_MAX, 0, 0, {"Rows: 16 of 32 pixel rows at a pitch of 32, the first from 0"}},
        // Blank lines by chance every other glyph row, a line short of it.
        {"dense 16 a row, tall", "Hebrew-Terminus28x14", layout(16, 0, 0, 0, 0, 0, 0), 0, SIZE_MAX, 0, 0,
         {"Rows: 16 of 28 pixel rows at a pitch of 28, the first from 0"}},
        // Column 7 is blank in every ASCII glyph but the '_': blank lines
        // every 16 pixels fold windows of two glyphs each, split again.
        {"dense 16 a row, the 96 ASCII glyphs", "Lat15-VGA16", layout(16, 0, 0, 0, 0, 0, 0), 32, 96, 0, 0,
         {"Columns: 16 of 8 pixel columns at a pitch of 8, the first from 0"}},
        {"dense 48 a row, the 96 ASCII glyphs", "Lat15-VGA16", layout(48, 0, 0, 0, 0, 0, 0), 32, 96, 0, 0,
         {"Columns: 48 of 8 pixel columns at a pitch of 8, the first from 0"}},
        {"dense, first 48 glyphs blank", "Lat15-Fixed15", layout(16, 0, 0, 0, 0, 0, 0), 0, SIZE_MAX, 48, 0,
         {"glyph rows 0-2 hold no ink and are written as blank glyphs (the grid fills the sheet)"}},
        // A border of a line or two around a dense tileset.
        {"dense, a blank line above", "Lat15-VGA8", layout(16, 0, 1, 0, 0, 0, 0), 0, SIZE_MAX, 0, 0,
         {"Rows: 16 of 8 pixel rows at a pitch of 8, the first from 1"}},
        {"dense, two blank columns left", "Lat15-VGA16", layout(16, 2, 0, 0, 0, 0, 0), 0, SIZE_MAX, 0, 0,
         {"Columns: 16 of 8 pixel columns at a pitch of 8, the first from 2"}},
        {"dense, two blank lines below", "Lat15-VGA8", layout(16, 0, 0, 0, 2, 0, 0), 0, SIZE_MAX, 0, 0,
         {"Rows: 16 of 8 pixel rows at a pitch of 8, the first from 0"}},
        // Margins that add up to one line a glyph row: cells a line taller
        // fill the sheet too, but cut each glyph row a line higher.
        {"dense, a border as many lines as glyph rows", "FullCyrAsia-TerminusBold20x10", layout(32, 3, 4, 0, 4, 0, 0),
         0, SIZE_MAX, 0, 0, {"Rows: 16 of 20 pixel rows at a pitch of 20, the first from 4"}},
        // The width is two cells of 67 exactly; such cells would be far
        // wider than the rows are tall.
        {"dense, a border of four columns right", "Uni1-Fixed15", layout(16, 2, 1, 4, 1, 0, 0), 0, SIZE_MAX, 0, 0,
         {"Columns: 16 of 8 pixel columns at a pitch of 8, the first from 2"}},
        // A one-pixel mark in the border is no glyph ink: the cells still
        // begin where the glyphs do, and the mark is reported.
        {"dense, a mark in the border", "Uni3-Fixed15",
         with(layout(32, 4, 4, 1, 4, 0, 0), [](psf::Layout& l) { l.marks = {{1, 3}}; }), 0, SIZE_MAX, 0, 3,
         {"Columns: 32 of 8 pixel columns at a pitch of 8, the first from 4", "a stray mark at x 1, y 3"}},
        // Blank lines by chance every other glyph row fold into rows of two;
        // sixteen columns of two glyphs each fill the width inside the
        // border as well, but their separating line stands out less.
        {"dense, a border, blank lines every other glyph row", "Ethiopian-Goha16",
         with(layout(32, 2, 2, 1, 0, 0, 0), [](psf::Layout& l) { l.inverted = true; }), 0, SIZE_MAX, 0, 0,
         {"Columns: 32 of 8 pixel columns at a pitch of 8, the first from 2"}},
        // Inside a margin: the two blank glyph rows make the 256 glyphs of
        // a whole font.
        {"spaced by one, first 32 glyphs blank, a margin", "Lat38-Terminus18x10", layout(16, 4, 0, 1, 5, 1, 1), 0,
         SIZE_MAX, 32, 0,
         {"glyph rows 0-1 hold no ink and are written as blank glyphs (with them the sheet holds 256 glyphs, a "
          "whole font)"}},
        {"blank line in the cell, first 32 glyphs blank", "Lat2-VGA14", layout(16, 0, 0, 1, 1, 1, 1), 0,
         SIZE_MAX, 32, 0,
         {"glyph rows 0-1 hold no ink and are written as blank glyphs (the grid fills the sheet)"}},
        {"blank line before the glyph", "Uni3-Terminus16", layout(16, 1, 1, 0, 0, 1, 1)},
        {"grid lines with a frame", "Lat15-Fixed16",
         with(layout(16, 3, 3, 3, 3, 2, 2), [](psf::Layout& l) { l.lines = 2; }), 0, SIZE_MAX, 0, 0,
         {"grid lines of 1 pixel between the cells and around them, left out"}},
        {"grid lines between the cells", "Lat2-Terminus16",
         with(layout(16, 0, 0, 0, 0, 0, 0), [](psf::Layout& l) { l.lines = 1; }), 0, SIZE_MAX, 0, 0,
         {"grid lines of 1 pixel between the cells, left out"}},
        // One row: the lines run one way only, and still are no glyphs.
        {"ten digits, grid lines between them", "Lat7-Terminus16",
         with(layout(10, 2, 4, 3, 0, 0, 2), [](psf::Layout& l) { l.lines = 1; }), 48, 10, 0, 0,
         {"grid lines of 1 pixel between the cells, left out (every 9 pixel columns from 10)"}},
        // Glyphs under 16 lines tall: the lines are short, still lines.
        {"ten small digits, grid lines between them", "Lat15-VGA8",
         with(layout(10, 2, 1, 3, 1, 0, 1), [](psf::Layout& l) { l.lines = 1; }), 48, 10, 0, 0,
         {"grid lines of 1 pixel between the cells, left out (every 9 pixel columns from 10)"}},
        {"chart", "Lat15-Fixed16",
         with(layout(16, 3, 3, 3, 3, 2, 2),
              [](psf::Layout& l) { l.title = l.rowLabels = l.columnLabels = true; }),
         0, SIZE_MAX, 0, 3,
         {"    a title above the grid: ", "    labels above the columns: ",
          "    labels left of the glyph rows: "}},
        // Hex digits above the columns and beside the rows at the grid's own
        // pitch, in the font's own digits: cells like any other, told by the
        // blank corner and by the digits beside the rows repeating those
        // above. (The row of labels above is reported as a title.)
        {"hex labels at the grid's own pitch", "Uni2-VGA16",
         with(layout(16, 3, 0, 6, 2, 3, 0), [](psf::Layout& l) { l.pitchLabels = true, l.pad32 = true; }), 0, 256,
         0, 3,
         {"Columns: 16 of 8 pixel columns at a pitch of 11, the first from 14",
          "Rows: 16 of 16 pixel rows at a pitch of 16, the first from 16", "    labels left of the glyph rows: "}},
        // No blank column between the cells: the labels' column hides the
        // margin's side of each cell, and only the ink's repetition at a
        // pitch of 8 finds the cells, taken as the labels confirm them.
        {"hex labels, no blank column between the cells", "Lat2-TerminusBold14",
         with(layout(16, 5, 1, 7, 0, 0, 1), [](psf::Layout& l) { l.pitchLabels = true, l.pad32 = true; }), 0, 256,
         0, 3,
         {"Columns: 16 of 8 pixel columns at a pitch of 8, the first from 13",
          "Rows: 16 of 14 pixel rows at a pitch of 15, the first from 16"}},
        // The cells touch both ways: the rules' grid left five glyph rows
        // out as ink below the grid and cut the columns at a pitch of 60.
        {"hex labels, the cells touching both ways", "CyrAsia-TerminusBold24x12",
         with(layout(16, 0, 3, 7, 6, 0, 0), [](psf::Layout& l) { l.pitchLabels = true, l.pad32 = true; }), 0, 256,
         0, 3,
         {"Columns: 16 of 12 pixel columns at a pitch of 12, the first from 12",
          "Rows: 16 of 24 pixel rows at a pitch of 24, the first from 27"}},
        // Whole cells continued to the padded edge hold no glyph: the
        // labels name 16 columns, and the cells past them are margin.
        {"hex labels under a title, the sheet padded past them", "CyrKoi-TerminusBold16",
         with(layout(16, 0, 4, 2, 2, 0, 2), [](psf::Layout& l) { l.pitchLabels = l.title = true, l.pad32 = true; }),
         0, 256, 0, 3,
         {"Columns: 16 of 8 pixel columns at a pitch of 8, the first from 8",
          "Rows: 16 of 16 pixel rows at a pitch of 18, the first from 47"}},
        // One blank column between the cells: whole cells of 9 would fit
        // a line to the left as well, but the blank columns place them,
        // after labels of two digits and a space (3 x 8 columns).
        {"chart, one blank column between the cells", "Lat38-VGA8",
         with(layout(16, 0, 1, 3, 0, 1, 3), [](psf::Layout& l) { l.title = l.rowLabels = true; }), 0, SIZE_MAX, 0, 3,
         {"Columns: 16 of 8 pixel columns at a pitch of 9, the first from 24"}},
        // Marks above and below the glyphs reach past the windows here and
        // there: the blank columns between the cells still place them,
        // after the margin of 4 and labels of two digits and a space.
        {"chart, a font of combining marks", "Thai-Fixed13",
         with(layout(16, 4, 4, 2, 2, 2, 3), [](psf::Layout& l) { l.title = l.rowLabels = true; }), 0, SIZE_MAX, 0, 3,
         {"Columns: 16 of 8 pixel columns at a pitch of 10, the first from 28"}},
        {"scaled 3 times", "Lat2-VGA8", with(layout(16, 2, 2, 2, 2, 1, 1), [](psf::Layout& l) { l.scale = 3; }),
         0, SIZE_MAX, 0, 0, {"every pixel is drawn as a 3 x 3 block", "-sample 33.333%"}},
        {"scan lines", "Lat2-VGA8", with(layout(16, 2, 2, 2, 2, 1, 1), [](psf::Layout& l) { l.scanLines = true; }),
         0, SIZE_MAX, 0, 0, {"(scan lines)"}},
        {"a strip from the space", "Lat15-Fixed16", layout(95, 0, 2, 1, 2, 1, 1), 32, 95, 0, 0,
         {"Columns: 95 of ",
          "  glyph column 0 holds no ink and is written as a blank glyph (the grid fills the sheet)\n"}},
        // The '!' stands apart from the first stroke of the '"' like a
        // label, but the '"' ends inside the first window: glyphs, all.
        {"a strip from the space, a wide '!'", "Hebrew-VGA28x16", layout(95, 0, 3, 1, 3, 1, 1), 32, 95, 0, 0,
         {"Columns: 95 of 16 pixel columns at a pitch of 17, the first from 0"}},
        // Glyphs that touch, no line blank across the sheet: no blank line
        // folds them, and the sheet's exact size divided by the count gives
        // the cells, which cut no glyph.
        {"a strip of 77 touching glyphs from the '!'", "Lat15-VGA16", layout(77, 0, 0, 0, 0, 0, 0), 33, 77, 0, 0,
         {"Columns: 77 of 8 pixel columns at a pitch of 8, the first from 0",
          "The grid scored clearly best of the candidates; the next best, ",
          " would put two glyphs, or the halves of one, in "}},
        // Blank lines every 16 fold pairs of 8 x 8 glyphs; two rows of them
        // that touch look like one of glyphs 16 tall.
        {"two rows of 53 touching glyphs of 8 x 8", "Lat15-VGA8", layout(53, 0, 0, 0, 0, 0, 0), 32, 106, 0, 0,
         {"Columns: 53 of 8 pixel columns at a pitch of 8, the first from 0",
          "Rows: 2 of 8 pixel rows at a pitch of 8, the first from 0"}},
        {"two rows of 63 touching glyphs of 8 x 16", "Lat15-Fixed16", layout(63, 0, 0, 0, 0, 0, 0), 32, 126, 0, 0,
         {"Rows: 2 of 16 pixel rows at a pitch of 16, the first from 0"}},
        // A margin of one glyph row's pitch above a strip is no blank row.
        {"a strip from the space, a row's pitch below the top", "FullCyrAsia-TerminusBold20x10",
         layout(95, 0, 20, 1, 0, 1, 1), 32, 95, 0, 0, {", the first from 20\n"}},
        // Padded to 672 = 96 x 7 pixels, the cells continued to the edges
        // fill the width: still a margin, not two blank glyphs.
        {"a strip from the '!' two cells from the edge", "CyrKoi-Terminus12x6",
         with(layout(94, 15, 13, 0, 3, 1, 3), [](psf::Layout& l) { l.pad32 = true; }), 33, 94, 0, 0,
         {"Columns: 94 of 6 pixel columns at a pitch of 7, the first from 15",
          "- the glyphs begin 15 pixel columns from the sheet's edge, room for 2 blank glyphs before the first: "
          "if the font begins with one (a space), cut the sheet to the cells, the first blank one at its edge and "
          "the last glyph's at the other\n"}},
        // The word TITLE in the glyphs' own font, 8 lines above them: the
        // gap is no whole number of pitches, so taken for a glyph row it
        // would force a wrong pitch; left out, the glyph rows fold at their own.
        {"a title 8 lines above, refused before", "CyrAsia-Terminus20x10", titled(layout(16, 4, 4, 4, 4, 2, 2)), 32, 95,
         0, 3, {"Rows: 6 of 19 pixel rows at a pitch of 22, the first from 32", "    a title above the grid: "}},
        {"a title 8 lines above, labels before", "Armenian-Fixed13", titled(layout(16, 4, 4, 4, 4, 2, 2)), 32, 95, 0,
         3, {"Columns: 16 of 7 pixel columns at a pitch of 10, the first from 4", "    a title above the grid: "}},
        // Glyph rows 34 lines apart, blank lines between them, and 4 blank
        // lines below: 104 lines, which 8 whole cells of 13 fill. Three
        // cells of 33 or 34 are no two cells taken for one.
        {"three rows of 32, 16 x 32, 104 lines", "Lat15-Terminus32x16", layout(32, 0, 0, 0, 4, 1, 2), 32, 95, 0, 0,
         {"Rows: 3 of 30 pixel rows at a pitch of 34, the first from 1"}},
        // Words a pitch above the glyphs, whose letters fill the blank
        // columns between the cells: few glyph rows and a title set apart
        // are no dense sheet.
        {"a title a pitch above, over five rows", "CyrKoi-Terminus16",
         with(layout(16, 16, 1, 19, 13, 1, 2),
              [](psf::Layout& l) {
                  l.title = true, l.titleText = "Font sheet", l.titleGap = 2, l.firstCode = 32, l.pad32 = true;
              }),
         32, 80, 0, 3,
         {"pixel columns at a pitch of 9, the first from 16", "pixel rows at a pitch of 18, the first from 19"}},
        // Rows 20 lines apart that blank lines fold at 19 as well, but for
        // a stray line of the last row: the longer pitch holds it with one
        // window less.
        {"a title 3 lines above four rows", "Uni3-Terminus18x10",
         with(layout(16, 17, 4, 16, 9, 3, 2),
              [](psf::Layout& l) {
                  l.title = true, l.titleText = "ABC", l.titleGap = 3, l.firstCode = 33, l.pad32 = true;
              }),
         33, 64, 0, 3, {"Rows: 4 of ", "pixel rows at a pitch of 20, the first from 25"}},
        // One row of 16 from the space, inside a margin a cell wide (its
        // title has no letters in the 16 glyphs drawn, so it stays blank).
        {"one row of 16 from the space, inside a margin", "CyrAsia-Terminus20x10",
         with(layout(16, 6, 2, 7, 1, 1, 2),
              [](psf::Layout& l) {
                  l.title = true, l.titleText = "TITLE", l.titleGap = 2, l.firstCode = 32;
                  l.inverted = true, l.pad32 = true;
              }),
         32, 16, 0, 0,
         {"Columns: 16 of ", "glyph column 0 holds no ink and is written as a blank glyph (with it the row holds 16 "
                             "glyphs, as a chart's rows do)"}},
        // Hex labels at the pitch of glyph rows that touch, under a title:
        // twice the pitch holds two labels a window.
        {"hex labels beside touching rows, a title above", "Lat7-Terminus12x6",
         with(layout(16, 0, 4, 4, 10, 2, 0), [](psf::Layout& l) { l.pitchLabels = true, l.title = true, l.pad32 = true; }), 0, 256, 0,
         3, {"Rows: 16 of 12 pixel rows at a pitch of 12, the first from 35"}},
        // Cells that touch across, whose glyphs leave their last two pixel
        // columns nearly blank: cells a column early have lighter edges,
        // but cut the accents that reach the last column. Labels 9 columns
        // in, glyph column 0 a cell (11) on.
        {"hex labels, touching columns whose last two are light", "Lat2-Terminus22x11",
         with(layout(16, 9, 7, 9, 1, 0, 1),
              [](psf::Layout& l) { l.pitchLabels = true, l.pad32 = true, l.inverted = true; }),
         0, 256, 0, 3,
         {"Columns: 16 of 11 pixel columns at a pitch of 11, the first from 20",
          "Rows: 16 of 22 pixel rows at a pitch of 23, the first from 30"}},
        // Glyph columns 10 wide, 2 blank ones between them, of which the
        // last column is nearly always blank: windows of 9 would cut the
        // few glyphs that reach it. Labels 6 columns in (10 wide), glyph
        // column 0 a pitch (12) on; labels from line 3, glyph row 0 a cell
        // (20) on.
        {"hex labels, glyphs that now and then reach their last column", "CyrAsia-Terminus20x10",
         with(layout(16, 6, 3, 4, 6, 2, 0), [](psf::Layout& l) { l.pitchLabels = true, l.pad32 = true; }), 0, 256, 0,
         3,
         {"Columns: 16 of 10 pixel columns at a pitch of 12, the first from 18",
          "Rows: 16 of 20 pixel rows at a pitch of 20, the first from 23"}},
        // Cells that touch both ways under a title: the title, 8 lines
        // from line 10 and 5 blank ones, lies across the lines between the
        // glyph rows, so only within the columns does the ink repeat at the
        // rows' pitch. Labels from line 23, glyph row 0 a cell (8) on.
        {"hex labels under a title, the cells touching both ways", "CyrKoi-VGA8",
         with(layout(16, 10, 10, 9, 2, 0, 0), [](psf::Layout& l) { l.pitchLabels = l.title = true, l.pad32 = true; }),
         0, 256, 0, 3,
         {"Columns: 16 of 8 pixel columns at a pitch of 8, the first from 18",
          "Rows: 16 of 8 pixel rows at a pitch of 8, the first from 31"}},
        {"ten digits", "Lat15-Terminus16", layout(10, 5, 5, 5, 5, 2, 2), 48, 10},
        {"two rows of 48", "CyrAsia-Fixed18", layout(48, 1, 2, 3, 3, 1, 1), 32, 95, 0, 0,
         {"Rows: 2 of 16 pixel rows at a pitch of 19"}},
        {"three rows of 32", "Lat2-TerminusBold28x14", layout(32, 1, 2, 1, 1, 1, 1), 32, 95},
        // Two rows below the room of a title (18 lines and 7 blank, its
        // letters not among the glyphs): the rules tie a pitch of 19 with
        // one of 22, but the glyphs sit clearly more alike at 19.
        {"two rows of 32 below a title's room", "Lat38-TerminusBold18x10",
         with(layout(32, 3, 2, 12, 20, 1, 1), [](psf::Layout& l) { l.title = true, l.titleText = "TITLE", l.titleGap = 7; }),
         0, 64, 0, 0, {"Rows: 2 of 18 pixel rows at a pitch of 19, the first from 27"}},
    };
    for (const Case& c : cases) {
        psf::Font whole;
        const std::string path = std::string(kFonts) + c.font + ".psf.gz";
        if (!psf::read(path, whole).empty()) GTEST_SKIP() << "console fonts missing: " << path;
        const psf::Font font = psf::blankFirst(psf::subset(whole, c.first, c.count), c.blank);
        TempDir dir;
        writeBytes(dir.file("sheet.bmp"), psf::sheet(font, c.layout));
        RunResult r = inspect({"sheet.bmp"}, dir.path());
        EXPECT_EQ(r.status, c.status) << c.family << "\n" << r.out;
        for (const std::string& words : c.says)
            EXPECT_NE(r.out.find(words), std::string::npos) << c.family << ": " << words << "\n" << r.out;
        const std::string command = lastLine(r.out);
        RunResult converted = runCommand(command, dir.path());
        EXPECT_EQ(converted.status, 0) << c.family;
        if (c.status == 0) {
            EXPECT_EQ(converted.out.find("possibly incomplete conversion"), std::string::npos)
                << c.family << ": " << command;
        }
        const int scale = c.layout.scanLines ? 2 : c.layout.scale;
        EXPECT_EQ(psf::compare(psf::scaled(font, scale, c.layout.scanLines),
                               psf::writtenGlyphs(readFile(dir.file("sheet.h")))),
                  "")
            << c.family << ": " << command;
    }
}

// Where nothing shows on which side of each dense cell its blank line
// lies, the finder must not pick one: it says why and what to do.
//  - A border around a tileset whose glyphs all keep their right column
//    and bottom row blank: cells from the border's edge, with the blank
//    line first, fit as well as cells a line in. Once the border is cut
//    off, the same glyphs convert whole.
//  - A chart whose glyph rows touch: below the title and the column labels
//    nothing shows whether each glyph's blank rows lie at the top of its
//    cell or at the bottom.
//  - A border around 32 columns of glyphs 10 wide, whose blank columns by
//    chance fold into windows a column narrower: still refused, not cut
//    with the fold's windows.
// The refusal names the offsets (-oX) that place the columns a line either
// way; the one where the border ends converts the tileset whole.
// Given the glyph size, pitch and count both ways, the tilesets convert as
// they stand.
TEST(Inspect, NothingShowsWhereDenseCellsBeginIsRefused) {
    struct Case {
        const char* font;
        int columns, left, top, right, bottom, gapX;
        bool chart;
        const char* failure;
        std::vector<std::string> six = {};  // the values that convert it as it stands
    };
    const Case cases[] = {
        {"Lat15-Terminus16", 16, 1, 1, 2, 1, 0, false,
         "No grid found: columns: whole cells fill the sheet inside a margin, and the cells may begin at x 0 or a "
         "line beside it: the margin hides on which side of each cell its blank line lies; rows: ",
         {"-cW", "8", "-cH", "16", "-rX", "8", "-rY", "16", "-nR", "16", "-nC", "16"}},
        {"Lat2-Fixed13", 16, 3, 1, 5, 0, 2, true,
         "No grid found: rows: whole cells fill the sheet inside a margin, and the cells may begin at y "},
        {"Lat15-TerminusBold18x10", 32, 5, 5, 1, 4, 0, false,
         "No grid found: columns: whole cells fill the sheet inside a margin, and the cells may begin at x ",
         {"-cW", "10", "-cH", "18", "-rX", "10", "-rY", "18", "-nR", "8", "-nC", "32"}},
    };
    for (const Case& c : cases) {
        psf::Font font;
        const std::string path = std::string(kFonts) + c.font + ".psf.gz";
        if (!psf::read(path, font).empty()) GTEST_SKIP() << "console fonts missing: " << path;
        psf::Layout l;
        l.columns = c.columns;
        l.left = c.left, l.top = c.top, l.right = c.right, l.bottom = c.bottom;
        l.gapX = c.gapX, l.gapY = 0;
        l.pad32 = c.chart;
        l.title = l.rowLabels = l.columnLabels = c.chart;
        TempDir dir;
        writeBytes(dir.file("sheet.bmp"), psf::sheet(font, l));
        RunResult r = inspect({"sheet.bmp"}, dir.path());
        EXPECT_EQ(r.status, 1) << c.font << "\n" << r.out;
        EXPECT_NE(r.out.find(c.failure), std::string::npos) << c.font << "\n" << r.out;
        const std::string advice = lastLine(r.out);
        EXPECT_EQ(advice.rfind("To convert it, cut the border off the sheet, with any title or labels in it, so that "
                               "the cells fill it to its edges",
                               0),
                  0u)
            << c.font << "\n" << r.out;
        if (c.chart) continue;

        // Or the offsets that put the cells where the border ends: the
        // advice names them beside the others that hold all the ink, for
        // each direction it cannot tell (the columns always, here).
        std::vector<std::string> offsets = {"sheet.bmp"};
        for (const auto& [key, axis, start] : {std::make_tuple("-oX", "x", c.left), std::make_tuple("-oY", "y", c.top)}) {
            const std::string at = std::string(" (") + axis + " " + std::to_string(start) + ")";
            const size_t where = advice.find(at), named = advice.rfind(std::string(key) + " ", where);
            if (where == std::string::npos && key == std::string("-oY")) continue;
            ASSERT_NE(where, std::string::npos) << c.font << "\n" << advice;
            ASSERT_NE(named, std::string::npos) << advice;
            offsets.insert(offsets.end(), {key, advice.substr(named + 4, where - named - 4)});
        }
        r = inspect(offsets, dir.path());
        ASSERT_EQ(r.status, 0) << c.font << "\n" << r.out;
        EXPECT_EQ(runCommand(lastLine(r.out), dir.path()).status, 0);
        EXPECT_EQ(psf::compare(font, psf::writtenGlyphs(readFile(dir.file("sheet.h")))), "") << c.font;

        // Glyph size, pitch and count given both ways are the grid: the
        // cells are placed where the glyphs lie whole, and convert.
        std::vector<std::string> args = {"sheet.bmp"};
        args.insert(args.end(), c.six.begin(), c.six.end());
        r = inspect(args, dir.path());
        ASSERT_EQ(r.status, 0) << c.font << "\n" << r.out;
        EXPECT_NE(r.out.find("Every ink pixel will be written.\n"), std::string::npos) << r.out;
        EXPECT_EQ(runCommand(lastLine(r.out), dir.path()).status, 0);
        EXPECT_EQ(psf::compare(font, psf::writtenGlyphs(readFile(dir.file("sheet.h")))), "") << c.font;

        l.left = l.top = l.right = l.bottom = 0;
        writeBytes(dir.file("sheet.bmp"), psf::sheet(font, l));
        r = inspect({"sheet.bmp"}, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_EQ(runCommand(lastLine(r.out), dir.path()).status, 0);
        EXPECT_EQ(psf::compare(font, psf::writtenGlyphs(readFile(dir.file("sheet.h")))), "");
    }
}

// Glyph size, pitch and count given both ways are the grid: glyphs that
// touch inside a margin convert whole with them, the first cell placed
// where the glyphs lie whole (see also the refusals above).
TEST(Inspect, GivenValuesInFullAreTheGrid) {
    // Nine boxes of 3 x 3 that touch, one blank line left of them and one
    // above: cells from line 0 would leave the last line of ink out.
    std::vector<std::string> boxes(12);
    for (size_t k = 0; k < 9; ++k) place(boxes, 1 + (k % 3) * 3, 1 + (k / 3) * 3, "xxx/x.x/xxx");
    TempDir dir;
    writeBytes(dir.file("boxes.bmp"), bmp::fromArt(boxes, 32));
    EXPECT_EQ(inspect({"boxes.bmp"}, dir.path()).status, 1);
    const std::vector<std::string> six = {"boxes.bmp", "-cW", "3", "-cH", "3", "-rX", "3", "-rY", "3", "-nR", "3", "-nC", "3"};
    std::vector<std::string> withOffsets = six;
    withOffsets.insert(withOffsets.end(), {"-oX", "0", "-oY", "0"});
    std::string nine;
    for (int k = 0; k < 9; ++k) nine += "0xe0,  // xxx\n0xa0,  // x.x\n0xe0,  // xxx\n\n";
    for (const std::vector<std::string>& args : {six, withOffsets}) {
        RunResult r = inspect(args, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
        EXPECT_NE(r.out.find("  glyph width 3 (given), pitch 3 (given), count 3 (given), start 1 ("), std::string::npos)
            << r.out;
        EXPECT_EQ(runCommand(lastLine(r.out), dir.path()).status, 0);
        const std::string header = fileExists(dir.file("boxes_sheet.h")) ? "boxes_sheet.h" : "boxes.h";
        EXPECT_NE(readFile(dir.file(header)).find("_3x3[] = {\n" + nine + "};\n"), std::string::npos)
            << readFile(dir.file(header));
    }
}

// The six values a user reads off a console font's sheet convert it whole
// whatever lies around the glyphs: the title above them, the labels of a
// chart at the grid's own pitch (in windows as like the glyphs as can be),
// or glyph rows left blank before the first ink (cells given, not margin).
TEST(Inspect, SixGivenValuesConvertWhatLiesAroundTheGlyphs) {
    struct Case {
        const char* name;
        const char* font;
        size_t first, count, blank;
        int status;
        void (*change)(psf::Layout&);
    };
    const Case cases[] = {
        {"a title 3 lines above", "Lat15-Terminus16", 32, 95, 0, 3,
         [](psf::Layout& l) { l.title = true, l.titleText = "TITLE", l.titleGap = 3; }},
        {"hex labels at the pitch, cells 1 apart", "Lat2-Terminus16", 0, 256, 0, 3,
         [](psf::Layout& l) { l.pitchLabels = true, l.gapX = l.gapY = 1; }},
        {"hex labels at the pitch, columns touching", "Lat2-TerminusBold16", 0, 256, 0, 3,
         [](psf::Layout& l) { l.pitchLabels = true, l.gapX = 0, l.gapY = 2; }},
        {"the first two glyph rows blank", "Lat15-Fixed16", 0, 256, 32, 0,
         [](psf::Layout& l) { l.left = l.top = 0, l.gapX = l.gapY = 1; }},
    };
    for (const Case& c : cases) {
        psf::Font whole;
        const std::string path = std::string(kFonts) + c.font + ".psf.gz";
        if (!psf::read(path, whole).empty()) GTEST_SKIP() << "console fonts missing: " << path;
        const psf::Font font = psf::blankFirst(psf::subset(whole, c.first, c.count), c.blank);
        psf::Layout l;
        l.firstCode = c.first;
        c.change(l);
        TempDir dir;
        writeBytes(dir.file("sheet.bmp"), psf::sheet(font, l));
        std::vector<std::string> args = {"sheet.bmp"};
        std::istringstream six(psf::gridOptions(font, l));
        for (std::string word; six >> word;) args.push_back(word);
        ASSERT_EQ(args.size(), 13u) << c.name;
        const RunResult r = inspect(args, dir.path());
        EXPECT_EQ(r.status, c.status) << c.name << "\n" << r.out;
        EXPECT_EQ(runCommand(lastLine(r.out), dir.path()).status, 0) << c.name;
        EXPECT_EQ(psf::compare(font, psf::writtenGlyphs(readFile(dir.file("sheet.h")))), "")
            << c.name << ": " << lastLine(r.out);
    }
}

// Two glyph rows of bars that sit alike in half their cells at pitches 5,
// 6 and 7: both best grids are reported with the value that decides, and
// once it is given the report names it.
TEST(Inspect, TwoGridsThatTieAreBothReported) {
    TempDir dir;
    writeBytes(dir.file("tie.bmp"),
               bmp::fromArt({"", "xxx", "....xxx", "", "", "", "", "xxx", "....xxx", ""}, 32));
    RunResult r = inspect({"tie.bmp"}, dir.path());
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("Two grids explain the sheet nearly equally well: the glyphs sit alike in "
                         "50 % and 50 % of their cells, and both hold every ink row. Give the "
                         "vertical pitch (-rY) that is right:\n"),
              std::string::npos)
        << r.out;
    // Each grid's command gives its whole direction: lines 1-2 and 7-8 at
    // a pitch of 6, lines 1-3 and 6-8 at a pitch of 5.
    EXPECT_NE(r.out.find("  -rY 6: 2 of 2 pixel rows at a pitch of 6, the first from 1\n"
                         "    runeplate-inspect tie.bmp -rY 6 -cH 2 -nR 2\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  -rY 5: 2 of 3 pixel rows at a pitch of 5, the first from 1\n"
                         "    runeplate-inspect tie.bmp -rY 5 -cH 3 -nR 2\n"),
              std::string::npos)
        << r.out;
    EXPECT_FALSE(fileExists(dir.file("tie-grid.png")));

    r = inspect({"tie.bmp", "-rY", "6", "-cH", "2", "-nR", "2"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Rows: 2 of 2 pixel rows at a pitch of 6, the first from 1\n"), std::string::npos) << r.out;

    r = inspect({"tie.bmp", "-rY", "6"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("  the given pitch 6 decides: a pitch of 5 fits the sheet nearly as well\n"),
              std::string::npos)
        << r.out;
}

// The small sheet of twelve 3 x 3 cells on a 64-pixel-wide sheet, with one
// stray pixel far to the right of the grid at (60, 5).
std::vector<std::string> strayMarkSheet() {
    std::vector<std::string> art = threeByThreeSheet();
    place(art, 60, 5, "x");
    return art;
}

struct Rgb {
    unsigned r, g, b;
    bool operator==(const Rgb& o) const { return r == o.r && g == o.g && b == o.b; }
};

TEST(Inspect, StrayMarkIsLeftOutAndShownInRed) {
    TempDir dir;
    writeBytes(dir.file("stray.bmp"), bmp::fromArt(strayMarkSheet(), 64));
    RunResult r = inspect({"stray.bmp", "--picture", "grid.png"}, dir.path());
    EXPECT_EQ(r.status, 3);
    EXPECT_NE(r.out.find("- 1 ink pixels lie outside every glyph window that will be written:\n"
                         "    a stray mark at x 60, y 5\n"),
              std::string::npos)
        << r.out;
    // Cell H of the second row and cell J of the last row are blank; the
    // count is one more than the three glyph rows so that the last row is
    // not ended at J.
    EXPECT_NE(r.out.find("2 cells will be written as blank glyphs (glyph row, column): (1, 3) (2, 1)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("\nPicture: grid.png\n"), std::string::npos);
    EXPECT_EQ(lastLine(r.out), kRuneplate + " stray.bmp stray.h -cW 3 -cH 3 -rX 8 -rY 4 -nR 4 -nC 4");

    // 64 x 12 pixels at 4000 / 64 = 62 times.
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, dir.file("grid.png").c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(image.width, 64u * 62);
    ASSERT_EQ(image.height, 12u * 62);
    const auto at = [&](unsigned x, unsigned y) {
        const size_t i = (size_t{y} * image.width + x) * 3;
        return Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
    };
    const Rgb red{230, 0, 0}, black{0, 0, 0}, shade{200, 200, 200}, outline{40, 110, 230},
        paper{255, 255, 255};
    EXPECT_EQ(at(60 * 62 + 31, 5 * 62 + 31), red);      // the stray mark
    EXPECT_EQ(at(1 * 62 + 31, 1 * 62 + 31), black);     // A's top-left pixel
    EXPECT_EQ(at(25 * 62 + 50, 6 * 62 + 10), shade);    // inside blank cell H
    EXPECT_EQ(at(1 * 62 - 1, 2 * 62), outline);         // left of A's window
    EXPECT_EQ(at(4 * 62, 2 * 62), outline);             // right of A's window
    EXPECT_EQ(at(2 * 62 + 31, 1 * 62 - 1), outline);    // above A's window
    EXPECT_EQ(at(5 * 62, 2 * 62), paper);               // between the windows
}

// A sheet of 4096 x 4096 pixels with the twelve cells at its top left: the
// prepared sheet leaves the 4083 blank rows below the grid out, and the
// picture shows x 0-43 (the ink ends at 27, plus a margin of 16) of its 13
// rows, at 4000 / 44 = 90 times.
TEST(Inspect, PictureOfAHugeBlankSheetIsCropped) {
    TempDir dir;
    std::vector<std::string> art = threeByThreeSheet();
    art.resize(4096);
    writeBytes(dir.file("huge.bmp"), bmp::fromArt(art, 4096));
    RunResult r = inspect({"huge.bmp", "--picture", "grid.png"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\nPicture: grid.png\n  cropped to x 0-43, y 0-12 of the 4096 x 4096 "
                         "pixels: the rest holds neither ink nor glyph windows (margin 16 pixels)\n"),
              std::string::npos)
        << r.out;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, dir.file("grid.png").c_str()));
    EXPECT_EQ(image.width, 44u * 90);
    EXPECT_EQ(image.height, 13u * 90);
    png_image_free(&image);
}

// Grid lines with a frame around 5 x 5 glyphs: found, left out without
// counting as lost ink, and drawn green in the picture, not red.
TEST(Inspect, GridLinesAreLeftOutAndDrawnApart) {
    const char* const glyphs[] = {"xxxxx/x...x/x...x/x...x/xxxxx", "x...x/.x.x./..x../.x.x./x...x",
                                  "..x../..x../xxxxx/..x../..x..", "x..../x..../x..../x..../xxxxx"};
    std::vector<std::string> art(31, std::string(37, '.'));
    for (size_t k = 0; k < 30; ++k) place(art, 1 + (k % 6) * 6, 1 + (k / 6) * 6, glyphs[k % 4]);
    for (size_t line = 0; line < 37; line += 6)
        for (size_t y = 0; y < 31; ++y) art[y][line] = 'x';
    for (size_t line = 0; line < 31; line += 6) art[line] = std::string(37, 'x');
    TempDir dir;
    writeBytes(dir.file("ruled.bmp"), bmp::fromArt(art, 64));
    RunResult r = inspect({"ruled.bmp", "--picture", "grid.png"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Every ink pixel will be written.\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("  grid lines of 1 pixel between the cells and around them, left out (every 6 "
                         "pixel columns from 0)\n"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Columns: 6 of 5 pixel columns at a pitch of 6, the first from 1\n"),
              std::string::npos)
        << r.out;
    // 64 x 31 pixels at 4000 / 64 = 62 times; the rule at x 0 and the glyph
    // pixel at (1, 1).
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, dir.file("grid.png").c_str()));
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    const auto at = [&](unsigned x, unsigned y) {
        const size_t i = (size_t{y} * image.width + x) * 3;
        return Rgb{rgb[i], rgb[i + 1], rgb[i + 2]};
    };
    EXPECT_EQ(at(0 * 62 + 31, 3 * 62 + 31), (Rgb{0, 160, 80}));  // the frame
    EXPECT_EQ(at(1 * 62 + 31, 1 * 62 + 31), (Rgb{0, 0, 0}));     // the first glyph
}

// Twelve 3 x 3 glyphs (none blank) at a pitch of 8 x `pitchY` from (1, 3),
// each with `extra` more lines of "x.x" below, under a title bar of 12
// pixels on row 0.
std::vector<std::string> titledSheet(size_t pitchX, size_t pitchY, size_t extra) {
    const char* glyphs[] = {"x.x/.x./x.x", "xxx/x../xxx", ".x./xxx/.x.", "xxx/x.x/xxx",
                            "x../.x./..x", "..x/.x./x..", "xxx/.../xxx", "x../x../xxx",
                            "x../x../xxx", ".x./.x./.x.", "..x/..x/xxx", "x.x/x.x/x.x"};
    std::vector<std::string> art(3 + 3 * pitchY + 2);
    for (size_t k = 0; k < 12; ++k) {
        std::string glyph = glyphs[k];
        for (size_t i = 0; i < extra; ++i) glyph += "/x.x";
        place(art, 1 + (k % 4) * pitchX, 3 + (k / 4) * pitchY, glyph);
    }
    place(art, 1, 0, std::string(12, 'x'));
    return art;
}

// All six values and -oY 3 for a titled sheet: the title is ink set apart
// (3). The converter counts its glyph rows from the title, so it will say
// "possibly incomplete conversion" of 20 rows where the third glyph row
// ends at 15, yet every glyph comes out whole. Redrawn with glyphs of 3 x 4
// at a pitch of 10 x 6 under the same values, the windows cut glyphs (4).
TEST(Inspect, TitledSheetAndItsRedrawUnderAStaleGrid) {
    TempDir dir;
    const std::vector<std::string> grid = {"-cW", "3", "-cH", "3", "-rX", "8", "-rY", "5",
                                           "-nR", "3", "-nC", "4", "-oY", "3"};
    writeBytes(dir.file("titled.bmp"), bmp::fromArt(titledSheet(8, 5, 0), 64));
    std::vector<std::string> args = {"titled.bmp"};
    args.insert(args.end(), grid.begin(), grid.end());
    RunResult r = inspect(args, dir.path());
    EXPECT_EQ(r.status, 3) << r.out;
    for (const char* line : {"\n    a title above the grid: 12 pixels at x 1-12, y 0\n",
                             "\nLost ink: 12 pixels set apart, 0 pixels of glyphs, 0 faint cells\n"
                             "Converter warning: possibly incomplete conversion, every glyph row whole\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    RunResult converted = runCommand(lastLine(r.out), dir.path());
    EXPECT_EQ(converted.status, 0);
    EXPECT_NE(converted.out.find("\npossibly incomplete conversion\n"), std::string::npos);
    EXPECT_EQ(glyphBytes(readFile(dir.file("titled.h"))),
              "a0 40 a0 e0 80 e0 40 e0 40 e0 a0 e0 80 40 20 20 40 80 "
              "e0 00 e0 80 80 e0 80 80 e0 40 40 40 20 20 e0 a0 a0 a0");

    writeBytes(dir.file("titled.bmp"), bmp::fromArt(titledSheet(10, 6, 1), 64));
    r = inspect(args, dir.path());
    EXPECT_EQ(r.status, 4) << r.out;
    const size_t at = r.out.find("\nLost ink: ");
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_EQ(r.out.find(" 0 pixels of glyphs", at), std::string::npos) << r.out;
}

TEST(Inspect, ExitStatuses) {
    TempDir dir;
    writeBytes(dir.file("font.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    // Glyphs that touch in both directions: no blank line between cells.
    std::vector<std::string> touching(9);
    for (size_t k = 0; k < 9; ++k) place(touching, (k % 3) * 3, (k / 3) * 3, "xxx/x.x/xxx");
    writeBytes(dir.file("touching.bmp"), bmp::fromArt(touching, 32));
    bmp::Header eightBit;
    eightBit.width = 32;
    eightBit.height = 4;
    eightBit.bitCount = 8;
    writeBytes(dir.file("grey.bmp"), bmp::file(eightBit, std::vector<uint8_t>(128, 0)));
    writeBytes(dir.file("stray.bmp"), bmp::fromArt(strayMarkSheet(), 64));

    struct Case {
        std::vector<std::string> args;
        int status;
        std::string says;
    };
    const std::vector<Case> cases = {
        {{"font.bmp"}, 0, "Every ink pixel will be written.\n"},
        // Glyphs cut by the windows: 4, whatever else is lost. The third
        // column of A, B, C, D, E, F, G, I, K, L: 2+2+1+3+1+1+2+1+3+3.
        {{"font.bmp", "-cW", "2"}, 4, "- the glyph width 2 is smaller than the 3 lines of ink"},
        {{"font.bmp", "-cW", "2"}, 4, "\nLost ink: 0 pixels set apart, 19 pixels of glyphs, 0 faint cells\n"},
        // Windows x 1-2 of each cell of 3: every glyph whose piece reaches
        // its third column, all but H and J (blank) and L (whose right
        // stroke is a piece no window reaches).
        {{"font.bmp", "-cW", "2"}, 4, "- glyph ink crosses cell edges in 9 cells\n"},
        // The window one pixel left of the glyphs: their last column is cut.
        {{"font.bmp", "-oX", "1"}, 4, "count 4 (found), start 0 (from the given offset)\n"},
        // Only a stray mark outside every cell: 3.
        {{"stray.bmp"}, 3, "\nLost ink: 1 pixels set apart, 0 pixels of glyphs, 0 faint cells\n"},
        {{"touching.bmp"}, 1, "No grid found: "},
        {{"touching.bmp"}, 1, "To convert it, give the glyph width and height (-cW, -cH)"},
        // Read by the image decoder: all paper.
        {{"grey.bmp"}, 1, "No grid found: the sheet holds no ink.\n"},
        {{"missing.bmp"}, 1, "Cannot open file missing.bmp."},
        {{"font.bmp", "-cW", "x"}, 2, "Invalid value <x> for option -cW.\n"},
        {{"font.bmp", "-rX", "-8"}, 1, "runeplate would refuse this grid: horizontal pitch -8 is negative.\n"},
        // Ink on every row, which the converter refuses: the prepared sheet
        // adds a glyph row of paper (rows 9-11) that also ends the count.
        {{"touching.bmp", "-cW", "3", "-cH", "3"}, 0,
         "\nPrepared sheet: touching_sheet.bmp (from touching.bmp: 3 blank rows added)\n"},
        {{}, 1, "Usage: runeplate-inspect IMAGE [KEY VALUE]... [--picture PATH] [--sheet PATH]\n"},
    };
    for (const Case& c : cases) {
        RunResult r = inspect(c.args, dir.path());
        const std::string label = ::testing::PrintToString(c.args);
        EXPECT_EQ(r.status, c.status) << label << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << label << "\n" << r.out;
    }
}

// Glyphs 3 wide that touch in pairs, a blank cell after each pair: with
// the width given, the blank columns every 9 pixels say nothing about how
// wide a glyph is, so no warning calls the given width too small.
TEST(Inspect, GivenWidthOfGlyphsTouchingInPairs) {
    std::vector<std::string> art(14);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 8; ++c)
            if (c % 3 != 2) place(art, c * 3, 1 + r * 4, "xxx/x.x/xxx");
    TempDir dir;
    writeBytes(dir.file("pairs.bmp"), bmp::fromArt(art, 32));
    RunResult r = inspect({"pairs.bmp", "-cW", "3"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Columns: 8 of 3 pixel columns at a pitch of 3, the first from 0\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Every ink pixel will be written.\n"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("is smaller than"), std::string::npos) << r.out;
}

// A --picture with no path after it: the inspector must not read past its
// arguments (a crash ends it by a signal, with a message on stderr).
TEST(Inspect, TrailingPictureWithoutPathDoesNotCrash) {
    TempDir dir;
    writeBytes(dir.file("font.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    RunResult r = inspect({"font.bmp", "--picture"}, dir.path());
    EXPECT_LT(r.status, 128) << r.err;
    EXPECT_EQ(r.err, "");
}

// The touching glyphs, with a blank row below them, once their size is
// given: the rest is found, the command keeps every value and option the
// user gave, and it converts the sheet.
TEST(Inspect, GivenValuesAreKept) {
    TempDir dir;
    std::vector<std::string> touching(10);
    for (size_t k = 0; k < 9; ++k) place(touching, (k % 3) * 3, (k / 3) * 3, "xxx/x.x/xxx");
    writeBytes(dir.file("touching sheet.bmp"), bmp::fromArt(touching, 32));
    RunResult r = inspect({"touching sheet.bmp", "-cW", "3", "-cH", "3", "-c", "1", "-f", "0"},
                          dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    // The one blank row lies right below the glyphs, where the converter
    // would start a fourth glyph row and warn; the prepared sheet ends the
    // count with a glyph row of paper instead (rows 9-11).
    EXPECT_EQ(lastLine(r.out), kRuneplate +
                                   " touching_sheet.bmp touching_sheet.h -cW 3 -cH 3 -rX 3 -rY 3 "
                                   "-nR 4 -nC 3 -f 0 -c 1");
    EXPECT_NE(r.out.find("glyph width 3 (given), pitch 3 (found), count 3 (found)"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("Prepared sheet: touching_sheet.bmp (from touching sheet.bmp: 2 blank "
                         "rows added)\n"),
              std::string::npos)
        << r.out;
    RunResult converted = runRuneplate({"touching sheet.bmp", "touching sheet.h", "-cW", "3", "-cH",
                                        "3", "-rX", "3", "-rY", "3", "-nR", "3", "-nC", "3", "-f",
                                        "0", "-c", "1"},
                                       dir.path());
    EXPECT_EQ(converted.status, 0) << converted.out;
    const std::string box = "{\n0xe0,  // xxx\n0xa0,  // x.x\n0xe0,  // xxx\n},\n";
    std::string nine;
    for (int k = 0; k < 9; ++k) nine += box;
    // The blank row below starts a fourth glyph row the count leaves out.
    EXPECT_NE(readFile(dir.file("touching sheet.h"))
                  .find("[][3] = {\n" + nine + "// possibly incomplete conversion\n};\n"),
              std::string::npos)
        << readFile(dir.file("touching sheet.h"));
    // The printed command, on the prepared sheet, writes the nine and no warning.
    RunResult printed = runCommand(lastLine(r.out), dir.path());
    EXPECT_EQ(printed.status, 0) << printed.out;
    EXPECT_NE(readFile(dir.file("touching_sheet.h")).find("[][3] = {\n" + nine + "};\n"),
              std::string::npos)
        << readFile(dir.file("touching_sheet.h"));
}

}  // namespace

namespace {

// The README shows the report on the example sheet with a margin; it must
// be what the inspector prints for it.
TEST(Inspect, ReadmeShowsTheReportOfTheExampleSheet) {
    const std::string readme = readFile(RUNEPLATE_SOURCE_DIR "/README.md");
    const std::string intro = "`build/examples`, reports:\n\n```\n";
    const size_t from = readme.find(intro);
    ASSERT_NE(from, std::string::npos);
    const size_t start = from + intro.size();
    const std::string shown = readme.substr(start, readme.find("```\n", start) - start);
    TempDir dir;
    writeBytes(dir.file("margin.bmp"),
               [] {
                   const std::string bytes = readFile(RUNEPLATE_BUILD_DIR "/examples/margin.bmp");
                   return std::vector<uint8_t>(bytes.begin(), bytes.end());
               }());
    // As a user runs it, with runeplate installed on the PATH.
    RunResult r = inspectWithPath(RUNEPLATE_BUILD_DIR ":", {"margin.bmp"}, dir.path());
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, shown);
}

// The picture the README shows is kept in docs/; the build must still draw
// it pixel for pixel.
std::vector<uint8_t> pngPixels(const std::string& path, png_image& image) {
    image = png_image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    return rgb;
}

TEST(Inspect, ReadmePictureIsWhatTheBuildDraws) {
    png_image shown, drawn;
    const std::vector<uint8_t> a = pngPixels(RUNEPLATE_SOURCE_DIR "/docs/margin-grid.png", shown);
    const std::vector<uint8_t> b = pngPixels(RUNEPLATE_BUILD_DIR "/examples/margin-grid.png", drawn);
    ASSERT_FALSE(a.empty());
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(shown.width, drawn.width);
    EXPECT_EQ(shown.height, drawn.height);
    EXPECT_TRUE(a == b);
}

// Glyph rows of tall console fonts with one blank line between them, where
// some glyphs reach that line, so no row is blank across the sheet: whole
// cells that fill the height (9 or 10 of 5 lines) would slice every glyph.
// The rows are found whole, and with the glyph height given as well, the
// sheet converts whole.
TEST(Inspect, TallGlyphsThatTouchAreNotSlicedIntoWholeCells) {
    struct Case {
        const char* font;
        psf::Layout layout;
        const char* height;
        const char* rows;  // 95 glyphs, 48 or 32 a row
    };
    auto layout = [](int columns, int left, int top, int right, int bottom, bool inverted) {
        psf::Layout l;
        l.columns = columns;
        l.left = left, l.top = top, l.right = right, l.bottom = bottom;
        l.gapX = 1, l.gapY = 1;
        l.inverted = inverted;
        return l;
    };
    const Case cases[] = {
        {"CyrAsia-TerminusBold20x10", layout(48, 2, 2, 1, 2, false), "20", "Rows: 2 of "},
        {"Uni1-VGA14", layout(32, 0, 3, 1, 3, true), "14", "Rows: 3 of "},
    };
    for (const Case& c : cases) {
        psf::Font font;
        const std::string path = std::string(kFonts) + c.font + ".psf.gz";
        if (!psf::read(path, font).empty()) GTEST_SKIP() << "console fonts missing: " << path;
        // The 95 printable ASCII glyphs.
        const psf::Font ascii = psf::subset(font, 32, 95);
        TempDir dir;
        writeBytes(dir.file("sheet.bmp"), psf::sheet(ascii, c.layout));
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"sheet.bmp"}, std::vector<std::string>{"sheet.bmp", "-cH", c.height}}) {
            RunResult r = inspect(args, dir.path());
            EXPECT_EQ(r.status, 0) << c.font << "\n" << r.out;
            EXPECT_NE(r.out.find(c.rows), std::string::npos) << c.font << "\n" << r.out;
            RunResult converted = runCommand(lastLine(r.out), dir.path());
            EXPECT_EQ(converted.status, 0) << c.font;
            EXPECT_EQ(psf::compare(ascii, psf::writtenGlyphs(readFile(dir.file("sheet.h")))), "")
                << c.font << ": " << lastLine(r.out);
        }
    }
}

}  // namespace
