/* The two structures of Adafruit GFX's gfxfont.h, for a program that draws
 * GFX fonts without the library. */
#ifndef GFX_FONT_H
#define GFX_FONT_H

#include <stdint.h>

typedef struct {
    uint16_t bitmapOffset;
    uint8_t width, height;
    uint8_t xAdvance;
    int8_t xOffset;
    int8_t yOffset;
} GFXglyph;

typedef struct {
    uint8_t *bitmap;
    GFXglyph *glyph;
    uint16_t first, last;
    uint8_t yAdvance;
} GFXfont;

#endif
