#pragma once

#include <png.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// Writes a palette PNG a band of rows at a time, so that a large picture is
// never held whole. Rows are given one byte per pixel (a palette index);
// they are stored at the fewest bits per pixel the palette allows, which
// leaves the compressor half or less of the bytes. Fast compression: a
// picture of a large sheet must not take seconds.
class PalettePng {
public:
    PalettePng(const std::string& path, int64_t width, int64_t height, const png_color* palette,
               int colours);
    ~PalettePng();
    PalettePng(const PalettePng&) = delete;
    PalettePng& operator=(const PalettePng&) = delete;

    // The next `count` rows, `width` bytes each; false once anything failed.
    bool addRows(const uint8_t* rows, int64_t count);
    // Ends the file; false when any step failed or it could not be closed.
    bool finish();

private:
    bool start(int64_t height, const png_color* palette, int colours);

    std::FILE* file_ = nullptr;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int64_t width_ = 0;
    int depth_ = 8;
    std::vector<uint8_t> packed_;  // a row at depth_ bits a pixel
    bool ok_ = false;
};

// Bits per pixel a palette of `colours` entries needs: 1, 2, 4 or 8.
int paletteDepth(int colours);

// Packs a row of one byte a pixel at `depth` bits a pixel, the first pixel
// in the top bits of a byte, the last byte filled up with zeros.
void packRow(const uint8_t* pixels, int64_t width, int depth, uint8_t* out);
