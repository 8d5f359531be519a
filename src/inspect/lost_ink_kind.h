#pragma once

#include <cstdint>

#include "grid/grid_finder.h"

class FontSheet;
struct WindowPlan;

// Where lost ink counts as part of the glyphs rather than something set
// apart from them (a title, labels, a stray mark outside every cell): the
// box from the first written window to the last, and the windows of the
// grid the sheet shows by itself, found with no value given.
struct GlyphArea {
    int64_t left = 0, top = 0, right = -1, bottom = -1;  // inclusive; empty when right < left
    AxisGrid ownRows, ownColumns;                       // found false: not known
};

// The box of the plan's windows, once its glyph rows and columns are known.
GlyphArea glyphArea(const WindowPlan& plan, int64_t width, int64_t height);

// Whether the lost ink pixel at (x, y) belongs to a glyph: it lies between
// or across the windows, in a window of the sheet's own grid (given values
// that no longer fit the drawing), or next to ink that will be written (a
// glyph crossing its window's edge).
bool isGlyphInk(const FontSheet& sheet, const WindowPlan& plan, const GlyphArea& area, int64_t x,
                int64_t y);
