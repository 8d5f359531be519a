// The printed command and the report's lines, from hand-made grids and
// analyses. The command's words are read back by a real shell, so only a
// quoting that the shell takes apart wrongly fails.
#include "inspect/report.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "shell_words.h"

namespace {

TEST(Report, QuotedWordsSurviveTheShell) {
    for (const std::string word :
         {"it's.bmp", "two words.bmp", "", "$HOME`id`.bmp", "back\\slash \"q\".bmp",
          "new\nline.bmp", "*.bmp", "'", "a'b'c", "~/x;rm -rf y&.bmp", "f\xc3\xbcnf.bmp"}) {
        EXPECT_EQ(shellWords("x " + shellQuote(word)), (std::vector<std::string>{"x", word}))
            << word;
    }
    // Paths of plain characters stay readable.
    for (const std::string word : {"font_8x16.bmp", "dir/a-b+c@d%e=f:g,h.bmp"})
        EXPECT_EQ(shellQuote(word), word);
}

InspectArgs parse(std::vector<const char*> argv) {
    argv.insert(argv.begin(), "runeplate-inspect");
    return parseInspectArgs(static_cast<int>(argv.size()), argv.data());
}

CommandGrid grid(int32_t offsetX, int32_t offsetY) {
    CommandGrid g;
    g.charWidth = 3, g.charHeight = 3, g.rasterX = 8, g.rasterY = 4;
    g.numRows = 4, g.numColumns = 4, g.offsetX = offsetX, g.offsetY = offsetY;
    return g;
}

// The words of a command: the program, the sheet, the destination, and the
// options as key and value (the converter reads them in any order).
struct Command {
    std::vector<std::string> files;  // program, sheet, destination
    std::map<std::string, std::string> options;
};

Command commandWords(const std::string& command) {
    const std::vector<std::string> words = shellWords(command);
    Command c;
    for (size_t i = 0; i < words.size() && i < 3; ++i) c.files.push_back(words[i]);
    for (size_t i = 3; i + 1 < words.size(); i += 2) {
        EXPECT_EQ(c.options.count(words[i]), 0u) << words[i] << " twice in " << command;
        c.options[words[i]] = words[i + 1];
    }
    EXPECT_EQ(words.size() % 2, 1u) << command;
    return c;
}

const std::map<std::string, std::string> kGridWords = {
    {"-cW", "3"}, {"-cH", "3"}, {"-rX", "8"}, {"-rY", "4"}, {"-nR", "4"}, {"-nC", "4"}};

TEST(Report, CommandHoldsTheGridAndEveryGivenOption) {
    struct Case {
        std::vector<const char*> args;
        CommandGrid grid;
        std::vector<std::string> files;
        std::map<std::string, std::string> extra;
    };
    const std::vector<Case> cases = {
        // A given -lE 0 differs from the converter's default, little-endian.
        {{"it's.bmp", "-lE", "0"}, grid(0, 0), {"runeplate", "it's.bmp", "it's.h"}, {{"-lE", "0"}}},
        {{"dir/my font.bmp", "-f", "0", "-c", "1", "-i", "1"},
         grid(2, -1),
         {"runeplate", "dir/my font.bmp", "my font.h"},
         {{"-oX", "2"}, {"-oY", "-1"}, {"-f", "0"}, {"-c", "1"}, {"-i", "1"}}},
    };
    for (const Case& c : cases) {
        const Command got = commandWords(convertCommand(parse(c.args), c.grid));
        std::map<std::string, std::string> options = kGridWords;
        options.insert(c.extra.begin(), c.extra.end());
        EXPECT_EQ(got.files, c.files);
        EXPECT_EQ(got.options, options) << c.args[0];
    }
}

// A prepared sheet holds ink as the converter's own rule reads it, or says
// -i 1 when it holds it as clear bits, whatever -i the user gave for the
// image. The program may be a path with any characters in it.
TEST(Report, CommandForAPreparedSheet) {
    struct Case {
        std::vector<const char*> args;
        bool inkClear;
        std::map<std::string, std::string> extra;
    };
    const std::vector<Case> cases = {
        {{"08x16 it's.png"}, true, {{"-i", "1"}}},
        {{"08x16 it's.png", "-i", "1", "-lE", "0"}, false, {{"-lE", "0"}}},
        {{"08x16 it's.png", "-i", "0"}, true, {{"-i", "1"}}},
    };
    for (const Case& c : cases) {
        CommandTarget target;
        target.program = "/home/me/it's build/runeplate";
        target.sheet = "font_08x16_it_s.bmp";
        target.destination = "font_08x16_it_s.h";
        target.prepared = true;
        target.inkClear = c.inkClear;
        const Command got = commandWords(convertCommand(parse(c.args), grid(0, 0), target));
        std::map<std::string, std::string> options = kGridWords;
        options.insert(c.extra.begin(), c.extra.end());
        EXPECT_EQ(got.files, (std::vector<std::string>{"/home/me/it's build/runeplate",
                                                       "font_08x16_it_s.bmp", "font_08x16_it_s.h"}));
        EXPECT_EQ(got.options, options) << c.args.size() << " " << c.inkClear;
    }
}

// The report line that starts with `prefix`, or "".
std::string lineStarting(const std::string& text, const std::string& prefix) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(prefix, 0) == 0) return line;
    return "";
}

