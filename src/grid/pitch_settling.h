#pragma once

#include <cstdint>
#include <vector>

#include "grid/cell_signals.h"
#include "grid/grid_finder.h"

struct SheetSearch;

// A pitch a line or so off, or windows of several glyphs each, often hold
// the same ink as the right grid. Where the glyphs sit in their cells, and
// the lines blank in most cells, tell them apart.

// Whole cells a line longer or shorter, as many of them, may hold all the
// ink as well: a margin of as many lines as there are cells. The glyphs
// sit at one place in their cells at the true pitch only (at the other,
// each cell shifts a line against the one before), so cells whose glyphs
// sit alike in clearly more of them are taken instead.
AxisGrid truerPitch(AxisGrid grid, const BandProfile& profile, const std::vector<uint64_t>& ink, int64_t lines);

// The ink of each line without a block set apart before the first window
// of `grid` or after the last one (a title, labels) by two blank lines
// more than the gap between the windows: no glyphs, and a pitch a line
// off would take them in or leave them out by chance.
std::vector<uint64_t> withoutInkApart(std::vector<uint64_t> ink, const AxisGrid& grid);

// Windows that each hold two to four glyphs side by side: a line inside
// the window, where one glyph of a k-th of the pitch would end, is blank in
// most cells, as the line after a glyph is, and far more often than the
// window's lines are. Dense glyphs with blank lines here and there by
// chance fold into such wide cells. Returns the cells of one glyph each,
// whole, from the window's start; `grid` itself when no such line stands out.
AxisGrid splitWindows(const AxisGrid& grid, const BandProfile& byCell, const AxisGiven& given, int64_t lines);

// A pitch a line or few shorter or longer often holds the same ink when
// the cells are few. The glyphs sit alike in their cells only at the right one.
// Returns the other pitch when the two are too close to call.
AxisGrid settlePitch(const AxisGrid& found, const std::vector<uint64_t>& ink, const AxisGiven& given,
                     const BandProfile& byCell, AxisGrid& runnerUp, double& bestAgreement,
                     double& runnerUpAgreement);

// The steps of the sheet's search, in this order: whole cells at their
// truer pitch, wide windows split, and a spaced pitch one line off settled,
// a tie or the given value that decided it noted in the result.
void settleTruerPitches(SheetSearch& search);
void splitWideWindows(SheetSearch& search);
void settleSpacedPitches(SheetSearch& search);
