#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Console fonts (PSF 1 and 2, plain or gzip-compressed) laid out as sheets,
// and the check that a font runeplate wrote holds every pixel of them. Used
// by the tests and tools/try_console_fonts.sh; not by runeplate itself.
namespace psf {

struct Font {
    int width = 0, height = 0;
    std::vector<std::vector<uint8_t>> glyphs;  // rows of (width + 7) / 8 bytes
    bool ink(size_t glyph, int x, int y) const {
        const size_t stride = static_cast<size_t>(width + 7) / 8;
        return glyphs[glyph][static_cast<size_t>(y) * stride + static_cast<size_t>(x) / 8] &
               (0x80 >> (x % 8));
    }
};

// "" on success, else why the file was not read.
std::string read(const std::string& path, Font& font);

struct Layout {
    int columns = 16;         // glyphs per glyph row
    int left = 4, top = 4;    // margins before the first cell
    int right = 4, bottom = 4;
    int gapX = 2, gapY = 2;   // blank pixels between cells
    bool pad32 = true;        // widen the sheet to a multiple of 32 (else the width must be one)
    bool inverted = false;    // ink as clear bits
    std::vector<std::pair<int, int>> marks;  // stray ink pixels (x, y), in drawn pixels
    // Grid lines of one ink pixel, in the middle of the gaps between cells:
    // 0 none, 1 between the cells, 2 also a frame around them.
    int lines = 0;
    bool title = false;         // a line of glyphs above the grid, a cell and a half away
    std::string titleText = "Console font";
    int titleGap = -1;          // blank lines below the title (-1: half a glyph and one)
    size_t firstCode = 0;       // the character code of glyph 0, for the title's and labels' text
    bool rowLabels = false;     // hex code of each glyph row's first glyph, left of it
    bool columnLabels = false;  // hex digit of each column above it
    // A row of hex digits above the grid and a column of them left of it, as
    // a row and a column of the grid's own cells: one digit in each.
    bool pitchLabels = false;
    int scale = 1;              // every pixel drawn as scale x scale
    bool scanLines = false;     // every pixel drawn 2 wide, every other row left blank
};

// A sheet's pixels, top row first, one byte each: 1 ink, 0 paper.
struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> ink;
};

// The font's glyphs in order, row by row, as the layout draws them (scaled,
// padded, marked and inverted).
Pixels drawn(const Font& font, const Layout& layout);
// The same as a one-bit BMP.
std::vector<uint8_t> sheet(const Font& font, const Layout& layout);

// The six values that describe the glyph grid of that sheet, as options:
// "-cW W -cH H -rX PITCHX -rY PITCHY -nR ROWS -nC COLUMNS".
std::string gridOptions(const Font& font, const Layout& layout);

// The glyphs first ... first + count - 1 of a font (fewer at its end).
Font subset(const Font& font, size_t first, size_t count);
// The font with its first `count` glyphs blank.
Font blankFirst(const Font& font, size_t count);
// The font as a sheet drawn at that scale shows it: every pixel scale x
// scale, or 2 wide with a blank line below it for scan lines.
Font scaled(const Font& font, int scale, bool scanLines);

// The glyphs of a plain font file (flat layout), from the art comments.
std::vector<std::vector<std::string>> writtenGlyphs(const std::string& text);

// "" when the written glyphs hold exactly the font's glyphs, in order, all
// at one common offset inside their windows (glyphs past the font's end, if
// any, blank); else the first difference.
std::string compare(const Font& font, const std::vector<std::vector<std::string>>& written);

}  // namespace psf
