/* The two structures of Adafruit GFX's gfxfont.h, as the library defines
   them, for drawing a GFX font without the library. */
#ifndef GFX_STRUCTS_H
#define GFX_STRUCTS_H

#include <stdint.h>

typedef struct {
    uint16_t bitmapOffset; /* index of the glyph's first byte in the bitmap array */
    uint8_t width, height; /* the ink box */
    uint8_t xAdvance;      /* pen advance */
    int8_t xOffset;        /* box's left edge relative to the pen */
    int8_t yOffset;        /* box's top line relative to the baseline row */
} GFXglyph;

typedef struct {
    uint8_t *bitmap;
    GFXglyph *glyph;
    uint16_t first, last;
    uint8_t yAdvance;
} GFXfont;

#endif
