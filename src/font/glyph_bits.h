#pragma once

#include <cstdint>
#include <vector>

#include "font/glyph_cell.h"

// The pixels of a box of a glyph's window in the layouts the library forms
// store. Parts of the box outside the window are paper.

// One bit stream, line after line without padding, first pixel in the top
// bit, the last byte padded with 0 bits (Adafruit GFX).
std::vector<uint8_t> boxBitStream(const GlyphCell& cell, const InkBox& box);

// Each line padded to whole bytes, leftmost pixel in the top bit (BDF).
std::vector<uint8_t> boxLines(const GlyphCell& cell, const InkBox& box);

// ceil(height / 8) pages of `width` column bytes, bit 0 the page's top line,
// the window's columns taken from column `firstColumn` on (display pages).
std::vector<uint8_t> windowPages(const GlyphCell& cell, uint32_t firstColumn);
