#pragma once

#include <string>

#include "driver/grid_plan.h"
#include "sheet/conversion_options.h"

class FontSheet;

// Cuts the sheet's glyphs as the plain form does and writes them to
// `destination` in the library form the options name. Settings or glyphs the
// form cannot hold are refused with a message before anything is written.
bool writeLibraryFont(FontSheet& sheet, const GridPlan& grid, const std::string& destination,
                      const ConversionOptions& options);
