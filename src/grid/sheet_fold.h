#pragma once

#include <cstdint>
#include <vector>

#include "grid/grid_finder.h"

struct SheetSearch;

// Lines blank across the sheet, folded into the grid of one direction
// (findAxisGrid), with what a sheet adds to it: stray marks at the ends
// left out, and a title or labels before the glyphs told from glyph rows.
// `columns`: a whole column of blank glyphs is rare, a row of them is not
// (code points left empty), so a group of rows set apart by one is only
// labels when they widened the windows.
AxisGrid foldLines(const std::vector<uint64_t>& ink, const AxisGiven& given, bool columns);

// Lines blank across the sheet, each direction measured again inside
// the windows of the other (a title or a mark can hide them). Directions
// given in full keep their grid. Sets the search's rows and columns.
void foldBothWays(SheetSearch& search);
