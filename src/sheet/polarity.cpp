/*
 * Decides whether the sheet's bits are to be complemented and does so in place, at most once per
 * call. A positive option forces it; otherwise a strict majority of set bits does.
 */
#include <cstring>

#include "sheet/font_sheet.h"

namespace {

// Set bits of a 64-bit word without relying on a popcount instruction.
unsigned bitsSet(uint64_t v) {
    // Sums pairs, then nibbles, then bytes; the multiplication gathers the eight byte counts in
    // the top byte.
    v = v - ((v >> 1) & 0x5555555555555555u);
    v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<unsigned>((v * 0x0101010101010101u) >> 56);
}

}  // namespace

void FontSheet::normalisePolarity(const ConversionOptions& options) {
    if (options.invert > 0 || mostBitsSet()) invertPixels();
}

bool FontSheet::mostBitsSet() const {
    uint64_t set = 0;
    const size_t n = pixels.size();
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t word;
        std::memcpy(&word, pixels.data() + i, 8);
        set += bitsSet(word);
    }
    for (; i < n; ++i) set += bitsSet(pixels[i]);
    // The store has 8 * n bits, so a tie is not a majority.
    return set > 4 * static_cast<uint64_t>(n);
}

void FontSheet::invertPixels() {
    for (uint8_t& b : pixels) b = static_cast<uint8_t>(0xFF - b);
}
