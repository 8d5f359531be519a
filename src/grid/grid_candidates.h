#pragma once

#include <cstdint>
#include <vector>

#include "grid/cell_signals.h"
#include "grid/grid_finder.h"

// The grids one direction of a sheet could have, from every signal: what
// the finder's rules settled on, a second grid nearly as good, the same
// pitch doubled (two glyph rows taken for halves of one) or halved (two
// glyphs in a window), and whole cells filling the sheet's exact size or
// the span of its ink, divided by every count that gives a cell of a
// glyph's size, and the pitches the ink repeats at. (Whether the first line of cells is labels is told by
// their look: grid_labels.h.) Given values rule out every candidate
// that contradicts one.

struct AxisCandidate {
    AxisGrid grid;
    bool fromRules = false;  // the finder's own grid
};

// `lines` is the sheet's extent in this direction (its exact width or its
// height); `ink` the ink of each line.
std::vector<AxisCandidate> axisCandidates(const AxisGrid& fromRules, const std::vector<AxisGrid>& others,
                                          const std::vector<uint64_t>& ink, int64_t lines, const AxisGiven& given);

// `list` with the grids at the pitches the ink repeats at (repeat_grids.h)
// added: `repeating` is the ink in bands, the windows of the other
// direction (a title beside them left out); with no bands, `ink` as one,
// which gives windows between lines blank across it only.
std::vector<AxisCandidate> withRepetition(std::vector<AxisCandidate> list, const std::vector<uint64_t>& ink,
                                          const AxisGiven& given, const BandProfile& repeating);

// Whole cells of `pitch` lines from `start`, with their inked ones counted.
AxisGrid wholeCells(int64_t start, int64_t pitch, int64_t count, const std::vector<uint64_t>& ink);

// False when the grid contradicts a given value.
bool honoursGiven(const AxisGrid& grid, const AxisGiven& given);

// Windows that hold ink: how many, the first and the last (-1 when none).
struct InkedWindows {
    int64_t count = 0, first = -1, last = -1;
};
InkedWindows inkedWindowsOf(const AxisGrid& grid, const std::vector<uint64_t>& ink);
int64_t inkedWindows(const AxisGrid& grid, const std::vector<uint64_t>& ink);
