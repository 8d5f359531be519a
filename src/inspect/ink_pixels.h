#pragma once

#include <cstdint>

#include "sheet/font_sheet.h"

// Calls f(x) for every ink pixel of sheet row y (counted from the top),
// skipping blank bytes whole.
template <typename F>
void forEachInk(const FontSheet& sheet, int64_t y, F f) {
    const uint8_t* row = sheet.storedRow(sheet.height - 1 - y);
    for (int32_t i = 0; i < sheet.rowStride; ++i) {
        if (row[i] == 0) continue;
        for (int bit = 0; bit < 8; ++bit)
            if (row[i] & (0x80 >> bit)) f(int64_t{i} * 8 + bit);
    }
}

// Whether the pixel at (x, y), counted from the top left, is ink.
inline bool inkAt(const FontSheet& sheet, int64_t x, int64_t y) {
    return (sheet.storedRow(sheet.height - 1 - y)[x >> 3] & (0x80 >> (x & 7))) != 0;
}
