#pragma once

#include <string>

#include "psf_font.h"

// Glyphs drawn by another program (a TrueType render) into the cells of a
// known grid, read back from the image as plain PBM or PGM: the font each
// cell holds, and how far each glyph's ink reaches around its cell.
// Used by tools/try_truetype.sh through psfsheet.
namespace cells {

// The pixels of a plain PBM (P1: 1 is ink) or PGM (P2: ink lies below half
// the greatest value, as it does below 50 % luminance); width 0 when the
// text is neither.
psf::Pixels readPlain(const std::string& text);

// A grid: `count` cells of pitchX x pitchY, `columns` a row, the first at (left, top).
struct Grid {
    int left = 0, top = 0, pitchX = 1, pitchY = 1, columns = 1;
    size_t count = 0;
};

// The glyph in each cell, pitchX x pitchY (ink outside the image is paper).
psf::Font fromCells(const psf::Pixels& image, const Grid& grid);

// Where ink lies around the cells of one phase: those whose column and row
// are even or odd as phaseX and phaseY are. Drawn alone, such glyphs lie two
// pitches apart, so all ink up to half a pitch around a cell is its glyph's.
struct Reach {
    bool any = false;
    long minX = 0, minY = 0, maxX = 0, maxY = 0;  // relative to each cell's top-left
    long unclaimed = 0;  // ink pixels further than half a pitch from every cell of the phase
};
Reach inkReach(const psf::Pixels& image, const Grid& grid, int phaseX, int phaseY);

}  // namespace cells
