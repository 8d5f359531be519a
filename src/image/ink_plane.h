#pragma once

#include <cstdint>
#include <unordered_set>

#include "image/image_ink.h"

// Distinct colours are counted exactly up to this many; beyond, the report
// only says "more than".
constexpr uint64_t kColourCountCap = 4096;

// Rec. 709 luminance of the stored values, below half.
inline bool isDark(uint8_t r, uint8_t g, uint8_t b) {
    // 0.2126 R + 0.7152 G + 0.0722 B < 127.5, in whole numbers.
    return 2126u * r + 7152u * g + 722u * b < 1275000u;
}

// At least half opaque.
inline bool isOpaque(uint8_t alpha) { return alpha >= 128; }

// Bytes of one stored row of a one-bit sheet `width` pixels wide.
inline int64_t oneBitRowStride(int64_t width) { return (width + 31) / 32 * 4; }

// The most pixels an image may have, whatever its one-bit store.
constexpr uint64_t kMaxImagePixels = (uint64_t{1} << 32) - 1;

// Whether the one-bit store of a width x height image stays within
// `maxPixelStore`, as the converter's loader demands, and the image holds
// at most kMaxImagePixels. Both sizes are at most 2^31 - 1 (PNG and BMP
// declare them in 32 bits).
bool storeFits(int64_t width, int64_t height, uint64_t maxPixelStore);

// Sets the bits of `bits` (leftmost pixel in the MSB) where the RGBA pixel is
// dark; returns how many were. Bits past `width` are left alone.
uint64_t packDark(const uint8_t* rgba, int64_t width, uint8_t* bits);
// Sets the bits where the pixel is at least half opaque.
void packOpaque(const uint8_t* rgba, int64_t width, uint8_t* bits);
// Whether any pixel of the row is not fully opaque.
bool anyTransparency(const uint8_t* rgba, int64_t width);
// Complements the first `width` bits of a row, leaving the bits past it clear.
void complementRow(uint8_t* bits, int64_t width, int64_t rowStride);

// "1 colour", "7 colours", "more than 4096 colours".
std::string colourCountText(uint64_t count);

// Builds the ink bitmap from RGBA rows given top row first. One bit per pixel
// is all it keeps: while every pixel so far is opaque it records which are
// dark; at the first pixel that is not, the rows before it (all opaque) become
// ink and from then on it records opacity.
class InkPlane {
public:
    // Sizes the store; throws std::bad_alloc when memory lacks.
    void start(int64_t width, int64_t height);
    // The next row from the top: `width` pixels of R, G, B, A.
    void addRow(const uint8_t* rgba);
    // Chooses the ink and hands the result over. Rows never added stay paper.
    void finish(bool invert, ImageInk& out);

private:
    void countColours(const uint8_t* rgba);

    MonoBitmap bitmap_;
    int64_t width_ = 0, height_ = 0, rowsAdded_ = 0;
    uint64_t dark_ = 0;
    bool byAlpha_ = false;
    std::unordered_set<uint32_t> colours_;
    bool tooManyColours_ = false;
};
