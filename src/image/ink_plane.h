#pragma once

#include <cstdint>
#include <unordered_set>
#include <vector>

#include "image/image_ink.h"
#include "image/shades.h"

// Distinct colours are counted exactly up to this many; beyond, the report
// only says "more than".
constexpr uint64_t kColourCountCap = 4096;

// Rec. 709 luminance of the stored values, times 10,000: 0 to 2,550,000.
inline uint32_t luminance(uint8_t r, uint8_t g, uint8_t b) { return 2126u * r + 7152u * g + 722u * b; }
// Transparency on the same scale, so that opaque ink lies low as dark ink does.
inline uint32_t transparency(uint8_t alpha) { return (255u - alpha) * 10000u; }
// Below `percent` per cent of the scale.
inline bool belowThreshold(uint32_t value, int percent) {
    return value < 25500u * static_cast<uint32_t>(percent);
}

// Luminance below half.
inline bool isDark(uint8_t r, uint8_t g, uint8_t b) { return belowThreshold(luminance(r, g, b), 50); }

// At least half opaque.
inline bool isOpaque(uint8_t alpha) { return belowThreshold(transparency(alpha), 50); }

// Bytes of one stored row of a one-bit sheet `width` pixels wide.
inline int64_t oneBitRowStride(int64_t width) { return (width + 31) / 32 * 4; }

// The most pixels an image may have, whatever its one-bit store.
constexpr uint64_t kMaxImagePixels = (uint64_t{1} << 32) - 1;

// Whether the one-bit store of a width x height image stays within
// `maxPixelStore`, as the converter's loader demands, and the image holds
// at most kMaxImagePixels. Both sizes are at most 2^31 - 1 (PNG and BMP
// declare them in 32 bits).
bool storeFits(int64_t width, int64_t height, uint64_t maxPixelStore);

// Whether any pixel of the row is not fully opaque.
bool anyTransparency(const uint8_t* rgba, int64_t width);
// Complements the first `width` bits of a row, leaving the bits past it clear.
void complementRow(uint8_t* bits, int64_t width, int64_t rowStride);

// "1 colour", "7 colours", "more than 4096 colours".
std::string colourCountText(uint64_t count);

// Images up to this many pixels keep each pixel's level, so that the
// inspector can find cells whose only ink is faint.
constexpr uint64_t kMaxLevelPixels = uint64_t{1} << 26;

// Builds the ink bitmap from RGBA rows given top row first. One bit per pixel
// is all it keeps of the ink: while every pixel so far is opaque it records
// which are dark; at the first pixel that is not, the rows before it (all
// opaque) become ink and from then on it records opacity. Besides, it counts
// the pixels of each level on either side of the threshold.
class InkPlane {
public:
    // The threshold in per cent of luminance (or of transparency); 50 unless set.
    void setThreshold(int percent) { threshold_ = percent; }
    // Sizes the store; throws std::bad_alloc when memory lacks.
    void start(int64_t width, int64_t height);
    // The next row from the top: `width` pixels of R, G, B, A.
    void addRow(const uint8_t* rgba);
    // Chooses the ink and hands the result over. Rows never added stay paper.
    void finish(bool invert, ImageInk& out);

private:
    void countColours(const uint8_t* rgba);
    void packRow(const uint8_t* rgba, uint8_t* bits, uint8_t* levels);

    MonoBitmap bitmap_;
    int64_t width_ = 0, height_ = 0, rowsAdded_ = 0;
    int threshold_ = 50;
    uint64_t below_[kLevels] = {}, above_[kLevels] = {};
    std::vector<uint8_t> levels_;  // per pixel, top row first; empty for a huge image
    bool byAlpha_ = false;
    std::unordered_set<uint32_t> colours_;
    bool tooManyColours_ = false;
};
