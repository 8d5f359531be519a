#include "grid/profiles.h"

#include <algorithm>
#include <cstring>

#include "sheet/font_sheet.h"

bool isAllZero(const uint8_t* bytes, size_t n) {
    // Comparing the buffer with itself shifted by one byte lets memcmp do the
    // scan at word speed.
    return n == 0 || (bytes[0] == 0 && std::memcmp(bytes, bytes + 1, n - 1) == 0);
}

bool FontSheet::isRowBlank(int64_t r) const {
    if (r < 0 || r >= height) return false;
    return isAllZero(storedRow(height - 1 - r), static_cast<size_t>(rowStride));
}

bool FontSheet::isColumnBlank(int64_t c) const {
    if (c < 0 || c / 8 >= rowStride) return false;
    const uint8_t mask = static_cast<uint8_t>(0x80 >> (c % 8));
    for (int64_t s = 0; s < height; ++s)
        if (storedRow(s)[c / 8] & mask) return false;
    return true;
}

bool FontSheet::buildRowProfile() {
    bool anyBlank = false;
    for (int64_t r = 0; r < height; ++r) {
        bool blank = isRowBlank(r);
        blankRows.push_back(blank);
        anyBlank = anyBlank || blank;
    }
    return anyBlank;
}

std::vector<bool> blankColumnsAmong(const FontSheet& sheet,
                                    const std::function<bool(int64_t)>& counted) {
    // A column holds ink when its bit is set in the OR of the rows. Asking
    // isColumnBlank per column would walk every row once per column.
    std::vector<uint8_t> ink(static_cast<size_t>(sheet.rowStride), 0);
    for (int64_t y = 0; y < sheet.height; ++y) {
        if (!counted(y)) continue;
        const uint8_t* row = sheet.storedRow(sheet.height - 1 - y);
        for (int32_t i = 0; i < sheet.rowStride; ++i) ink[i] |= row[i];
    }
    std::vector<bool> blank(ink.size() * 8);
    for (size_t c = 0; c < blank.size(); ++c) blank[c] = !(ink[c / 8] & (0x80 >> (c % 8)));
    return blank;
}

bool FontSheet::buildColumnProfile() {
    const std::vector<bool> flags = blankColumnsAmong(*this, [](int64_t) { return true; });
    blankColumns.insert(blankColumns.end(), flags.begin(), flags.end());
    return std::find(flags.begin(), flags.end(), true) != flags.end();
}

namespace {

int32_t firstInk(const std::vector<bool>& flags) {
    size_t i = 0;
    while (i < flags.size() && flags[i]) ++i;
    return static_cast<int32_t>(i);
}

}  // namespace

void FontSheet::findInkBounds() {
    gridTop = firstInk(blankRows);
    gridLeft = firstInk(blankColumns);
}
