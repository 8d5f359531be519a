#pragma once

#include <cstdint>
#include <string>

#include "sheet/conversion_options.h"

class FontSheet;

// The glyph grid once detection and options are settled.
struct GridPlan {
    int32_t pitchX = 0;
    int32_t pitchY = 0;
    uint64_t rows = 0;
    uint64_t columns = 0;
};

// Why the grid cannot be cut out of the sheet safely, or "" when it can.
std::string gridRefusal(const FontSheet& sheet, const GridPlan& grid);

// Runs the analysis stages on a freshly loaded sheet, settles the grid from
// what was detected and what the options force, and refuses a grid that
// cannot be cut safely. Prints its own message and returns false on failure;
// nothing has been written then.
bool settleGrid(FontSheet& sheet, const ConversionOptions& options, GridPlan& grid);
