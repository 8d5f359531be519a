#pragma once

#include <cstdint>

class TextSink;

// Draws the pixels of one glyph byte, leftmost first, into the file and on
// the console, and ends the line once `charWidth` pixels are drawn; bits
// past the glyph's right edge are never drawn.
void writeByteArt(uint8_t value, TextSink& file, TextSink& console, uint32_t& pixelsDrawn,
                  uint32_t charWidth);
