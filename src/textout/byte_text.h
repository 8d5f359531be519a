#pragma once

#include <cstdint>

// Ready-made text for every byte value, shared by the writers so that no byte
// is ever formatted with printf. Built at compile time.
namespace byte_text {

struct Tables {
    char hex[256][6];  // "0x%02x, ": lower-case digits
    char art[256][8];  // the byte's pixels, most significant bit first: 'x' ink, '.' blank
};

constexpr Tables makeTables() {
    Tables t{};
    const char digits[] = "0123456789abcdef";
    for (int v = 0; v < 256; ++v) {
        t.hex[v][0] = '0';
        t.hex[v][1] = 'x';
        t.hex[v][2] = digits[v >> 4];
        t.hex[v][3] = digits[v & 15];
        t.hex[v][4] = ',';
        t.hex[v][5] = ' ';
        for (int bit = 0; bit < 8; ++bit) t.art[v][bit] = (v & (0x80 >> bit)) ? 'x' : '.';
    }
    return t;
}

inline constexpr Tables kTables = makeTables();

inline const char* hexLiteral(uint8_t value) { return kTables.hex[value]; }
inline const char* pixelArt(uint8_t value) { return kTables.art[value]; }

}  // namespace byte_text
