// The values of the printed command and the refusals, worked out from small
// sheets drawn as text.
#include "inspect/inspection.h"

#include <gtest/gtest.h>

#include <sstream>

#include "grids.h"
#include "inspect/report.h"
#include "sheet_art.h"
#include "small_sheets.h"

namespace {

InspectArgs parse(std::vector<const char*> argv) {
    argv.insert(argv.begin(), "runeplate-inspect");
    return parseInspectArgs(static_cast<int>(argv.size()), argv.data());
}

// A one-bit BMP that the converter reads as it stands.
Inspection inspect(FontSheet& sheet, const InspectArgs& args) {
    SheetSource source;
    source.width = int64_t{sheet.rowStride} * 8;
    return inspectSheet(sheet, args, source);
}

// Twelve 3 x 3 cells at x = 1, 9, 17, 25 and y = 1, 5, 9, all inked except
// that the glyphs of the first column leave their left column blank and
// those of the first row their top line. The first ink is at x 2 and y 2,
// one line into the grid each way; a blank row below leaves room for the
// window that starts above the first ink.
std::vector<std::string> offsetSheet() {
    std::vector<std::string> art(13);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 4; ++c) {
            std::string line = c == 0 ? ".xx" : "xxx";
            std::string top = r == 0 ? "..." : line;
            place(art, 1 + c * 8, 1 + r * 4, top + "/" + line + "/" + line);
        }
    return art;
}

// The converter starts at the first ink column and row; the windows start
// one before, so the command moves them left (-oX 1) and up (-oY -1).
TEST(Inspection, FoundOffsetsPutTheWindowsOnTheCells) {
    FontSheet sheet = sheetFromArt(offsetSheet(), 32);
    const Inspection i = inspect(sheet, parse({"font.bmp"}));
    ASSERT_TRUE(i.analysis.ok) << i.analysis.failure;
    ASSERT_EQ(i.refusal, "");
    EXPECT_EQ(i.grid.offsetX, 1);
    EXPECT_EQ(i.grid.offsetY, -1);
    EXPECT_EQ(i.windows.lostPixels, 0u);
    EXPECT_EQ(i.windows.glyphs, 12u);
}

// Cell J (last row, column 1) is blank, so with 3 glyph rows the converter
// ends the last row there and leaves K and L out. Found, the count becomes
// 4 so that it does not; given, it stays as given.
TEST(Inspection, GivenRowCountIsKept) {
    struct Case {
        std::vector<const char*> args;
        int32_t numRows;
        uint64_t glyphs;
    };
    const std::vector<Case> cases = {
        {{"font.bmp"}, 4, 12},
        {{"font.bmp", "-nR", "3"}, 3, 9},
    };
    for (const Case& c : cases) {
        FontSheet sheet = sheetFromArt(threeByThreeSheet(), 32);
        const InspectArgs args = parse(c.args);
        const Inspection i = inspect(sheet, args);
        ASSERT_TRUE(i.analysis.ok) << i.analysis.failure;
        EXPECT_EQ(i.grid.numRows, c.numRows) << c.args.size();
        EXPECT_EQ(i.windows.glyphs, c.glyphs) << c.args.size();
        EXPECT_NE(convertCommand(args, i.grid).find(" -nR " + std::to_string(c.numRows) + " "),
                  std::string::npos);
    }
}

TEST(Inspection, GlyphWiderThanTheSheetIsRefused) {
    FontSheet sheet = sheetFromArt(threeByThreeSheet(), 32);
    const Inspection i = inspect(
        sheet, parse({"font.bmp", "-cW", "40", "-cH", "3", "-rX", "40", "-rY", "4", "-nR", "3",
                      "-nC", "1"}));
    EXPECT_EQ(i.refusal, "glyph width 40 is wider than the sheet (32 pixels)");
}

std::string lineStarting(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) return line;
    return "";
}