AxisGrid axis(int64_t start, int64_t size, int64_t pitch, int64_t count) {
    AxisGrid g;
    g.found = true;
    g.start = start, g.size = size, g.pitch = pitch, g.count = count;
    return g;
}

// The twelve 3 x 3 cells, found: 3 rows from y 1 at a pitch of 4, 4 columns
// from x 1 at a pitch of 8.
SheetAnalysis threeByThreeAnalysis() {
    SheetAnalysis a;
    a.ok = true;
    a.width = 32;
    a.height = 12;
    a.blankRow = a.blankColumn = true;
    a.rows.settled = a.rows.found = axis(1, 3, 4, 3);
    a.columns.settled = a.columns.found = axis(1, 3, 8, 4);
    a.rows.firstInk = 1, a.rows.lastInk = 11;
    a.columns.firstInk = 1, a.columns.lastInk = 27;
    return a;
}

// Outside the grid, a mark of up to 4 pixels within 3 x 3 is a stray mark;
// more pixels, or a wider spread, is a title (or labels) by where it lies.
TEST(Report, StrayMarkIsAtMostFourPixelsWithinThreeByThree) {
    struct Case {
        uint64_t pixels;
        int64_t right, bottom;
        const char* line;
    };
    const Case cases[] = {
        {3, 32, 4, "    a stray mark of 3 pixels at x 30-32, y 4"},
        {4, 32, 6, "    a stray mark of 4 pixels at x 30-32, y 4-6"},
        {5, 32, 6, "    a title above the grid: 5 pixels at x 30-32, y 4-6"},
        {4, 33, 4, "    a title above the grid: 4 pixels at x 30-33, y 4"},
        {4, 30, 7, "    a title above the grid: 4 pixels at x 30, y 4-7"},
    };
    for (const Case& c : cases) {
        WindowPlan plan;
        plan.lostPixels = c.pixels;
        plan.lost = {LostInk{-1, 0, c.pixels, 30, 4, c.right, c.bottom}};
        const std::string text = warningsReport(threeByThreeAnalysis(), grid(0, 0), plan);
        EXPECT_EQ(lineStarting(text, "    "), c.line) << text;
    }
}

// The windows start where the converter puts them: the first ink line moved
// back by the offset.
TEST(Report, StartsAreTheFirstInkLineMinusTheOffsets) {
    SheetAnalysis a = threeByThreeAnalysis();
    a.columns.firstInk = 3;  // the grid starts 2 columns before the first ink
    a.rows.firstInk = 2;     // and 1 row above it
    const std::string text = gridReport(parse({"font.bmp"}), a, grid(2, -1));
    EXPECT_EQ(lineStarting(text, "Columns: "),
              "Columns: 4 of 3 pixel columns at a pitch of 8, the first from 1");
    EXPECT_EQ(lineStarting(text, "Rows: "), "Rows: 3 of 3 pixel rows at a pitch of 4, the first from 1");
}

