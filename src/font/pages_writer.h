#pragma once

#include <string>

#include "font/font_file.h"
#include "font/font_model.h"

// The glyphs as display pages: each ceil(height / 8) pages of one byte per
// window column, bit 0 the page's top line, glyph after glyph, in
// `file.name`_pages. Proportional glyphs start at their ink's left column and
// `file.name`_advances gives each glyph's advance.
std::string pagesFontText(const FontModel& model, const FontFile& file);
