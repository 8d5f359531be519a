#pragma once

#include <cstdint>
#include <vector>

#include "image/shades.h"
#include "inspect/window_plan.h"

// A glyph window that will be written blank (or ends the last glyph row)
// although it holds ink fainter than the threshold: an anti-aliased glyph
// drawn only in grey, taken for paper.
struct FaintCell {
    uint64_t glyphRow = 0, column = 0;
    uint64_t pixels = 0;  // of faint ink in its window
    int64_t left = 0, top = 0, right = -1, bottom = -1;
    int inkiest = 0;  // the level of its faint pixel nearest the ink
};

// `levels` holds every pixel's level, `width` a row, top row first; empty
// when they were not kept. A window counts when its faint pixels are at
// least one and at most half of it: more is a cell's background colour.
std::vector<FaintCell> findFaintCells(const WindowPlan& plan, const ShadeSplit& shades,
                                      const std::vector<uint8_t>& levels, int64_t width);
