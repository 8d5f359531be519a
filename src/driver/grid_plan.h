#pragma once

#include <cstdint>
#include <string>

#include "sheet/conversion_options.h"

class FontSheet;
class TextSink;

// The glyph grid once detection and options are settled.
struct GridPlan {
    int32_t pitchX = 0;
    int32_t pitchY = 0;
    uint64_t rows = 0;
    uint64_t columns = 0;
};

// Why the grid cannot be cut out of the sheet safely, or "" when it can.
std::string gridRefusal(const FontSheet& sheet, const GridPlan& grid);

// Cuts the sheet into glyphs and writes them; returns the pixel rows taken
// for the last glyph row, which tells whether it was complete.
uint32_t runBandLoop(FontSheet& sheet, const GridPlan& grid, const ConversionOptions& options,
                     TextSink& file, TextSink& console);
