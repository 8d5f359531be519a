/* Draws text with a GFX font runeplate wrote, the way Adafruit GFX draws it,
   and prints the canvas: one line of '.' and 'x' per pixel row.
     gfx_text WIDTH HEIGHT BASELINE TEXT...
   Each TEXT is a line of its own, the first with its baseline on row
   BASELINE, each next one font->yAdvance lower. Built with
   -DFONT_FILE='"font.c"' -DFONT=name -DRUNEPLATE_GFXFONT_HEADER='"gfx_structs.h"'. */
#include <stdio.h>
#include <stdlib.h>

#include FONT_FILE

static unsigned char *canvas;
static int canvasWidth, canvasHeight, outside;

static void set_pixel(int x, int y) {
    if (x < 0 || y < 0 || x >= canvasWidth || y >= canvasHeight) {
        outside = 1;
        return;
    }
    canvas[y * canvasWidth + x] = 1;
}

/* The library's loop for one character; returns the pen's next x. */
static int draw_char(const GFXfont *font, int x, int y, unsigned char c) {
    GFXglyph *g;
    const uint8_t *bm = font->bitmap;
    uint16_t bo;
    uint8_t bits = 0, bit = 0;
    int xx, yy;
    if (c < font->first || c > font->last) return x;
    g = &font->glyph[c - font->first];
    bo = g->bitmapOffset;
    for (yy = 0; yy < g->height; yy++)
        for (xx = 0; xx < g->width; xx++) {
            if (!(bit++ & 7)) bits = bm[bo++];
            if (bits & 0x80) set_pixel(x + g->xOffset + xx, y + g->yOffset + yy);
            bits <<= 1;
        }
    return x + g->xAdvance;
}

int main(int argc, char **argv) {
    const GFXfont *font = &FONT;
    int i, x, y;
    if (argc < 4) return 2;
    canvasWidth = atoi(argv[1]);
    canvasHeight = atoi(argv[2]);
    canvas = calloc((size_t)canvasWidth * (size_t)canvasHeight, 1);
    if (!canvas) return 2;
    y = atoi(argv[3]);
    for (i = 4; i < argc; i++, y += font->yAdvance) {
        const char *p;
        for (x = 0, p = argv[i]; *p; p++) x = draw_char(font, x, y, (unsigned char)*p);
    }
    for (y = 0; y < canvasHeight; y++) {
        for (x = 0; x < canvasWidth; x++) putchar(canvas[y * canvasWidth + x] ? 'x' : '.');
        putchar('\n');
    }
    if (outside) puts("outside");
    free(canvas);
    return 0;
}
