#include "prepare/sheet_room.h"

#include <algorithm>
#include <cstdint>

namespace {

// The height at which the last counted glyph row gets all its lines.
int64_t completeHeight(const RowNeeds& n, int64_t pitch, int64_t count) {
    return n.firstInk + (count - 1) * pitch + n.glyphHeight;
}
// ... and at which its window reads no line past the bottom.
int64_t readHeight(const RowNeeds& n, int64_t pitch, int64_t count) {
    return completeHeight(n, pitch, count) + std::max<int64_t>(n.offset, 0);
}
// The converter stays quiet at this height or below.
int64_t quietHeight(const RowNeeds& n, int64_t pitch, int64_t count) {
    return n.firstInk + count * pitch;
}

bool hasBlankRow(const RowNeeds& n, int64_t height) {
    return height > n.height || (n.firstBlank >= 0 && n.firstBlank < height);
}

// A height at which the converter reads exactly `rows` glyph rows, the last
// one whole, keeps every ink row, holds a blank row and stays quiet; 0 when
// there is none. The converter stops reading at the bottom of the sheet, so
// a count above `rows` changes nothing but whether the last one ends at its
// first blank cell.
int64_t fit(const RowNeeds& n, int64_t rows) {
    const int64_t high = quietHeight(n, n.pitch, rows);
    // Lines read past the bottom repeat the bottom row, which is harmless
    // when that row is paper; so when the window cannot be read whole, a
    // blank bottom row will do.
    int64_t low = std::max(n.lastInk + 1, readHeight(n, n.pitch, rows));
    if (low > high) low = std::max(n.lastInk + 2, completeHeight(n, n.pitch, rows));
    int64_t height = std::clamp(n.height, low, std::max(low, high));
    if (!hasBlankRow(n, height)) ++height;
    return height >= low && height <= high ? height : 0;
}

}  // namespace

RowRoom rowRoom(const RowNeeds& n) {
    RowRoom room{n.height, n.pitch, n.count, true};
    if (n.pitch <= 0 || n.glyphHeight <= 0 || n.height <= 0) {
        room.quiet = false;
        if (!hasBlankRow(n, room.height)) ++room.height;
        return room;
    }
    // A count of 0 or less takes every glyph row down to the bottom.
    const int64_t count = n.count > 0 ? n.count : INT64_MAX;
    if (n.count == 1 && !n.pitchGiven) {
        // One glyph row: its pitch is free, so it reaches the bottom.
        room.height = std::max(n.height, readHeight(n, n.pitch, 1));
        if (!hasBlankRow(n, room.height)) ++room.height;
        room.pitch = room.height - n.firstInk;
        return room;
    }
    // The glyph rows that hold the ink, as far as the count goes.
    const int64_t windowTop = n.firstInk + n.offset;
    const int64_t inkRows = std::max<int64_t>(1, (n.lastInk - windowTop) / n.pitch + 1);
    const int64_t rows = std::min(count, inkRows);
    if (const int64_t height = fit(n, rows)) {
        room.height = height;
        return room;
    }
    // One more glyph row, all paper: the converter ends it at its first
    // (blank) cell and writes nothing of it.
    if (!n.countGiven && n.lastInk < windowTop + rows * n.pitch) {
        if (const int64_t height = fit(n, rows + 1)) {
            room.height = height;
            room.count = rows + 1;
            return room;
        }
    }
    room.quiet = false;
    room.height = std::max(n.height, readHeight(n, n.pitch, rows));
    if (!hasBlankRow(n, room.height)) ++room.height;
    return room;
}

int64_t preparedWidth(int64_t width, bool blankColumn) {
    const int64_t padded = (width + 31) / 32 * 32;
    return padded > width || blankColumn ? padded : padded + 32;
}
