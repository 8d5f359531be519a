#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Writes PNG files with libpng in any colour type and bit depth, for the
// image reader's tests and fuzz seeds. Nothing here is used by the programs.
namespace pngw {

// An image in 8-bit R, G, B, A, top row first.
struct Rgba {
    int32_t width = 0;
    int32_t height = 0;
    std::vector<uint8_t> pixels;
};

struct Format {
    int colourType = 6;  // PNG_COLOR_TYPE_*: 0 grey, 2 RGB, 3 palette, 4 grey+alpha, 6 RGBA
    int bitDepth = 8;
    bool interlaced = false;  // Adam7
    // Grey and RGB: the colour of the fully transparent pixels becomes the
    // tRNS key. Palette: a tRNS chunk with each entry's alpha.
    bool trns = false;
};

// The image as a PNG file. Grey types take R (the image must be grey); a
// sample of depth d is v * (2^d - 1) / 255, which must come out whole.
// Empty when the image cannot be stored in that form.
std::vector<uint8_t> encode(const Rgba& image, const Format& format);

// The signature and an IHDR chunk declaring the size, nothing more.
std::vector<uint8_t> headerOnly(uint32_t width, uint32_t height);

// The image drawn as text, top row first: `ink` where a row has 'x' or '#',
// `paper` elsewhere (also past the end of a short row).
Rgba fromArt(const std::vector<std::string>& art, int32_t width, const uint8_t ink[4], const uint8_t paper[4]);

}  // namespace pngw
