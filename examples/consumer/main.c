/* Draws a string of digits, ':' and '-' in the font that runeplate made from
 * digits.bmp while this program was built. */
#include <stdio.h>
#include <string.h>

#include "digits.h"

static const char order[] = "0123456789:-";

int main(int argc, char **argv) {
    const char *text = argc > 1 ? argv[1] : "12:34";
    for (int line = 0; line < DIGITS_HEIGHT; ++line) {
        for (const char *c = text; *c; ++c) {
            const char *slot = strchr(order, *c);
            if (!slot || !*c) continue;
            const unsigned char bits = digits_glyphs[(slot - order) * DIGITS_GLYPH_BYTES + line];
            for (int x = 0; x < DIGITS_WIDTH; ++x) putchar(bits & (0x80 >> x) ? '#' : ' ');
            if (c[1]) fputs("  ", stdout);
        }
        putchar('\n');
    }
    return 0;
}
