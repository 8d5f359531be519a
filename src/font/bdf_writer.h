#pragma once

#include <string>

#include "font/font_file.h"
#include "font/font_model.h"

// A BDF 2.1 font: ENCODING from the code points, DWIDTH from the advances,
// BBX from the stored boxes with their bottom counted from the baseline.
// Fixed glyphs all keep the whole window: a character-cell font.
std::string bdfFontText(const FontModel& model, const FontFile& file);
