#pragma once

#include <cstdint>

// Draws the pixels of one glyph byte at `out`, leftmost first, and ends the
// line with '\n' once `charWidth` pixels of it are drawn: bits past the
// glyph's right edge are never drawn. `out` must have room for 9 characters.
// Returns true when the byte ended the line (pixelsDrawn is then 0 again).
bool drawPixels(uint8_t value, char*& out, uint32_t& pixelsDrawn, uint32_t charWidth);

// The same drawing, into the file's text and onto the console's at once.
bool writeByteArt(uint8_t value, char*& file, char*& console, uint32_t& pixelsDrawn,
                  uint32_t charWidth);
