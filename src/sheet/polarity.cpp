#include <bitset>

#include "sheet/font_sheet.h"

void FontSheet::normalisePolarity(const ConversionOptions& options) {
    if (options.invert > 0 || mostBitsSet()) invertPixels();
}

bool FontSheet::mostBitsSet() const {
    uint64_t set = 0;
    for (uint8_t b : pixels) set += std::bitset<8>(b).count();
    return set > 4 * static_cast<uint64_t>(pixels.size());
}

void FontSheet::invertPixels() {
    for (uint8_t& b : pixels) b = static_cast<uint8_t>(0xFF - b);
}
