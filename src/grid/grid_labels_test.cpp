#include "grid/grid_labels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid_choice.h"
#include "grids.h"
#include "sheet/font_sheet.h"
#include "sheet_art.h"

namespace {

// Cells of 3 x 3 at a pitch of 4 both ways, 6 x 6 of them.
const std::vector<std::string> kDigits = {"x../x../x..", "xx./..x/xx.", "xxx/..x/xxx", "x.x/xxx/..x", ".xx/x../.xx"};
const std::vector<std::string> kGlyphs = {"xxx/xxx/xxx", ".x./xxx/.x.", "x.x/.x./x.x", "..x/.x./x..",
                                          "xxx/x.x/xxx", ".x./x.x/.x.", "xx./xx./...", "..x/..x/xxx"};

void place(std::vector<std::string>& art, size_t row, size_t column, const std::string& shape) {
    size_t y = row * 4, at = 0;
    while (at <= shape.size()) {
        const size_t end = std::min(shape.find('/', at), shape.size());
        const std::string part = shape.substr(at, end - at);
        std::string& line = art[y++];
        if (line.size() < column * 4 + part.size()) line.resize(column * 4 + part.size(), '.');
        line.replace(column * 4, part.size(), part);
        at = end + 1;
    }
}

// Glyphs in rows and columns 1-5; the first row and column as given.
std::vector<std::string> chart(const std::vector<std::string>& above, const std::vector<std::string>& beside,
                               const std::string& corner = "") {
    std::vector<std::string> art(24);
    for (size_t r = 1; r < 6; ++r)
        for (size_t c = 1; c < 6; ++c) place(art, r, c, kGlyphs[(r * 3 + c) % 8]);
    for (size_t k = 0; k < above.size(); ++k) place(art, 0, k + 1, above[k]);
    for (size_t k = 0; k < beside.size(); ++k) place(art, k + 1, 0, beside[k]);
    if (!corner.empty()) place(art, 0, 0, corner);
    return art;
}

const AxisGrid kCells = foundGrid(0, 3, 4, 6);

TEST(GridLabels, LabelsLeaveTheCornerBlankAndRepeatEachOther) {
    // Digits 1-5 above the columns, 1-3 beside the first rows.
    const std::vector<std::string> three = {kDigits[0], kDigits[1], kDigits[2]};
    EXPECT_TRUE(labelLines(sheetFromArt(chart(kDigits, three), 32), kCells, kCells));
    // Ink placed elsewhere in its cell still compares by its box.
    EXPECT_TRUE(labelLines(sheetFromArt(chart(kDigits, three), 32), foundGrid(0, 4, 4, 6), foundGrid(0, 4, 4, 6)));
    // A glyph in the corner: the first row and column are glyphs.
    EXPECT_FALSE(labelLines(sheetFromArt(chart(kDigits, three, kGlyphs[5]), 32), kCells, kCells));
    // Glyphs beside the rows that the first row does not hold.
    const std::vector<std::string> others = {kGlyphs[0], kGlyphs[1], kDigits[2]};
    EXPECT_FALSE(labelLines(sheetFromArt(chart(kDigits, others), 32), kCells, kCells));
    // One label beside the rows is too few to tell.
    EXPECT_FALSE(labelLines(sheetFromArt(chart(kDigits, {kDigits[0]}), 32), kCells, kCells));
    // So are three above the columns, though every one differs and the
    // two beside the rows repeat them; four are enough.
    const std::vector<std::string> twoBeside = {kDigits[0], kDigits[1]};
    EXPECT_FALSE(labelLines(sheetFromArt(chart({kDigits[0], kDigits[1], kDigits[2]}, twoBeside), 32), kCells, kCells));
    EXPECT_TRUE(
        labelLines(sheetFromArt(chart({kDigits[0], kDigits[1], kDigits[2], kDigits[3]}, twoBeside), 32), kCells, kCells));
    // The same box for every missing glyph above: alike, no labels.
    const std::vector<std::string> boxes(5, kGlyphs[4]);
    EXPECT_FALSE(labelLines(sheetFromArt(chart(boxes, {kGlyphs[4], kGlyphs[4]}), 32), kCells, kCells));
}

TEST(GridLabels, OnlyGridsOfAFewLinesEachWay) {
    const FontSheet sheet = sheetFromArt(chart(kDigits, {kDigits[0], kDigits[1]}), 32);
    EXPECT_TRUE(labelLines(sheet, kCells, kCells));
    EXPECT_FALSE(labelLines(sheet, foundGrid(0, 3, 4, 2), kCells));
    EXPECT_FALSE(labelLines(sheet, kCells, foundGrid(0, 3, 4, 4)));
}

// A title may stand a row of cells or two above the labels; the labels
// name the glyph rows and columns, and cells past the last are margin.
TEST(GridLabels, AChartAfterItsTitle) {
    std::vector<std::string> art = {"..xxxxxxxxxxx", "..x.x.x.x.x.x", "..xxxxxxxxxxx", ""};
    const std::vector<std::string> three = {kDigits[0], kDigits[1], kDigits[2]};
    for (const std::string& line : chart({kDigits[0], kDigits[1], kDigits[2], kDigits[3]}, three)) art.push_back(line);
    const FontSheet sheet = sheetFromArt(art, 32);
    const AxisGrid columns = foundGrid(0, 3, 4, 8);
    const ChartLabels labels = chartLabels(sheet, foundGrid(0, 3, 4, 7), columns);
    EXPECT_TRUE(labels.found);
    EXPECT_EQ(labels.titleRows, 1);
    EXPECT_EQ(labels.rows, 3);     // rows 4 and 5 hold glyphs no label names
    EXPECT_EQ(labels.columns, 4);  // column 5 too, and 6-7 hold nothing
    // Without the title, the labels are the first row.
    const ChartLabels plain = chartLabels(sheetFromArt(chart(kDigits, three), 32), kCells, columns);
    EXPECT_TRUE(plain.found);
    EXPECT_EQ(plain.titleRows, 0);
    EXPECT_EQ(plain.columns, 5);
    // A glyph in the corner: no labels, after a title or not.
    EXPECT_FALSE(chartLabels(sheetFromArt(chart(kDigits, three, kGlyphs[5]), 32), kCells, columns).found);
}

// The chosen grid of a chart leaves its labels out, the cells past the
// last label with them, also where the pitch is given (the cells are the
// same); a count given is the grid as given, labels and all.
TEST(GridLabels, LeftOutOfTheChosenGridUnlessACountIsGiven) {
    const FontSheet sheet = sheetFromArt(chart(kDigits, {kDigits[0], kDigits[1], kDigits[2], kDigits[3]}), 32);
    // Glyphs in cells 1-5 each way; labels name columns 1-5 and rows 1-4.
    AxisGiven pitch;
    pitch.pitch = 4;
    for (const AxisGiven& columns : {AxisGiven{}, pitch}) {
        const ChosenGrid found = chooseSheetGrid(sheet, {}, columns, 24);
        EXPECT_EQ(found.grid.columns.start, 4) << columns.pitch;
        EXPECT_EQ(found.grid.columns.count, 5) << columns.pitch;
        EXPECT_EQ(found.grid.rows.start, 4) << columns.pitch;
        EXPECT_EQ(found.grid.rows.count, 4) << columns.pitch;
    }
    AxisGiven count;
    count.count = 6;
    const ChosenGrid given = chooseSheetGrid(sheet, {}, count, 24);
    EXPECT_EQ(given.grid.columns.start, 0);
    EXPECT_EQ(given.grid.columns.count, 6);
    EXPECT_EQ(given.grid.rows.start, 0);
    EXPECT_EQ(given.grid.rows.count, 6);
}

}  // namespace
