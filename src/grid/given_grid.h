#pragma once

#include <cstdint>
#include <vector>

#include "grid/grid_finder.h"

// A direction whose glyph size, pitch and count the user gave is not
// searched: those values are the grid, and only where its first cell
// begins is left to find when no offset says so.

// The grid of `given` (complete) over lines with `ink` pixels each, and
// `bridges` (see rowBridges) between each line and the one before. The
// first cell begins where the given offset puts it, else anywhere from a
// pitch before the first ink line to the last: where the windows hold the
// most ink, then lie wholly on the sheet, then cut the fewest pairs of
// touching ink pixels at their edges, then begin nearest the first ink
// line (where the converter begins without an offset).
AxisGrid givenGrid(const AxisGiven& given, const std::vector<uint64_t>& ink, const std::vector<uint64_t>& bridges);
