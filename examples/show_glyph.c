/* Prints numbers with the wide example font, the way firmware would use it:
 * font12.h is what runeplate wrote for examples/font12.bmp with its default
 * options, so each glyph line is two bytes written last byte first. Read as
 * a little-endian 16-bit word, a line has its leftmost pixel in bit 15.
 *
 *   show_glyph 2026
 */
#include <stdint.h>
#include <stdio.h>
#include <string.h>

#include "font12.h"

enum { WIDTH = 12, HEIGHT = 15, LINE_BYTES = 2 };

static uint16_t glyphLine(int digit, int y) {
    const uint8_t *line = &font12_12x15[(digit * HEIGHT + y) * LINE_BYTES];
    return (uint16_t)(line[0] | line[1] << 8);
}

int main(int argc, char **argv) {
    const char *text = argc > 1 ? argv[1] : "0123456789";
    size_t glyphs = sizeof font12_12x15 / (HEIGHT * LINE_BYTES), i;
    int x, y;
    for (i = 0; text[i] != '\0'; ++i) {
        if (text[i] < '0' || text[i] > '9' || (size_t)(text[i] - '0') >= glyphs) {
            fprintf(stderr, "show_glyph: only the digits 0 to 9 are in the font\n");
            return 1;
        }
    }
    for (y = 0; y < HEIGHT; ++y) {
        for (i = 0; i < strlen(text); ++i) {
            uint16_t line = glyphLine(text[i] - '0', y);
            for (x = 0; x < WIDTH; ++x) putchar(line & (0x8000u >> x) ? '#' : ' ');
            putchar(' ');
        }
        putchar('\n');
    }
    return 0;
}
