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

}  // namespace
