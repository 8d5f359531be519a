#pragma once

#include <cstdint>

#include "driver/grid_plan.h"
#include "sheet/conversion_options.h"

class FontSheet;
class TextSink;

// Cuts the sheet into glyphs and writes them; returns the pixel rows taken
// for the last glyph row, which tells whether it was complete.
uint32_t runBandLoop(FontSheet& sheet, const GridPlan& grid, const ConversionOptions& options,
                     TextSink& file, TextSink& console);
