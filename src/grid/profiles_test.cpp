/*
 * Checks the all-zero scan and the blank-line profiles on tiny sheets, drawn from art with the top
 * row first or set up by hand. Both profile builds append to the sheet's flags, so each runs at
 * most once per sheet here. findInkBounds has to follow them, as it reads only those flags. What a
 * build returns is whether some line is blank, not whether there is ink.
 */
#include "grid/profiles.h"

#include <gtest/gtest.h>

#include "sheet_art.h"

namespace {

TEST(IsAllZero, Buffers) {
    EXPECT_TRUE(isAllZero(std::vector<uint8_t>{}));
    EXPECT_TRUE(isAllZero(std::vector<uint8_t>{0, 0, 0}));
    // A single byte leaves nothing to compare with the shifted copy, so only the check of the
    // first byte rejects it.
    EXPECT_FALSE(isAllZero(std::vector<uint8_t>{1}));
    EXPECT_FALSE(isAllZero(std::vector<uint8_t>{0, 0, 0x80}));
    EXPECT_FALSE(isAllZero(std::vector<uint8_t>{0x01, 0, 0}));
}

TEST(Profiles, OnlyInkInTheBottomStoredRow) {
    FontSheet sheet = sheetFromArt({"", "", "", "....x"}, 32);
    EXPECT_TRUE(sheet.buildRowProfile());
    EXPECT_TRUE(sheet.buildColumnProfile());
    sheet.findInkBounds();
    EXPECT_EQ(sheet.blankRows, profile("...x"));
    EXPECT_EQ(sheet.gridTop, 3);
    EXPECT_EQ(sheet.gridLeft, 4);
}

TEST(Profiles, OnlyTheTopLeftPixel) {
    FontSheet sheet = sheetFromArt({"x", "", ""}, 64);
    ASSERT_EQ(sheet.pixels[2 * 8], 0x80);  // stored row height - 1
    EXPECT_TRUE(sheet.buildRowProfile());
    EXPECT_TRUE(sheet.buildColumnProfile());
    sheet.findInkBounds();
    EXPECT_EQ(sheet.gridTop, 0);
    EXPECT_EQ(sheet.gridLeft, 0);
    EXPECT_EQ(sheet.blankRows, profile("x.."));
    std::vector<bool> columns(64, true);
    columns[0] = false;
    EXPECT_EQ(sheet.blankColumns, columns);
}

TEST(Profiles, OnlyTheRightmostColumn) {
    FontSheet sheet;
    sheet.rowStride = 4;
    sheet.height = 3;
    // The highest bit is the leftmost pixel, so 0x01 in byte 3 is column 3 * 8 + 7 = 31.
    sheet.pixels = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    EXPECT_FALSE(sheet.buildRowProfile());  // ink in every row
    EXPECT_EQ(sheet.blankRows, profile("xxx"));
    EXPECT_TRUE(sheet.buildColumnProfile());
    sheet.findInkBounds();
    EXPECT_EQ(sheet.gridLeft, 31);
    EXPECT_FALSE(sheet.blankColumns[31]);
    EXPECT_TRUE(sheet.isColumnBlank(30));
}

// Without ink the search for the first inked line runs off the end, so the bounds equal the
// sheet's 5 rows and 32 columns.
TEST(Profiles, AllBlankSheet) {
    FontSheet sheet = sheetFromArt({"", "", "", "", ""}, 32);
    EXPECT_TRUE(sheet.buildRowProfile());
    EXPECT_TRUE(sheet.buildColumnProfile());
    sheet.findInkBounds();
    EXPECT_EQ(sheet.gridTop, 5);
    EXPECT_EQ(sheet.gridLeft, 32);
}

TEST(Profiles, HeightZero) {
    FontSheet sheet;
    sheet.rowStride = 4;
    EXPECT_FALSE(sheet.buildRowProfile());
    EXPECT_TRUE(sheet.blankRows.empty());
    EXPECT_TRUE(sheet.isColumnBlank(0));  // no row holds ink
    EXPECT_TRUE(sheet.buildColumnProfile());
    sheet.findInkBounds();
    EXPECT_EQ(sheet.gridTop, 0);
}

// A row of no bytes counts as all zero and so as blank, while there is no column to flag.
TEST(Profiles, WidthZero) {
    FontSheet sheet;
    sheet.height = 3;
    EXPECT_TRUE(sheet.isRowBlank(1));
    EXPECT_TRUE(sheet.buildRowProfile());
    EXPECT_FALSE(sheet.buildColumnProfile());
    EXPECT_TRUE(sheet.blankColumns.empty());
    sheet.findInkBounds();
    EXPECT_EQ(sheet.gridTop, 3);
    EXPECT_EQ(sheet.gridLeft, 0);
}

TEST(Profiles, OutOfRangeLinesAreNotBlank) {
    FontSheet sheet = sheetFromArt({"", ""}, 32);
    EXPECT_FALSE(sheet.isRowBlank(-1));
    EXPECT_FALSE(sheet.isRowBlank(2));
    EXPECT_TRUE(sheet.isRowBlank(1));
    EXPECT_FALSE(sheet.isColumnBlank(-1));
    // The stride sets the limit: 32 / 8 = 4 is past the last of the row's 4 bytes.
    EXPECT_FALSE(sheet.isColumnBlank(32));
    EXPECT_TRUE(sheet.isColumnBlank(31));
}

TEST(Profiles, ColumnProfileMatchesColumnByColumnTest) {
    FontSheet sheet = sheetFromArt({"x...x.....", "", ".......x..x", "...x"}, 64);
    ASSERT_TRUE(sheet.buildColumnProfile());
    for (int c = 0; c < 64; ++c) EXPECT_EQ(sheet.blankColumns[c], sheet.isColumnBlank(c)) << c;
    EXPECT_EQ(sheet.blankColumns[0], false);
    EXPECT_EQ(sheet.blankColumns[1], true);
    EXPECT_EQ(sheet.blankColumns[10], false);
}

}  // namespace
