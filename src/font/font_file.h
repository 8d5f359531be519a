#pragma once

#include <string>

#include "font/font_model.h"

// What names a font in the file a library form writes.
struct FontFile {
    std::string sourcePath;  // the sheet, for the first comment
    std::string name;        // the font's C identifier (for BDF, its family name)
};

// One line on the font's shape: window, baseline, widths and the space.
std::string fontSummary(const FontModel& model);

// The lines a run prints about the font: its shape, its codes, and where
// the baseline came from, with a warning when the two ways of finding it
// from the ink disagree.
std::string fontReport(const FontModel& model, bool baselineGiven);
