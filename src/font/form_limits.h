#pragma once

#include <cstdint>
#include <string>

#include "font/font_model.h"
#include "sheet/conversion_options.h"

// The highest code point a form can hold: a GFX font counts its codes in
// 16 bits, BDF and display pages go up to the last Unicode code point.
uint32_t lastCodeOf(FontForm form);

// Why `count` glyphs from code `firstCode` on do not fit the form, or "".
std::string codeRangeRefusal(int64_t firstCode, uint64_t count, FontForm form);

// Why the form cannot hold this font, or "": GFX keeps sizes and advances in
// bytes, offsets from the baseline in signed bytes and bitmap offsets in 16 bits.
std::string modelRefusal(const FontModel& model, FontForm form);
