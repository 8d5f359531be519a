#pragma once

#include <cstdint>
#include <vector>

#include "grid/cell_signals.h"
#include "grid/grid_finder.h"

// Rule lines in the ink colour are not glyphs: the cells are what lies
// between them. Which of the lines findRuleLines offers a sheet's grid
// takes as rules, both directions together.
struct SheetRules {
    RuleLines rows, columns;
};

// From the sheet's ink per row and per column. Given values decide: a
// glyph's full edge line is no rule when the given pitch differs or the
// given glyph would cover it. Grid lines cross both ways; nearly full lines
// one way only are glyphs (underlined letters, a row of box-drawing bars).
SheetRules findSheetRules(const std::vector<uint64_t>& rowInk, const std::vector<uint64_t>& columnInk,
                          const AxisGiven& rowGiven, const AxisGiven& columnGiven);
