#pragma once

#include <cstdint>

#include "grid/grid_decision.h"
#include "grid/sheet_finder.h"

class FontSheet;

// The grid of a sheet: the finder's rules give one, every candidate from
// every signal is scored, and the score overrules the rules (or finds what
// they could not) when it wins by a clear margin. A direction given in full
// is not searched.
struct ChosenGrid {
    SheetGrid grid;
    // Its overruled flags say where the score's grid was taken.
    GridDecision decision;
    bool scored = false;  // false: both directions were given in full
};

ChosenGrid chooseSheetGrid(const FontSheet& sheet, const AxisGiven& rowGiven, const AxisGiven& columnGiven,
                           int64_t width = 0);