// A lost pixel in a cell of the grid is named by it; a mark of two pixels
// just outside any edge of the grid (row -1 or 3, column -1 or 4) is named
// as a stray mark.
TEST(Report, LostInkIsNamedByItsCellOnlyInsideTheGrid) {
    struct Case {
        int64_t row, column;
        const char* line;
    };
    const Case cases[] = {
        {0, 0, "    2 in cell row 0 column 0 at x 30-31, y 4-4"},
        {2, 3, "    2 in cell row 2 column 3 at x 30-31, y 4-4"},
        {-1, 0, "    a stray mark of 2 pixels at x 30-31, y 4"},
        {3, 0, "    a stray mark of 2 pixels at x 30-31, y 4"},
        {0, -1, "    a stray mark of 2 pixels at x 30-31, y 4"},
        {0, 4, "    a stray mark of 2 pixels at x 30-31, y 4"},
    };
    for (const Case& c : cases) {
        WindowPlan plan;
        plan.lostPixels = 2;
        plan.lost = {LostInk{c.row, c.column, 2, 30, 4, 31, 4}};
        const std::string text = warningsReport(threeByThreeAnalysis(), grid(0, 0), plan);
        EXPECT_EQ(lineStarting(text, "    "), c.line) << text;
    }
}

// Ink of glyphs and ink set apart get warnings of their own, the glyphs'
// named by cell even outside the grid; the summary line counts both.
TEST(Report, LostInkOfGlyphsIsWarnedApartFromInkSetApart) {
    WindowPlan plan;
    plan.lostPixels = 10;
    plan.glyphLostPixels = 4;
    plan.lost = {LostInk{-1, 0, 6, 2, 0, 7, 0},        // a bar above the grid
                 LostInk{0, 4, 4, 33, 1, 34, 2, 1}};  // right of it, touching a glyph
    SheetAnalysis a = threeByThreeAnalysis();
    a.columns.sizeGiven = true;
    const std::string text = warningsReport(a, grid(0, 0), plan);
    EXPECT_NE(text.find("- 4 ink pixels of glyphs lie outside every glyph window that will be "
                        "written:\n    4 in cell row 0 column 4 at x 33-34, y 1-2\n    the given "
                        "grid values cut glyphs: correct them, or leave them out to have the grid "
                        "found\n- 6 ink pixels lie outside every glyph window that will be "
                        "written:\n    a title above the grid: 6 pixels at x 2-7, y 0\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(lostInkSummary(plan, 2),
              "Lost ink: 6 pixels set apart, 4 pixels of glyphs, 2 faint cells\n");
    EXPECT_EQ(lostInkSummary(WindowPlan{}, 0), "");
    EXPECT_EQ(lostInkSummary(WindowPlan{}, 1),
              "Lost ink: 0 pixels set apart, 0 pixels of glyphs, 1 faint cells\n");
}

// The converter's "possibly incomplete conversion" is a cut only when its
// last glyph row gets fewer lines than the glyph height.
TEST(Report, IncompleteWarningSaysWhetherAGlyphIsCut) {
    struct Case {
        bool incomplete;
        int64_t lastLines;
        const char* line;
    };
    const Case cases[] = {
        {false, 3, ""},
        {true, 3, "Converter warning: possibly incomplete conversion, every glyph row whole\n"},
        {true, 2, "Converter warning: possibly incomplete conversion, last glyph row cut short\n"},
    };
    for (const Case& c : cases) {
        WindowPlan plan;
        plan.incomplete = c.incomplete;
        plan.glyphRows = {{1, 3, 4, false}, {5, c.lastLines, 4, true}};
        EXPECT_EQ(incompleteSummary(plan, grid(0, 0)), c.line);
    }
}

// Where the last glyph row stops: before blank cells only (a font of 95 in
// rows of 16) nothing is lost, and a note says so under the glyph count,
// not a warning; before cells with ink, a warning that counts them, and
// where the row count was given (and so kept), the count that writes them,
// if the glyph row after the last is paper (the ink ends on line 11; rows
// at a pitch of 4). At its first cell (a row of paper) or not at all,
// neither.
TEST(Report, TheLastRowStopsWithOrWithoutLoss) {
    struct Case {
        bool stops;
        uint64_t at, inkAfter;
        bool countGiven;
        int64_t lastTop;  // of the last glyph row
        std::string note, warning;
    };
    const std::string lost = "- the last glyph row stops at its blank cell 0; the 16 cells from there on are left out, "
                             "15 of them with ink";
    const std::string more = lost + "; given -nR 5, a glyph row of paper more, the converter writes them\n";
    const Case cases[] = {
        {true, 15, 0, false, 9, "  the last glyph row ends at its blank cell 15: the 1 cell from there on holds no ink\n",
         ""},
        {true, 14, 0, false, 9, "  the last glyph row ends at its blank cell 14: the 2 cells from there on hold no ink\n",
         ""},
        {true, 12, 2, false, 9, "",
         "- the last glyph row stops at its blank cell 12; the 4 cells from there on are left out, 2 of "
         "them with ink\n"},
        {true, 0, 15, true, 9, "", more},
        {true, 0, 15, true, 8, "", more},
        {true, 0, 15, true, 7, "", lost + "\n"},
        {true, 0, 15, false, 9, "", lost + "\n"},
        {true, 0, 0, false, 9, "", ""},
        {false, 0, 0, false, 9, "", ""},
    };
    for (const Case& c : cases) {
        WindowPlan plan;
        plan.columns = 16;
        plan.lastRowStops = c.stops;
        plan.lastRowStopsAt = c.at;
        plan.inkCellsAfterStop = c.inkAfter;
        plan.glyphRows = {{c.lastTop - 4, 3, 16, false}, {c.lastTop, 3, 0, true}};
        SheetAnalysis analysis = threeByThreeAnalysis();
        analysis.rows.countGiven = c.countGiven;
        EXPECT_EQ(lastRowNote(plan), c.note) << c.at << " " << c.lastTop;
        EXPECT_EQ(warningsReport(analysis, grid(0, 0), plan), c.warning) << c.at << " " << c.lastTop;
    }
}

// The shades line only when they are many; the faint cells with the way out
// and the threshold that takes the inkiest of them (level 180 needs 71).
TEST(Report, ShadesAndFaintCells) {
    ShadeSplit shades;
    shades.threshold = 50;
    shades.inkPixels = 100;
    shades.inkShades = 30;
    shades.paperShades = 12;
    EXPECT_EQ(shadesLine(shades), "Shades: 42 pixels lie between paper and ink; at the threshold "
                                  "of 50 %, 30 were taken as ink and 12 as paper\n");
    EXPECT_EQ(shadesLine(ShadeSplit{}), "");
    EXPECT_EQ(faintCellsReport({}, shades), "");
    FaintCell a{1, 3, 3, 25, 5, 27, 7, 180}, b{2, 1, 2, 9, 9, 10, 9, 200};
    EXPECT_EQ(faintCellsReport({a, b}, shades),
              "- 2 cells hold only ink fainter than the threshold (50 %), taken for paper: they "
              "will be written blank (glyph row, column):\n"
              "    (1, 3): 3 pixels at x 25-27, y 5-7\n"
              "    (2, 1): 2 pixels at x 9-10, y 9-9\n"
              "    render the sheet without anti-aliasing, or give a threshold that takes their "
              "ink: -th 79 or more\n");
}

}  // namespace

