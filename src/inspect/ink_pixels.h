#pragma once

#include <algorithm>
#include <cstdint>
#include <utility>

#include "sheet/font_sheet.h"

// Whether the pixel at (x, y), counted from the top left, is ink.
inline bool inkAt(const FontSheet& sheet, int64_t x, int64_t y) {
    return (sheet.storedRow(sheet.height - 1 - y)[x >> 3] & (0x80 >> (x & 7))) != 0;
}

// The first and last ink pixels of sheet row y left of column `width`, or
// {-1, -1} when it has none there; blank bytes are passed over whole.
inline std::pair<int64_t, int64_t> inkExtent(const FontSheet& sheet, int64_t y, int64_t width) {
    const uint8_t* row = sheet.storedRow(sheet.height - 1 - y);
    const int64_t bytes = std::min<int64_t>(sheet.rowStride, (width + 7) / 8);
    // Ink of byte i left of `width`.
    const auto inkOf = [&](int64_t i) {
        const int64_t past = width - i * 8;  // pixels of the byte before `width`
        return past >= 8 ? row[i] : static_cast<uint8_t>(row[i] & (0xFF << (8 - past)));
    };
    int64_t first = 0, last = bytes - 1;
    while (first < bytes && inkOf(first) == 0) ++first;
    if (first >= bytes) return {-1, -1};
    while (inkOf(last) == 0) --last;
    int64_t left = first * 8, right = last * 8 + 7;
    for (uint8_t bits = inkOf(first); !(bits & 0x80); bits = static_cast<uint8_t>(bits << 1)) ++left;
    for (uint8_t bits = inkOf(last); !(bits & 1); bits = static_cast<uint8_t>(bits >> 1)) --right;
    return {left, right};
}
