#pragma once

#include <cstdint>
#include <vector>

#include "grid/cell_signals.h"
#include "grid/grid_finder.h"

// Grids at the pitches a sheet's ink repeats at, for sheets whose lines
// blank across the sheet were hidden: glyphs that touch, or a title or
// labels over the blank lines between the cells. The ink is seen in bands
// (the cells of the other direction). Where the ink folded at such a
// pitch leaves lines blank, or blank in all bands but one in eight (a
// title across the gap), they are the gap between the windows; where it
// leaves none, the cells are whole, and they may begin at or just after
// either of the two lightest lines of the fold, as which side of a cell
// the glyphs leave blank varies from font to font. Lines blank only
// nearly leave whole cells open as well.

// The pitches between `least` and `most` lines at which the ink repeats
// best (cell_signals' periodMatch), local peaks only, best first, at most
// `keep` of them.
std::vector<int64_t> repeatingPitches(const std::vector<uint64_t>& ink, int64_t least, int64_t most, size_t keep);

// The windows at `pitch` over the ink from its first line to its last.
std::vector<AxisGrid> foldedGrids(const BandProfile& ink, int64_t pitch);
