#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include <vector>

#include "image/shades.h"
#include "sheet/mono_bitmap.h"

// An image as a user published it (PNG, BMP of any depth, GIF, TGA, JPEG), turned into one-bit ink.
struct ImageInk {
    int64_t width = 0, height = 0;  // the image as drawn
    // Ink is a set bit. Rows are stored bottom row first, leftmost pixel in
    // the most significant bit, ceil(width / 32) * 4 bytes each; the bits past
    // `width` are paper.
    MonoBitmap bitmap;
    // What the colours were and which were taken as ink, for the report.
    std::string colours;
    // How the ink was chosen: by alpha (opaque pixels) or by luminance.
    bool byAlpha = false;
    // Luminance only: the dark pixels are the ink.
    bool darkIsInk = false;
    // Distinct colours (RGBA), exact up to kColourCountCap; above it, kColourCountCap + 1.
    uint64_t colourCount = 0;
    // How the pixels fell about the threshold.
    ShadeSplit shades;
    // Each pixel's level (see shades.h), top row first, `width` a row; kept
    // only when there is faint ink and the image is not huge.
    std::vector<uint8_t> levels;
};

// The converter's own refusal of a sheet whose pixel store would not fit.
extern const char* const kImageTooLarge;

// "" on success; otherwise one line without a line break: kImageTooLarge when
// the one-bit store (ceil(width / 32) * 4 * height bytes) would exceed
// `maxPixelStore`, else "cannot read NAME: REASON" with the decoder's reason.
// `invert` takes the other class of pixels as ink; `threshold` (per cent of
// luminance, or of transparency) divides dark from light.
std::string readImageInk(const std::string& path, bool invert, uint64_t maxPixelStore, ImageInk& out,
                         int threshold = 50);
// The same over bytes in memory; `name` only names them in messages.
std::string readImageInk(const std::string& name, const uint8_t* data, size_t size, bool invert,
                         uint64_t maxPixelStore, ImageInk& out, int threshold = 50);

// True when the headers are those of a one-bit BMP that the converter's own
// loader takes as it stands: "BM", an info header of at least 40 bytes, one
// bit per pixel, no compression, a positive width that is a multiple of 32,
// and rows stored bottom-up (positive height). Only the headers are looked at.
bool isConverterBmp(const uint8_t* data, size_t size);
