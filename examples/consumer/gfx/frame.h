// A one-bit frame buffer and text drawn into it with a GFX font.
#pragma once

#include <cstdint>
#include <string>

#include "digits.h"

struct Frame {
    static constexpr int kWidth = 96, kHeight = 16;
    uint8_t rows[kHeight][kWidth / 8] = {};

    void set(int x, int y) {
        if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) rows[y][x / 8] |= 0x80 >> (x % 8);
    }
    bool ink(int x, int y) const { return rows[y][x / 8] & (0x80 >> (x % 8)); }
};

// Draws `text` with its baseline on row `baseline`, the pen starting at x;
// returns the pen's last position.
int drawText(Frame& frame, const GFXfont& font, int x, int baseline, const std::string& text);
