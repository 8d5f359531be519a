#pragma once

#include <string>
#include <vector>

// Sheets small enough to work out every output byte by hand.

// Draws a glyph given as rows separated by '/' (".x./xxx") at (x, y),
// growing the drawing where it must.
inline void place(std::vector<std::string>& art, size_t x, size_t y, const std::string& glyph) {
    size_t row = y, col = x;
    for (char c : glyph) {
        if (c == '/') {
            ++row;
            col = x;
            continue;
        }
        if (art.size() <= row) art.resize(row + 1);
        if (art[row].size() <= col) art[row].resize(col + 1, '.');
        art[row][col++] = c;
    }
}

// Twelve cells of 3 x 3 pixels on a 32 x 12 sheet: columns start at x = 1, 9,
// 17, 25 (pitch 8), rows at y = 1, 5, 9 (pitch 4), so the last glyph row
// ends on the last pixel row. Cell H (second row) and cell J (last row) are
// blank.
inline const std::vector<std::string>& threeByThreeGlyphs() {
    static const std::vector<std::string> glyphs = {
        "x.x/.x./x.x", "xxx/x../xxx", ".x./xxx/.x.", "xxx/x.x/xxx",  // A B C D
        "x../.x./..x", "..x/.x./x..", "xxx/.../xxx", ".../.../...",  // E F G H
        "x../x../xxx", ".../.../...", "..x/..x/xxx", "x.x/x.x/x.x",  // I J K L
    };
    return glyphs;
}

inline std::vector<std::string> threeByThreeSheet() {
    std::vector<std::string> art(12);
    const auto& glyphs = threeByThreeGlyphs();
    for (size_t k = 0; k < glyphs.size(); ++k) place(art, 1 + (k % 4) * 8, 1 + (k / 4) * 4, glyphs[k]);
    return art;
}
