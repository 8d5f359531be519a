/*
 * Packs pixels into bytes in three layouts. boxBitStream runs on from line to line without
 * padding, boxLines starts each line on a new byte, and windowPages stacks eight lines in a byte.
 * The buffers start as zeros, so only ink sets bits.
 */
#include "font/glyph_bits.h"

namespace {

bool inkAt(const GlyphCell& cell, int64_t x, int64_t y) {
    return x >= 0 && y >= 0 && x < cell.width && y < cell.height &&
           cell.ink(static_cast<uint32_t>(x), static_cast<uint32_t>(y));
}

}  // namespace

std::vector<uint8_t> boxBitStream(const GlyphCell& cell, const InkBox& box) {
    const uint64_t pixels = uint64_t(box.width) * uint64_t(box.height);
    std::vector<uint8_t> bits((pixels + 7) / 8, 0);
    // Counts on across line ends: pixel 9 of the box goes to byte 1 as 0x40.
    uint64_t at = 0;
    for (int64_t y = box.top; y < int64_t{box.top} + box.height; ++y)
        for (int64_t x = box.left; x < int64_t{box.left} + box.width; ++x, ++at)
            if (inkAt(cell, x, y)) bits[at / 8] |= static_cast<uint8_t>(0x80 >> (at % 8));
    return bits;
}

std::vector<uint8_t> boxLines(const GlyphCell& cell, const InkBox& box) {
    // A box 9 pixels wide takes 2 bytes a line, and the 7 spare low bits stay 0.
    const size_t stride = (static_cast<size_t>(box.width) + 7) / 8;
    std::vector<uint8_t> lines(stride * static_cast<size_t>(box.height), 0);
    for (int32_t y = 0; y < box.height; ++y)
        for (int32_t x = 0; x < box.width; ++x)
            if (inkAt(cell, int64_t{box.left} + x, int64_t{box.top} + y))
                lines[y * stride + x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
    return lines;
}

std::vector<uint8_t> windowPages(const GlyphCell& cell, uint32_t firstColumn) {
    const size_t pages = (static_cast<size_t>(cell.height) + 7) / 8;
    std::vector<uint8_t> bytes(pages * cell.width, 0);
    for (uint32_t y = 0; y < cell.height; ++y)
        for (uint32_t x = 0; x < cell.width; ++x)
            if (inkAt(cell, int64_t{firstColumn} + x, y))
                bytes[(y / 8) * cell.width + x] |= static_cast<uint8_t>(1u << (y % 8));
    return bytes;
}
