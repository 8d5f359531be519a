#pragma once

#include <string>

#include "font/font_file.h"
#include "font/font_model.h"

// An Adafruit GFX font as C source: the bitmap, the glyph table and the
// GFXfont `file.name`, with the structures taken from the library's header.
// The model must fit the form (modelRefusal).
std::string gfxFontText(const FontModel& model, const FontFile& file);
