#pragma once

#include <cstdint>
#include <vector>

class FontSheet;

// The connected pieces of ink of a sheet: a glyph lies in one cell, so a
// cell edge through one of them is evidence against that edge.
//
// Pixels that touch at a corner belong together (8-connected): the strokes
// of '/', 'x' or 'v' in a one-pixel font meet only diagonally, and taken
// apart they would be a row of one-pixel "marks" that no cell edge could
// be seen to cut.
// Pieces of at most this many pixels are stray marks, not glyphs.
constexpr uint64_t kStrayPixels = 2;

struct InkComponent {
    int64_t left = 0, top = 0, right = 0, bottom = 0;  // the box, inclusive, rows from the top
    uint64_t pixels = 0;
};

// Every component, in the order of its first pixel (top to bottom, left to
// right). One pass over the rows, joining runs of ink that touch the runs
// of the row above: linear in the sheet's size and its runs.
std::vector<InkComponent> inkComponents(const FontSheet& sheet);
