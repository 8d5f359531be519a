#include "grid/grid_finder.h"

#include <gtest/gtest.h>

namespace {

// A profile drawn as text: 'x' an ink line, anything else blank.
std::vector<bool> drawn(const std::string& text) {
    std::vector<bool> blank;
    for (char c : text) blank.push_back(c != 'x');
    return blank;
}

// `count` cells of `size` ink lines, `gap` blank lines apart, after `margin`
// blank lines, then blank lines up to a multiple of `padTo`.
std::string cells(int margin, int count, int size, int gap, int padTo = 1) {
    std::string text(static_cast<size_t>(margin), '.');
    for (int k = 0; k < count; ++k) {
        if (k > 0) text += std::string(static_cast<size_t>(gap), '.');
        text += std::string(static_cast<size_t>(size), 'x');
    }
    text += std::string(static_cast<size_t>(gap), '.');
    while (text.size() % static_cast<size_t>(padTo) != 0) text += '.';
    return text;
}

struct Case {
    const char* name;
    std::string profile;
    AxisGiven given;
    int64_t start, size, pitch, count, inkCells;
};

TEST(GridFinder, FindsTheGridOfRealLayouts) {
    std::vector<Case> cases = {
        {"no margin, one blank line", cells(0, 4, 8, 1), {}, 0, 8, 9, 4, 4},
        {"margin 4, padded to 32", cells(4, 16, 8, 2, 32), {}, 4, 8, 10, 16, 16},
        {"margin wider than a pitch", cells(13, 5, 8, 2), {}, 13, 8, 10, 5, 5},
        {"three blank lines", cells(1, 6, 16, 3, 32), {}, 1, 16, 19, 6, 6},
        {"four blank lines", cells(7, 6, 5, 4), {}, 7, 5, 9, 6, 6},
        // One glyph row whose glyphs all leave line 3 blank.
        {"glyph row split by a shared blank line",
         "..xxxxxxxx..xxx.xxxx..xxxxxxxx..xxxxxxxx..", {}, 2, 8, 10, 4, 4},
        // Every cell leaves line 2 blank: still one window per cell.
        {"all cells split", "..xx.xxxxx..xx.xxxxx..xx.xxxxx..xx.xxxxx..", {}, 2, 8, 10, 4, 4},
        {"blank cell inside", "..xxxxxxxx..xxxxxxxx............xxxxxxxx..", {}, 2, 8, 10, 4, 3},
        // A leading blank cell looks like margin: the grid starts at the ink.
        {"blank first cell", "............xxxxxxxx..xxxxxxxx..xxxxxxxx..", {}, 12, 8, 10, 3, 3},
        {"last cell holds less ink", "..xxxxxxxx..xxxxxxxx..xxxxxxxx..xxx.......", {}, 2, 8, 10, 4, 4},
        {"stray mark before the grid", "x.......................xxxxxxxx..xxxxxxxx..xxxxxxxx..xxxxxxxx..",
         {}, 24, 8, 10, 4, 4},
        {"stray mark after the grid", "..xxxxxxxx..xxxxxxxx..xxxxxxxx..xxxxxxxx.............x.....",
         {}, 2, 8, 10, 4, 4},
        {"title above the grid", "..xxxxxxxxxxxx......xxxxxxxx..xxxxxxxx..xxxxxxxx..", {}, 20, 8, 10, 3, 3},
        {"given pitch", cells(3, 4, 6, 4), {0, 10, 0}, 3, 6, 10, 4, 4},
        {"given size keeps the window", cells(3, 4, 6, 4), {8, 0, 0}, 3, 8, 10, 4, 4},
        {"given count", cells(3, 4, 6, 4), {0, 0, 2}, 3, 6, 10, 2, 4},
        // Touching cells: only the given size tells them apart.
        // Touching cells look like one wide cell; the sheet as a whole decides.
        {"touching cells", "..xxxxxxxxxxxxxxxxxxxxxxxx..", {}, 2, 24, 25, 1, 1},
        {"no blank line, size given", "..xxxxxxxxxxxxxxxxxxxxxxxx..", {8, 0, 0}, 2, 8, 8, 3, 3},
        {"no blank line, pitch given", "..xxxxxxxxxxxxxxxxxxxxxxxx..", {0, 12, 0}, 2, 12, 12, 2, 2},
    };
    for (int gap = 1; gap <= 4; ++gap)
        cases.push_back({"gap table", cells(5, 8, 7, gap, 32), {}, 5, 7, 7 + gap, 8, 8});
    for (const Case& c : cases) {
        const AxisGrid grid = findAxisGrid(drawn(c.profile), c.given);
        ASSERT_TRUE(grid.found) << c.name << ": " << grid.failure;
        EXPECT_EQ(grid.start, c.start) << c.name;
        EXPECT_EQ(grid.size, c.size) << c.name;
        EXPECT_EQ(grid.pitch, c.pitch) << c.name;
        EXPECT_EQ(grid.count, c.count) << c.name;
        EXPECT_EQ(grid.inkCells, c.inkCells) << c.name;
    }
}

TEST(GridFinder, RefusesWithTheReason) {
    struct Refusal {
        const char* name;
        std::string profile;
        std::string reason;
    };
    const std::vector<Refusal> cases = {
        {"no ink", "..........", "no line holds ink"},
        {"no blank line at all", "xxxxxxxxxxxxxxxx", "no blank line separates the cells"},
    };
    for (const Refusal& c : cases) {
        const AxisGrid grid = findAxisGrid(drawn(c.profile), {});
        EXPECT_FALSE(grid.found) << c.name;
        EXPECT_EQ(grid.failure, c.reason) << c.name;
    }
}

TEST(GridFinder, InkRuns) {
    const std::vector<InkRun> runs = findInkRuns(drawn("xx..x...xxx"));
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].first, 0);
    EXPECT_EQ(runs[0].last, 1);
    EXPECT_EQ(runs[1].first, 4);
    EXPECT_EQ(runs[1].last, 4);
    EXPECT_EQ(runs[2].first, 8);
    EXPECT_EQ(runs[2].last, 10);
}

}  // namespace
