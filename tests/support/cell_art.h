#pragma once

#include <string>
#include <vector>

#include "font/glyph_cell.h"

// A glyph window drawn as text, one string a line ('x' ink), all as wide as
// the first.
inline GlyphCell cellFromArt(const std::vector<std::string>& art) {
    GlyphCell cell;
    cell.width = art.empty() ? 0 : static_cast<uint32_t>(art[0].size());
    cell.height = static_cast<uint32_t>(art.size());
    cell.lines.assign(cell.lineBytes() * cell.height, 0);
    for (uint32_t y = 0; y < cell.height; ++y)
        for (uint32_t x = 0; x < cell.width; ++x)
            if (art[y][x] == 'x') cell.lines[y * cell.lineBytes() + x / 8] |= 0x80 >> (x % 8);
    return cell;
}