// Which bits are ink, and why: -i is named whenever it was given.
TEST(Inspection, InkLineNamesWhatDecidedThePolarity) {
    std::vector<std::string> dark(12, std::string(32, 'x'));
    for (size_t k = 0; k < 4; ++k) place(dark, 1 + k * 8, 1, "...");
    struct Case {
        std::vector<std::string> art;
        std::vector<const char*> args;
        std::string ink;
    };
    const std::vector<Case> cases = {
        {threeByThreeSheet(), {"font.bmp"}, "Ink: set bits (the minority), "},
        {threeByThreeSheet(), {"font.bmp", "-i", "1"}, "Ink: clear bits (inverted by -i), "},
        {dark, {"font.bmp"}, "Ink: clear bits (set bits are the majority), "},
        {dark, {"font.bmp", "-i", "1"}, "Ink: clear bits (inverted by -i), "},
    };
    for (const Case& c : cases) {
        FontSheet sheet = sheetFromArt(c.art, 32);
        const InspectArgs args = parse(c.args);
        const Inspection i = inspect(sheet, args);
        EXPECT_EQ(lineStarting(gridReport(args, i.analysis, i.grid), "Ink: ").substr(0, c.ink.size()),
                  c.ink)
            << c.args.size();
    }
}

// Glyphs of 3 x 2 pixels at x = 1, 9, 17, 25 and y = 1, 5, 9. The
// converter's own detection finds the same columns, but it puts the rows'
// phase at 4 (the line before y 8 is blank too), not at 1: a different
// grid, though size, pitch and count agree.
TEST(Inspection, DetectionWithAnotherStartIsADifferentGrid) {
    std::vector<std::string> art(12);
    for (size_t k = 0; k < 12; ++k) place(art, 1 + (k % 4) * 8, 1 + (k / 4) * 4, "xxx/x.x");
    FontSheet sheet = sheetFromArt(art, 32);
    const Inspection i = inspect(sheet, parse({"font.bmp"}));
    ASSERT_TRUE(i.analysis.ok) << i.analysis.failure;
    ASSERT_EQ(i.analysis.rows.settled.start, 1);
    EXPECT_EQ(i.analysis.columns.detection, "size 3, pitch 8, 4 cells from 1 (the same grid)");
    EXPECT_EQ(i.analysis.rows.detection, "size 2, pitch 4, 3 cells from 4 (a different grid)");
}

}  // namespace

