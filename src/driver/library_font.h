#pragma once

#include <string>

#include "driver/grid_plan.h"
#include "font/font_model.h"
#include "sheet/conversion_options.h"

class FontSheet;

// The font a library form is written from, cut from a settled grid.
struct CutFont {
    std::string refusal;  // why the form cannot be written, or ""
    FontModel model;
    uint32_t linesDone = 0;  // pixel rows of the last glyph row, as the band loop counts them
};

// Cuts the glyphs as the plain form does and builds the font the options
// ask for, or says why the form cannot hold it.
CutFont cutLibraryFont(FontSheet& sheet, const GridPlan& grid, const ConversionOptions& options);

// What a run prints about the font once it is written: its form, shape,
// codes and baseline.
std::string libraryFontReport(const CutFont& font, const ConversionOptions& options);

// Cuts the sheet's glyphs as the plain form does and writes them to
// `destination` in the library form the options name. Settings or glyphs the
// form cannot hold are refused with a message before anything is written.
bool writeLibraryFont(FontSheet& sheet, const GridPlan& grid, const std::string& destination,
                      const ConversionOptions& options);
