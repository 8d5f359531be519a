/*
 * Builds glyph cells from cut buffers and measures their ink. findInkBox and inkPerLine scan whole
 * bytes rather than pixels, so they count on the padding bits past the right edge being 0.
 * cellFromBuffer clears those bits.
 */
#include "font/glyph_cell.h"

#include <algorithm>
#include <bitset>

GlyphCell cellFromBuffer(std::vector<uint8_t> buffer, uint32_t width, uint32_t height) {
    GlyphCell cell;
    cell.width = width;
    cell.height = height;
    cell.lines = std::move(buffer);
    // Also cuts off bytes beyond the last line, so `lines` ends up with exactly lineBytes() *
    // height bytes. lineBytes() reads cell.width, which must be set first.
    cell.lines.resize(cell.lineBytes() * height, 0);
    // Pixels past the right edge are paper, whatever the buffer holds there.
    const uint8_t lastByte = static_cast<uint8_t>(0xFF00 >> (width % 8 == 0 ? 8 : width % 8));
    // `at` is one past a line's end. Width 10 gives the mask 0xFF00 >> 2, low byte 0xC0: two
    // pixels kept.
    for (size_t at = cell.lineBytes(); width != 0 && at <= cell.lines.size(); at += cell.lineBytes())
        cell.lines[at - 1] &= lastByte;
    return cell;
}

InkBox findInkBox(const GlyphCell& cell) {
    const size_t stride = cell.lineBytes();
    int64_t top = -1, bottom = -1, left = INT64_MAX, right = -1;
    for (uint32_t y = 0; y < cell.height; ++y) {
        const uint8_t* line = cell.lines.data() + y * stride;
        size_t first = 0, last = stride;
        while (first < stride && line[first] == 0) ++first;
        // Past this point the line has ink, which is what ends the backward scan and both bit
        // scans below.
        if (first == stride) continue;
        while (line[last - 1] == 0) --last;
        // Leftmost ink in the first inked byte, rightmost in the last one.
        int lead = 0, trail = 0;
        while (!((line[first] << lead) & 0x80)) ++lead;
        while (!((line[last - 1] >> trail) & 1)) ++trail;
        // Ink at pixel 7 alone: first 0, lead 7 gives left 7; last 1, trail 0 gives right 7.
        left = std::min<int64_t>(left, static_cast<int64_t>(first * 8) + lead);
        right = std::max<int64_t>(right, static_cast<int64_t>(last * 8) - 1 - trail);
        if (top < 0) top = y;
        bottom = y;
    }
    InkBox box;
    if (top < 0) return box;
    box.left = static_cast<int32_t>(left);
    box.top = static_cast<int32_t>(top);
    box.width = static_cast<int32_t>(right - left + 1);
    box.height = static_cast<int32_t>(bottom - top + 1);
    return box;
}

std::vector<uint64_t> inkPerLine(const std::vector<GlyphCell>& cells, uint32_t height) {
    std::vector<uint64_t> counts(height, 0);
    for (const GlyphCell& cell : cells) {
        const size_t stride = cell.lineBytes();
        for (uint32_t y = 0; y < std::min(height, cell.height); ++y)
            for (size_t i = 0; i < stride; ++i)
                counts[y] += std::bitset<8>(cell.lines[y * stride + i]).count();
    }
    return counts;
}
