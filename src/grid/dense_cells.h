#pragma once

#include <cstdint>
#include <vector>

#include "grid/grid_finder.h"

class FontSheet;

// Whole cells: a dense sheet whose glyphs fill their cells leaves no line
// blank across it, but its cells fill the sheet exactly, and the line that
// separates them is blank in more cells than their other lines are.

// The cells of a dense sheet: for each pair of candidate pitches, how much
// more often the cells' separating line is blank than their other lines,
// each direction measured within the cells of the other. A pitch counts
// when that contrast is near the best of its direction; the smallest such
// pair wins, since two cells taken as one keep the separating line. Fixed
// directions (not weak) keep their one grid; returns false when no pair
// stands out. `drawnWidth` is the sheet's own width, or 0 when padded.
bool findDense(const FontSheet& sheet, const AxisGiven& rowGiven, const AxisGiven& columnGiven,
               int64_t drawnWidth, const std::vector<uint64_t>& rowInk,
               const std::vector<uint64_t>& columnInk, bool rowsWeak, bool columnsWeak,
               bool rowsFramed, bool columnsFramed, AxisGrid& rows, AxisGrid& columns);
