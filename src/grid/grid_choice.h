#pragma once

#include <cstdint>

#include <vector>

#include "grid/components.h"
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
    // The sheet's pieces of ink, rule lines left out, when scored: the
    // check of the grid reads the same.
    std::vector<InkComponent> pieces;
};

ChosenGrid chooseSheetGrid(const FontSheet& sheet, const AxisGiven& rowGiven, const AxisGiven& columnGiven,
                           int64_t width = 0);