namespace {

// A tie's two commands name the whole direction it lies in, each value
// under its own key, so that following either writes the grid it names:
// rows as pitch, height and count; columns as pitch, width and count. The
// grid found comes first, then the other (columns of 5 at a pitch of 6, or
// rows of 2 at a pitch of 5).
TEST(Report, ATiesCommandsGiveTheWholeDirection) {
    struct Case {
        bool rows;
        AxisGrid other;
        std::vector<std::vector<std::string>> commands;
    };
    const Case cases[] = {
        {false,
         axis(0, 5, 6, 5),
         {{"runeplate-inspect", "tie.bmp", "-rX", "8", "-cW", "3", "-nC", "4"},
          {"runeplate-inspect", "tie.bmp", "-rX", "6", "-cW", "5", "-nC", "5"}}},
        {true,
         axis(0, 2, 5, 2),
         {{"runeplate-inspect", "tie.bmp", "-rY", "4", "-cH", "3", "-nR", "3"},
          {"runeplate-inspect", "tie.bmp", "-rY", "5", "-cH", "2", "-nR", "2"}}},
    };
    for (const Case& c : cases) {
        SheetAnalysis a = threeByThreeAnalysis();
        a.tie = GridTie{true, c.rows, c.other, 0.9, 0.8};
        std::istringstream text(tieReport(parse({"tie.bmp"}), a));
        std::vector<std::vector<std::string>> commands;
        for (std::string line; std::getline(text, line);)
            if (line.rfind("    runeplate-inspect ", 0) == 0) commands.push_back(shellWords(line));
        EXPECT_EQ(commands, c.commands) << (c.rows ? "rows" : "columns");
    }
}

}  // namespace
