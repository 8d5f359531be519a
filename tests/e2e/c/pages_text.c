/* Draws text with display pages runeplate wrote into a 128 x 64 frame
   buffer laid out as an SSD1306's (byte x + page * 128 holds column x of
   lines 8 * page to 8 * page + 7, bit 0 on top), and prints the buffer:
   one line of '.' and 'x' per pixel row.
     pages_text TEXT...
   Each TEXT is a line of its own, the first with its glyphs' windows from
   page 0, each next one LINE_PAGES pages lower. Built with
   -DFONT_FILE='"font.c"' -DPAGES=name_pages -DWIDTH=w -DHEIGHT=h -DFIRST=code
   -DLINE_PAGES=n and, for proportional glyphs, -DADVANCES=name_advances. */
#include <stdio.h>
#include <string.h>

#include FONT_FILE

#define GLYPH_PAGES ((HEIGHT + 7) / 8)

static uint8_t buffer[8 * 128];

/* Copies one glyph, page by page, with its left column at x and its top in
   page `page`; returns the pen's next x. */
static int draw_char(int x, int page, unsigned char c) {
    const uint8_t *glyph = &PAGES[(size_t)(c - FIRST) * GLYPH_PAGES * WIDTH];
    int p, column;
    for (p = 0; p < GLYPH_PAGES && page + p < 8; p++)
        for (column = 0; column < WIDTH && x + column < 128; column++)
            buffer[x + column + (page + p) * 128] |= glyph[p * WIDTH + column];
#ifdef ADVANCES
    return x + ADVANCES[c - FIRST];
#else
    return x + WIDTH;
#endif
}

int main(int argc, char **argv) {
    int i, x, y;
    for (i = 1; i < argc; i++) {
        const char *p;
        for (x = 0, p = argv[i]; *p; p++) x = draw_char(x, (i - 1) * LINE_PAGES, (unsigned char)*p);
    }
    for (y = 0; y < 64; y++) {
        for (x = 0; x < 128; x++) putchar(buffer[x + (y / 8) * 128] >> (y % 8) & 1 ? 'x' : '.');
        putchar('\n');
    }
    return 0;
}