namespace {

// Sheets that the grid finder has to read past what misleads it, each with
// the grid worked out by hand: where the windows start, their size, pitch
// and count, and the ink left out; or the refusal and the value it names.
TEST(Inspection, FinderReadsPastWhatMisleadsIt) {
    struct Axis {
        int64_t start, size, pitch, count;
    };
    struct Case {
        const char* name;
        std::vector<std::string> art;
        int32_t width;
        std::vector<const char*> args;
        Axis rows, columns;
        uint64_t lost;
        std::string failure, advice;  // failure set: refused
    };
    // 3 x 3 glyphs in touching pairs, a blank cell after each pair: runs
    // of 6 ink columns 3 apart.
    std::vector<std::string> pairs(14);
    for (size_t r = 0; r < 3; ++r)
        for (size_t c = 0; c < 8; ++c)
            if (c % 3 != 2) place(pairs, c * 3, 1 + r * 4, "xxx/x.x/xxx");
    // Cells of 4 lines at a pitch of 5 from y -1: the first glyph row has
    // lost its top line to the edge of the sheet.
    std::vector<std::string> cutAtTop(17);
    for (size_t c = 0; c < 4; ++c) {
        place(cutAtTop, 1 + c * 4, 0, "x.x/x.x/xxx");
        for (size_t r = 1; r < 3; ++r) place(cutAtTop, 1 + c * 4, r * 5 - 1, "xxx/x.x/x.x/xxx");
    }
    // Seven columns and four rows of 3 x 3 glyphs at a pitch of 4.
    const char* const glyphs[] = {"xxx/x.x/xxx", "x.x/xxx/x.x", ".x./xxx/.x.", "xx./.xx/..x",
                                  "xxx/.x./.x.", "x../xxx/..x", ".xx/xx./x.."};
    const auto grid = [&](size_t height, size_t top) {
        std::vector<std::string> art(height);
        for (size_t k = 0; k < 28; ++k) place(art, 2 + (k % 7) * 4, top + (k / 7) * 4, glyphs[k % 7]);
        return art;
    };
    // A title of two lines above it (10 and 9 ink pixels), the second
    // three lines tall, so that no fold at the glyphs' pitch takes it in.
    std::vector<std::string> titled = grid(25, 9);
    place(titled, 2, 0, "x.x.xxx/xxx.x.x");
    place(titled, 2, 4, "xx..x/x.x.x/xx..x");
    // A bar of 17 pixels far right of the rows: no row is blank across the
    // whole sheet, only within the glyphs' columns.
    std::vector<std::string> barred = grid(20, 2);
    for (size_t y = 1; y < 18; ++y) place(barred, 44, y, "x");
    // The glyphs of each row touch: one run of 24 ink columns.
    std::vector<std::string> touching(20);
    for (size_t k = 0; k < 32; ++k) place(touching, 2 + (k % 8) * 3, 2 + (k / 8) * 4, glyphs[k % 7]);

    const std::vector<Case> cases = {
        {"touching pairs, width given", pairs, 32, {"-cW", "3"}, {1, 3, 4, 3}, {0, 3, 3, 8}, 0, "", ""},
        {"first cell above the top edge", cutAtTop, 32, {}, {}, {}, 0,
         "the first cell begins 1 line before the edge", "(-cH)"},
        {"title of two lines", titled, 32, {}, {9, 3, 4, 4}, {2, 3, 4, 7}, 19, "", ""},
        {"bar beside the rows", barred, 64, {}, {2, 3, 4, 4}, {2, 3, 4, 7}, 17, "", ""},
        {"touching glyphs, nothing given", touching, 32, {}, {}, {}, 0,
         "columns: one cell spans all the ink", "give the glyph width (-cW)"},
    };
    for (const Case& c : cases) {
        FontSheet sheet = sheetFromArt(c.art, c.width);
        std::vector<const char*> argv = c.args;
        argv.insert(argv.begin(), "font.bmp");
        const Inspection i = inspect(sheet, parse(argv));
        if (!c.failure.empty()) {
            EXPECT_FALSE(i.analysis.ok) << c.name;
            EXPECT_NE(i.analysis.failure.find(c.failure), std::string::npos) << c.name << ": " << i.analysis.failure;
            EXPECT_NE(i.analysis.advice.find(c.advice), std::string::npos) << c.name << ": " << i.analysis.advice;
            continue;
        }
        ASSERT_TRUE(i.analysis.ok) << c.name << ": " << i.analysis.failure;
        EXPECT_EQ(i.refusal, "") << c.name;
        const AxisGrid& rows = i.analysis.rows.settled;
        const AxisGrid& columns = i.analysis.columns.settled;
        EXPECT_EQ((std::vector<int64_t>{rows.start, rows.size, rows.pitch, rows.count}),
                  (std::vector<int64_t>{c.rows.start, c.rows.size, c.rows.pitch, c.rows.count}))
            << c.name;
        EXPECT_EQ((std::vector<int64_t>{columns.start, columns.size, columns.pitch, columns.count}),
                  (std::vector<int64_t>{c.columns.start, c.columns.size, c.columns.pitch, c.columns.count}))
            << c.name;
        EXPECT_EQ(i.windows.lostPixels, c.lost) << c.name;
    }
}

}  // namespace

