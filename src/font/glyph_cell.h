#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// One glyph's window as the slicer cut it: `height` lines of
// (width + 7) / 8 bytes, leftmost pixel in the top bit of the first byte.
struct GlyphCell {
    uint32_t width = 0;
    uint32_t height = 0;
    std::vector<uint8_t> lines;

    size_t lineBytes() const { return (static_cast<size_t>(width) + 7) / 8; }
    bool ink(uint32_t x, uint32_t y) const {
        return (lines[y * lineBytes() + x / 8] >> (7 - x % 8)) & 1;
    }
};

// A cut glyph buffer as a whole window: a glyph that the bottom of the sheet
// cut short gets blank lines below.
GlyphCell cellFromBuffer(std::vector<uint8_t> buffer, uint32_t width, uint32_t height);

// The part of a glyph's window that holds ink. Blank glyphs have an empty box.
struct InkBox {
    int32_t left = 0;
    int32_t top = 0;
    int32_t width = 0;
    int32_t height = 0;

    bool empty() const { return width == 0 || height == 0; }
    int32_t bottom() const { return top + height - 1; }  // last line, inclusive
    bool operator==(const InkBox& o) const {
        return left == o.left && top == o.top && width == o.width && height == o.height;
    }
};

InkBox findInkBox(const GlyphCell& cell);

// Ink pixels on each window line, over every glyph.
std::vector<uint64_t> inkPerLine(const std::vector<GlyphCell>& cells, uint32_t height);
