#pragma once

#include <cstdint>
#include <string>

#include "grid/cell_signals.h"
#include "grid/grid_finder.h"
#include "grid/sheet_signals.h"

class FontSheet;

// The grid of a whole sheet, from every signal it gives: lines blank
// across the sheet (the fold of grid_finder.h), rule lines in the ink
// colour, the scale it is drawn at, lines blank in most cells of a dense
// sheet that fills the sheet exactly, and how alike the glyphs sit in
// their cells, which tells a pitch from the pitch one line off.

// A second grid for one direction that explains the sheet nearly as well.
struct GridTie {
    bool found = false;
    bool rows = false;  // the direction it differs in
    AxisGrid other;
    double agreement = 0, otherAgreement = 0;
};

struct SheetGrid {
    AxisGrid rows, columns;        // in the sheet's own pixels
    RuleLines ruleRows, ruleColumns;  // likewise
    DrawnScale scale;
    GridTie tie;
    // A given pitch chose between two grids that fit nearly equally well:
    // the other pitch, for the report (0: none).
    int64_t rowPitchDecided = 0, columnPitchDecided = 0;
};

// The longest share (0 to 1) by which two placements must differ before
// the better one is taken without asking.
constexpr double kTieMargin = 0.08;

// `width` is the sheet's own width when it is known to be exact (not padded
// to a multiple of 32 pixels), else 0.
SheetGrid findSheetGrid(const FontSheet& sheet, const AxisGiven& rowGiven,
                        const AxisGiven& columnGiven, int64_t width = 0);

// The window of cell `line` lies in; same as firstWindowOf >= 0.
inline bool inGridWindow(int64_t line, const AxisGrid& grid) {
    return firstWindowOf(line, grid.start, grid.size, grid.pitch, grid.count) >= 0;
}