namespace {

// Two glyph rows of four boxes 3 wide and 6 tall (one piece of 14 pixels
// each), at x = 0, 4, 8, 12 and y = 0, 7, checked against grids set by
// hand, however a finder came to them.
Inspection checked(const std::vector<const char*>& argv, const AxisGrid& rows, const AxisGrid& columns) {
    std::vector<std::string> art(13);
    for (size_t k = 0; k < 8; ++k) place(art, (k % 4) * 4, (k / 4) * 7, "xxx/x.x/x.x/x.x/x.x/xxx");
    const FontSheet sheet = sheetFromArt(art, 32);
    Inspection result;
    result.analysis.ok = true;
    result.analysis.rows.settled = rows;
    result.analysis.columns.settled = columns;
    checkChosenGrid(sheet, parse(argv), result);
    return result;
}

TEST(Inspection, FoundGridThatSlicesTheGlyphsIsRefused) {
    const AxisGrid columns = foundGrid(0, 3, 4, 4);
    // Rows of 3 lines cut every box in two.
    Inspection i = checked({"font.bmp"}, foundGrid(0, 3, 3, 5), columns);
    EXPECT_FALSE(i.analysis.ok);
    EXPECT_EQ(i.analysis.failure, "rows: the windows would cut 8 pieces of glyph ink apart (100 % of the ink)");
    EXPECT_EQ(i.analysis.advice, "give the glyph height (-cH) or the vertical pitch (-rY)");
    EXPECT_EQ(i.check.rowCutPieces, 8);
    EXPECT_EQ(i.check.columnCutPieces, 0);
    // Whole cells that touch: the cut halves are written, no paper crossed.
    EXPECT_EQ(i.check.crossingCells, 0);

    // The height given: the grid is the user's, and stays.
    i = checked({"font.bmp", "-cH", "3"}, foundGrid(0, 3, 3, 5), columns);
    EXPECT_TRUE(i.analysis.ok);
    EXPECT_EQ(i.check.rowCutPieces, 8);

    // The right rows: nothing cut.
    i = checked({"font.bmp"}, foundGrid(0, 6, 7, 2), columns);
    EXPECT_TRUE(i.analysis.ok);
    EXPECT_EQ(i.check.rowCutPieces + i.check.columnCutPieces, 0);
    EXPECT_EQ(i.check.checkedPixels, 8u * 14u);
}

// Windows of 2 columns at a pitch of 4, given: each box runs a column past
// its window into the paper between, in all eight cells.
TEST(Inspection, GlyphInkPastItsWindowIsCounted) {
    const Inspection i = checked({"font.bmp", "-cW", "2"}, foundGrid(0, 6, 7, 2), foundGrid(0, 2, 4, 4));
    EXPECT_TRUE(i.analysis.ok);
    EXPECT_EQ(i.check.columnCutPieces, 8);
    EXPECT_EQ(i.check.crossingCells, 8);
}


// One window of 13 lines over cells of 4 that touch, the boxes of its two
// rows joined by a bar across the blank line between them: the window is
// over 2.5 times as tall as the cells are wide, with no line blank in its
// ink, and refused, naming the height to give; given, it stays.
TEST(Inspection, FoundWindowFarTallerThanItsCellsAreWideIsRefused) {
    std::vector<std::string> art(13);
    for (size_t k = 0; k < 4; ++k) {
        place(art, k * 4, 0, "xxx/x.x/x.x/x.x/x.x/xxx");
        place(art, k * 4 + 1, 6, "x");
        place(art, k * 4, 7, "xxx/x.x/x.x/x.x/x.x/xxx");
    }
    const FontSheet sheet = sheetFromArt(art, 32);
    for (const bool given : {false, true}) {
        Inspection i;
        i.analysis.ok = true;
        i.analysis.rows.settled = foundGrid(0, 13, 13, 1);
        i.analysis.columns.settled = foundGrid(0, 4, 4, 4);
        checkChosenGrid(sheet, given ? parse({"font.bmp", "-cH", "13"}) : parse({"font.bmp"}), i);
        EXPECT_EQ(i.analysis.ok, given);
        if (given) continue;
        EXPECT_EQ(i.analysis.failure,
                  "rows: glyph row 0 is 13 pixel rows tall, over 2.5 times the width of its cells, with no pixel row "
                  "blank in its ink: it may hold rows of glyphs that touch, one above the other");
        EXPECT_EQ(i.analysis.advice, "give the glyph height (-cH) or the vertical pitch (-rY)");
    }
}

// Glyphs 21 lines tall with no line blank, in cells 4 wide with paper
// between them: over 5 times as tall as wide, which no font is drawn.
TEST(Inspection, FoundWindowOverFiveTimesTallerThanSpacedCellsIsRefused) {
    std::vector<std::string> art(21);
    std::string tall = "xxx";
    for (size_t line = 1; line < 20; ++line) tall += "/x.x";
    tall += "/xxx";
    for (size_t k = 0; k < 4; ++k) place(art, k * 5, 0, tall);
    Inspection i;
    i.analysis.ok = true;
    i.analysis.rows.settled = foundGrid(0, 21, 21, 1);
    i.analysis.columns.settled = foundGrid(0, 4, 5, 4);
    checkChosenGrid(sheetFromArt(art, 32), parse({"font.bmp"}), i);
    EXPECT_FALSE(i.analysis.ok);
    EXPECT_EQ(i.analysis.failure,
              "rows: glyph row 0 is 21 pixel rows tall, over 5 times the width of its cells, with no pixel row "
              "blank in its ink: it may hold rows of glyphs that touch, one above the other");
}

// A strip 8 lines tall whose columns were found 21 wide, over 2.5 times the
// rows' height, is refused, naming the width to give; at 20 wide, or with
// the width given, it stands.
TEST(Inspection, FoundCellsFarWiderThanTheRowsAreTallAreRefused) {
    std::vector<std::string> art(8);
    for (size_t k = 0; k < 8; ++k) place(art, k * 8, 0, "xxxxxxx/x....../x....../x....../x....../x....../x....../x......");
    const FontSheet sheet = sheetFromArt(art, 64);
    struct Case {
        int64_t width;
        std::vector<const char*> args;
        bool ok;
    };
    const Case cases[] = {
        {21, {"font.bmp", "-cH", "8"}, false},
        {20, {"font.bmp", "-cH", "8"}, true},
        {21, {"font.bmp", "-cH", "8", "-cW", "21"}, true},
    };
    for (const Case& c : cases) {
        Inspection i;
        i.analysis.ok = true;
        i.analysis.rows.settled = foundGrid(0, 8, 8, 1);
        i.analysis.columns.settled = foundGrid(0, c.width, c.width, 3);
        checkChosenGrid(sheet, parse(c.args), i);
        EXPECT_EQ(i.analysis.ok, c.ok) << c.width << " " << c.args.size();
        if (c.ok) continue;
        EXPECT_EQ(i.analysis.failure, "columns: the cells are 21 pixel columns wide, over 2.5 times the height of "
                                      "the glyph rows (8): they may hold glyphs side by side");
        EXPECT_EQ(i.analysis.advice, "give the glyph width (-cW) or the horizontal pitch (-rX)");
    }
}

// One window 13 lines tall holds both glyph rows, line 6 blank between
// them: the rows are refused, naming the height to give; given, it stays.
TEST(Inspection, FoundWindowThatHoldsTwoGlyphRowsIsRefused) {
    const AxisGrid columns = foundGrid(0, 3, 4, 4);
    Inspection i = checked({"font.bmp"}, foundGrid(0, 13, 13, 1), columns);
    EXPECT_FALSE(i.analysis.ok);
    EXPECT_EQ(i.analysis.failure,
              "rows: glyph row 0 looks like two rows of glyphs, one above the other, held apart by lines that are "
              "blank in nearly all of its cells");
    EXPECT_EQ(i.analysis.advice, "give the glyph height (-cH) or the vertical pitch (-rY)");
    i = checked({"font.bmp", "-rY", "13"}, foundGrid(0, 13, 13, 1), columns);
    EXPECT_TRUE(i.analysis.ok);
}

}  // namespace
