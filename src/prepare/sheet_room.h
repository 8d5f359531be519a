#pragma once

#include <cstdint>

// What a sheet must hold so that the converter, given all six grid values,
// cuts exactly the planned glyph rows: it counts rows from the first ink row
// (`firstInk`), reads each line `offset` rows further down, ends a glyph row
// early at the bottom of the sheet, and warns "possibly incomplete
// conversion" unless the glyph row after the last one it counts would start
// at or past the bottom. Paper is only ever added at the bottom (or, with
// nothing but paper there, left out), so no pixel moves.
struct RowNeeds {
    int64_t height = 0;         // rows as drawn
    int64_t firstInk = 0;       // the first row with ink
    int64_t lastInk = -1;       // the last row with ink
    int64_t firstBlank = -1;    // the first row without ink, -1 when none
    int64_t glyphHeight = 0;    // -cH
    int64_t pitch = 0;          // -rY
    int64_t count = 0;          // -nR
    int64_t offset = 0;         // -oY
    bool pitchGiven = false;    // the user fixed -rY
    bool countGiven = false;    // the user fixed -nR
};

struct RowRoom {
    int64_t height = 0;  // of the prepared sheet
    int64_t pitch = 0;   // a single glyph row's pitch reaches the bottom
    int64_t count = 0;   // one more when a blank glyph row must end the sheet
    bool quiet = true;   // false when no height keeps the converter from warning
};

RowRoom rowRoom(const RowNeeds& needs);

// The width of the prepared sheet: a multiple of 32, with 32 more columns of
// paper when the drawing has no blank column (the converter needs one).
int64_t preparedWidth(int64_t width, bool blankColumn);
