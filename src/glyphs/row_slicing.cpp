#include "glyphs/row_slicing.h"

#include <algorithm>

#include "sheet/font_sheet.h"

uint8_t byteAtBit(const uint8_t* row, size_t length, int64_t bitOffset) {
    if (bitOffset <= -8) return 0;
    if (bitOffset < 0) return length == 0 ? 0 : static_cast<uint8_t>(row[0] >> -bitOffset);
    const uint64_t q = static_cast<uint64_t>(bitOffset) / 8;
    const unsigned r = static_cast<unsigned>(bitOffset % 8);
    if (q >= length) return 0;
    unsigned value = static_cast<unsigned>(row[q]) << r;
    if (r != 0 && q + 1 < length) value |= static_cast<unsigned>(row[q + 1]) >> (8 - r);
    return static_cast<uint8_t>(value);
}

void shiftRowInPlace(std::vector<uint8_t>& row, int64_t shift) {
    if (shift <= 0) return;
    const size_t n = row.size();
    if (static_cast<uint64_t>(shift) >= 8 * uint64_t{n}) {
        std::fill(row.begin(), row.end(), 0);
        return;
    }
    const size_t q = static_cast<size_t>(shift / 8);
    const unsigned r = static_cast<unsigned>(shift % 8);
    // Byte i takes bytes i + q and i + q + 1, neither of which has been
    // overwritten yet when going up.
    for (size_t i = 0; i + q < n; ++i) {
        unsigned value = static_cast<unsigned>(row[i + q]) << r;
        if (r != 0 && i + q + 1 < n) value |= static_cast<unsigned>(row[i + q + 1]) >> (8 - r);
        row[i] = static_cast<uint8_t>(value);
    }
    std::fill(row.end() - static_cast<std::ptrdiff_t>(q), row.end(), 0);
}

std::vector<uint8_t> shiftRowLeft(const std::vector<uint8_t>& row, int64_t shift) {
    std::vector<uint8_t> result = row;
    shiftRowInPlace(result, shift);
    return result;
}

void FontSheet::appendRowSlices(std::vector<std::vector<uint8_t>>& glyphBuffers,
                                std::vector<uint8_t>& row, uint32_t charWidth,
                                int32_t rasterX) const {
    if (glyphBuffers.empty()) return;
    const uint64_t lineBytes = (uint64_t{charWidth} + 7) / 8;
    const unsigned gap = static_cast<unsigned>(8 * lineBytes - charWidth);
    const uint8_t mask = static_cast<uint8_t>(0xFF << gap);
    // Each slice is cut straight out of the row at its own bit offset. That
    // gives what shifting the row by the pitch once per glyph column would,
    // without walking the whole row once per column.
    for (size_t j = 0; lineBytes != 0 && j < glyphBuffers.size(); ++j) {
        std::vector<uint8_t>& buffer = glyphBuffers[j];
        const int64_t first = static_cast<int64_t>(j) * rasterX;
        for (uint64_t k = 0; k < lineBytes; ++k)
            buffer.push_back(byteAtBit(row.data(), row.size(), first + static_cast<int64_t>(k) * 8));
        buffer.back() &= mask;
    }
    shiftRowInPlace(row, static_cast<int64_t>(glyphBuffers.size()) * rasterX);
}
