#include "frame.h"

int drawText(Frame& frame, const GFXfont& font, int x, int baseline, const std::string& text) {
    for (unsigned char c : text) {
        if (c < font.first || c > font.last) continue;
        const GFXglyph& g = font.glyph[c - font.first];
        const uint8_t* bits = font.bitmap + g.bitmapOffset;
        // One bit stream a glyph, line after line, leftmost pixel in the top bit.
        for (int i = 0; i < g.width * g.height; ++i)
            if (bits[i / 8] & (0x80 >> (i % 8)))
                frame.set(x + g.xOffset + i % g.width, baseline + g.yOffset + i / g.width);
        x += g.xAdvance;
    }
    return x;
}
