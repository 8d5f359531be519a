#include "psf_font.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Glyphs one pixel wide and two high for the codes '0' to '3': the even
// ones inked at the top, the odd ones at the bottom.
psf::Font digits() {
    psf::Font font;
    font.width = 1;
    font.height = 2;
    for (int g = 0; g < 4; ++g) font.glyphs.push_back(g % 2 ? std::vector<uint8_t>{0x00, 0x80} : std::vector<uint8_t>{0x80, 0x00});
    return font;
}

std::vector<std::string> art(const psf::Pixels& pixels) {
    std::vector<std::string> rows;
    for (int y = 0; y < pixels.height; ++y) {
        std::string row;
        for (int x = 0; x < pixels.width; ++x) row += pixels.ink[static_cast<size_t>(y * pixels.width + x)] ? 'x' : '.';
        rows.push_back(row);
    }
    return rows;
}

// Two a row, one blank pixel between cells, so a pitch of 2 x 3. The column
// labels '0' and '1' take the row of cells above the grid; the row labels,
// the high hex digit of each row's first code (0x30, 0x32: '3' both), the
// column left of it.
TEST(PsfSheet, PitchLabelsTakeARowAndAColumnOfCellsOfTheGridsOwnPitch) {
    psf::Layout layout;
    layout.columns = 2;
    layout.left = layout.top = layout.right = layout.bottom = 0;
    layout.gapX = layout.gapY = 1;
    layout.pad32 = false;
    layout.pitchLabels = true;
    layout.firstCode = '0';
    const std::vector<std::string> expected = {
        "..x..",  // '0' above column 0
        "....x",  // '1' above column 1
        ".....",
        "..x..",  // glyphs 0 and 1, the row's label '3' at the bottom
        "x...x",
        ".....",
        "..x..",
        "x...x",
    };
    EXPECT_EQ(art(psf::drawn(digits(), layout)), expected);
}

}  // namespace
