#pragma once

#include <string>
#include <vector>

#include "bmp_writer.h"
#include "sheet/font_sheet.h"

// A sheet whose pixels are drawn as text, top row first ('x' is a set bit).
inline FontSheet sheetFromArt(const std::vector<std::string>& art, int32_t width) {
    FontSheet sheet;
    sheet.rowStride = (width + 31) / 32 * 4;
    sheet.height = static_cast<int32_t>(art.size());
    const std::vector<uint8_t> rows = bmp::packRows(art, width);
    sheet.pixels.assign(rows.begin(), rows.end());
    return sheet;
}

// Flags of a profile: '.' blank (set), 'x' ink (clear).
inline std::vector<bool> profile(const std::string& text) {
    std::vector<bool> flags;
    for (char c : text) flags.push_back(c != 'x');
    return flags;
}

// N flags with ink on the given inclusive ranges.
inline std::vector<bool> inkRanges(size_t n, const std::vector<std::pair<size_t, size_t>>& ranges) {
    std::vector<bool> flags(n, true);
    for (auto [from, to] : ranges)
        for (size_t i = from; i <= to; ++i) flags[i] = false;
    return flags;
}
