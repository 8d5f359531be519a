/*
 * Builds the hex and pixel text of all 256 byte values on the first lookup and then hands out
 * pointers into that one table.
 */
#include "textout/byte_text.h"

namespace {

// Entries have no terminating null, so readers must take exactly 6 or 8 characters. 0xA5 gives
// "0xa5, " and "x.x..x.x".
struct Tables {
    char hex[256][6];
    char art[256][8];
    Tables() {
        const char* digits = "0123456789abcdef";
        for (int v = 0; v < 256; ++v) {
            char* h = hex[v];
            h[0] = '0';
            h[1] = 'x';
            h[2] = digits[v >> 4];
            h[3] = digits[v & 15];
            h[4] = ',';
            h[5] = ' ';
            for (int bit = 0; bit < 8; ++bit) art[v][bit] = (v & (0x80 >> bit)) ? 'x' : '.';
        }
    }
};

const Tables& tables() {
    static const Tables t;
    return t;
}

}  // namespace

namespace byte_text {

const char* hexLiteral(uint8_t value) { return tables().hex[value]; }
const char* pixelArt(uint8_t value) { return tables().art[value]; }

}  // namespace byte_text
