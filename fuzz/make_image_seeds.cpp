// Writes the starting corpus of the image fuzzer: a small drawing as PNG in
// several colour types and depths, as BMP of every depth, and truncated
// and damaged copies.
#include <png.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "png_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Eleven pixels are no multiple of 8: at one bit a pixel each row ends inside its second byte,
// where the last row has its ink.
const std::vector<std::string> kArt = {
    "...........",
    ".xxx....x..",
    ".x.x...xx..",
    ".xxx....x..",
    "..........x",
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_image_seeds DIR\n");
        return 2;
    }
    // Grey 85 is 255 / 3, so the clear colour is exact even in 2-bit grey, where it is level 1.
    const uint8_t white[4] = {255, 255, 255, 255}, magenta[4] = {255, 0, 255, 255};
    const uint8_t black[4] = {0, 0, 0, 255}, clear[4] = {85, 85, 85, 0};
    const pngw::Rgba onMagenta = pngw::fromArt(kArt, 11, white, magenta);
    const pngw::Rgba onClear = pngw::fromArt(kArt, 11, black, clear);
    std::vector<Bytes> seeds = {
        pngw::encode(onMagenta, {PNG_COLOR_TYPE_PALETTE, 1}),
        pngw::encode(onMagenta, {PNG_COLOR_TYPE_PALETTE, 4, true}),
        pngw::encode(onMagenta, {PNG_COLOR_TYPE_RGB, 16}),
        pngw::encode(onClear, {PNG_COLOR_TYPE_PALETTE, 8, false, true}),
        pngw::encode(onClear, {PNG_COLOR_TYPE_GRAY, 2, false, true}),
        pngw::encode(onClear, {PNG_COLOR_TYPE_GRAY_ALPHA, 16}),
        pngw::encode(onClear, {PNG_COLOR_TYPE_RGB_ALPHA, 8, true}),
        pngw::headerOnly(100000, 100000),
    };
    // The sizes 11 and 5 repeat kArt's width and height and must change with it.
    for (int bits : {1, 4, 8, 16, 24, 32})
        for (bool topDown : {false, true}) seeds.push_back(bmp::colourFile(onMagenta.pixels, 11, 5, bits, topDown));
    seeds.push_back(bmp::colourFile(onClear.pixels, 11, 5, 32, false));

    // Taken before the loop appends, so only the 21 whole seeds (8 PNG, 13 BMP) are cut and
    // damaged, not their copies.
    const size_t whole = seeds.size();
    for (size_t i = 0; i < whole; ++i) {
        const Bytes s = seeds[i];  // a copy: the vector grows below
        // The cast applies before the division, so a seed of 101 bytes is cut to its first 50.
        if (s.size() > 40) seeds.push_back(Bytes(s.begin(), s.begin() + static_cast<long>(s.size()) / 2));
        Bytes damaged = s;
        // XOR with a nonzero value is sure to change the byte; in a seed of 61 bytes it is the one
        // at index 41.
        if (damaged.size() > 60) damaged[damaged.size() - 20] ^= 0x5A;
        seeds.push_back(damaged);
    }
    for (size_t i = 0; i < seeds.size(); ++i)
        if (!bmp::writeFile(std::string(argv[1]) + "/seed-" + std::to_string(i), seeds[i])) return 1;
    return 0;
}
