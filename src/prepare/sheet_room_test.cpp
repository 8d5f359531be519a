#include "prepare/sheet_room.h"

#include <gtest/gtest.h>

namespace {

// Each case worked out from the converter's band loop: it counts rows from
// the first ink row, reads each line `offset` rows further down, ends a
// glyph row early at the bottom, and is quiet only when the glyph row after
// the last counted one would start at or past the bottom.
TEST(RowRoom, GivesTheConverterTheRowsItNeeds) {
    struct Case {
        const char* what;
        RowNeeds needs;
        RowRoom room;
    };
    auto needs = [](int64_t height, int64_t firstInk, int64_t lastInk, int64_t firstBlank,
                    int64_t glyphHeight, int64_t pitch, int64_t count, int64_t offset) {
        RowNeeds n;
        n.height = height, n.firstInk = firstInk, n.lastInk = lastInk, n.firstBlank = firstBlank;
        n.glyphHeight = glyphHeight, n.pitch = pitch, n.count = count, n.offset = offset;
        return n;
    };
    const Case cases[] = {
        // Windows 0-7 and 9-16 whose top line is blank: counted from row 1,
        // the second glyph row runs to row 17, one past the drawing.
        {"top line blank, no bottom margin", needs(17, 1, 16, 0, 8, 9, 2, -1), {18, 9, 2, true}},
        // Already right: rows 0-7 and 10-17, the next glyph row at 20.
        {"nothing to do", needs(20, 0, 17, 8, 8, 10, 2, 0), {20, 10, 2, true}},
        // Ten blank rows under the grid would make it warn; they go.
        {"paper below the grid", needs(30, 0, 17, 8, 8, 10, 2, 0), {20, 10, 2, true}},
        // One glyph row: its pitch reaches the bottom instead.
        {"one glyph row, rows below", needs(20, 2, 8, 0, 7, 9, 1, 0), {20, 18, 1, true}},
        {"one glyph row, no blank row", needs(7, 0, 6, -1, 7, 8, 1, 0), {8, 8, 1, true}},
        // A dense sheet of 16 rows of 16: no blank row. A 17th glyph row of
        // paper gives one, and the converter ends there writing nothing.
        {"dense, no blank row", needs(256, 0, 255, -1, 16, 16, 16, 0), {272, 16, 17, true}},
        // Glyph rows 0-1 blank: counted from row 32, read 32 rows higher,
        // the last glyph row needs rows up to 287.
        {"leading blank glyph rows", needs(256, 32, 255, 0, 16, 16, 16, -32), {288, 16, 16, true}},
        // A count of 4 on a sheet that ends after three glyph rows (rows
        // 1-3, 5-7, 9-11): the converter reaches the bottom first, so the
        // third is not ended at a blank cell, and nothing needs changing.
        {"the count runs past the bottom", needs(12, 1, 10, 0, 3, 4, 4, 0), {12, 4, 4, true}},
        // Ink below the grid: nothing can be left out, and it warns.
        {"a mark below the grid", needs(30, 0, 25, 8, 8, 10, 2, 0), {30, 10, 2, false}},
        // A title at rows 0-2, glyph rows at 5-12 and 15-22 (offset 5): the
        // second glyph row ends at row 17 of the count but reads down to 22,
        // so no height is quiet with two; a third glyph row of paper (rows
        // 25-32, read as 25-27 and the blank bottom row) ends the sheet.
        {"a title above the glyphs", needs(23, 0, 22, 3, 8, 10, 2, 5), {28, 10, 3, true}},
    };
    for (const Case& c : cases) {
        const RowRoom room = rowRoom(c.needs);
        EXPECT_EQ(room.height, c.room.height) << c.what;
        EXPECT_EQ(room.pitch, c.room.pitch) << c.what;
        EXPECT_EQ(room.count, c.room.count) << c.what;
        EXPECT_EQ(room.quiet, c.room.quiet) << c.what;
    }
}

TEST(RowRoom, KeepsGivenValues) {
    RowNeeds n;
    n.height = 256, n.firstInk = 0, n.lastInk = 255, n.glyphHeight = 16, n.pitch = 16;
    n.count = 16, n.countGiven = true;
    // The count stays; one blank row, and the converter will warn.
    RowRoom room = rowRoom(n);
    EXPECT_EQ(room.count, 16);
    EXPECT_EQ(room.height, 257);
    EXPECT_FALSE(room.quiet);
    // A given pitch on one glyph row stays too.
    n = RowNeeds{};
    n.height = 20, n.firstInk = 2, n.lastInk = 8, n.firstBlank = 0, n.glyphHeight = 7;
    n.pitch = 9, n.count = 1, n.pitchGiven = true;
    room = rowRoom(n);
    EXPECT_EQ(room.pitch, 9);
    EXPECT_EQ(room.height, 11);  // rows 11-19 are paper and go

    // A given count of -1 (every glyph row down to the bottom) on a sheet of
    // one inked row: still a blank row for the converter, which reads it as
    // one more glyph row, so no height is quiet.
    n = RowNeeds{};
    n.height = 1, n.firstInk = 0, n.lastInk = 0, n.glyphHeight = 1, n.pitch = 1, n.count = -1;
    n.countGiven = true;
    room = rowRoom(n);
    EXPECT_EQ(room.height, 2);
    EXPECT_EQ(room.count, -1);
    EXPECT_FALSE(room.quiet);
}

TEST(PreparedWidth, PadsToAMultipleOf32WithABlankColumn) {
    EXPECT_EQ(preparedWidth(110, false), 128);
    EXPECT_EQ(preparedWidth(1, false), 32);
    EXPECT_EQ(preparedWidth(128, true), 128);
    EXPECT_EQ(preparedWidth(128, false), 160);  // no blank column: 32 more
    EXPECT_EQ(preparedWidth(127, false), 128);  // the padding is the blank column
}

}  // namespace
