/*
 * Writes an indexed PNG to disk as rows arrive, first narrowing one-byte pixels to the palette's
 * depth. The constructor opens the file and has start write the header; addRows then takes the
 * rows from the top down, and finish comes last to end the image. They share ok_, which once false
 * makes addRows refuse rows and finish report failure.
 */
#include "inspect/palette_png.h"

#include <zlib.h>

#include <algorithm>

namespace {

template <int Depth>
void packPixels(const uint8_t* pixels, int64_t width, uint8_t* out) {
    constexpr int64_t perByte = 8 / Depth;
    for (int64_t b = 0; b < (width + perByte - 1) / perByte; ++b) {
        unsigned byte = 0;
        for (int64_t k = 0; k < perByte; ++k) {
            const int64_t x = b * perByte + k;
            // An index must fit in Depth bits, or it spills into the pixel before. At depth 2 the
            // row 1, 2, 3 packs to 01 10 11 00, or 0x6C.
            byte = (byte << Depth) | (x < width ? pixels[x] : 0u);
        }
        out[b] = static_cast<uint8_t>(byte);
    }
}

}  // namespace

void packRow(const uint8_t* pixels, int64_t width, int depth, uint8_t* out) {
    switch (depth) {
        case 1: return packPixels<1>(pixels, width, out);
        case 2: return packPixels<2>(pixels, width, out);
        case 4: return packPixels<4>(pixels, width, out);
        default: std::copy(pixels, pixels + width, out);
    }
}

int paletteDepth(int colours) {
    // Doubling visits just the depths a PNG palette may have: 5 colours exceed 2 and 4 but not 16,
    // so the depth is 4.
    int depth = 1;
    while (depth < 8 && colours > (1 << depth)) depth *= 2;
    return depth;
}

PalettePng::PalettePng(const std::string& path, int64_t width, int64_t height, const png_color* palette,
                       int colours)
    : width_(width) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) return;
    png_ = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    info_ = png_ ? png_create_info_struct(png_) : nullptr;
    ok_ = png_ && info_ && start(height, palette, colours);
}

bool PalettePng::start(int64_t height, const png_color* palette, int colours) {
    // libpng reports errors by a jump back here; nothing after it needs
    // unwinding.
    if (setjmp(png_jmpbuf(png_))) return false;
    png_init_io(png_, file_);
    // Pictures are runs of few colours, and their rows mostly repeat the row
    // above (each line of a window's outline, every line of a scaled pixel):
    // each row as its difference from the one above, compressed as runs,
    // is both the quickest and the smallest.
    png_set_compression_level(png_, 1);
    png_set_compression_strategy(png_, Z_RLE);
    png_set_filter(png_, 0, PNG_FILTER_UP);
    const int depth = paletteDepth(colours);
    png_set_IHDR(png_, info_, static_cast<png_uint_32>(width_), static_cast<png_uint_32>(height), depth,
                 PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_PLTE(png_, info_, palette, colours);
    png_write_info(png_, info_);
    depth_ = depth;
    // Rounds up as packPixels does: 10 pixels at depth 2 take 3 bytes.
    packed_.resize(static_cast<size_t>((width_ * depth + 7) / 8));
    return true;
}

bool PalettePng::addRows(const uint8_t* rows, int64_t count) {
    if (!ok_) return false;
    // The jump target is set again because start has returned, and jumping into a finished call is
    // undefined.
    if (setjmp(png_jmpbuf(png_))) return ok_ = false;
    for (int64_t y = 0; y < count; ++y) {
        const uint8_t* row = rows + y * width_;
        if (depth_ < 8) packRow(row, width_, depth_, packed_.data());
        png_write_row(png_, depth_ < 8 ? packed_.data() : row);
    }
    return true;
}

bool PalettePng::finish() {
    // An error inside png_write_end comes back to this setjmp with a nonzero value, which clears
    // ok_.
    if (ok_ && setjmp(png_jmpbuf(png_))) ok_ = false;
    else if (ok_) png_write_end(png_, info_);
    if (png_) png_destroy_write_struct(&png_, &info_);
    png_ = nullptr;
    // Buffered bytes may fail to reach the disk only at closing, so fclose counts towards the
    // result.
    const bool closed = !file_ || std::fclose(file_) == 0;
    file_ = nullptr;
    return ok_ && closed;
}

PalettePng::~PalettePng() {
    // Without finish, this frees everything but writes no end to the image.
    if (png_) png_destroy_write_struct(&png_, &info_);
    if (file_) std::fclose(file_);
}
