#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Builds one-bit BMP files for the tests, the example sheets and the
// benchmarks. Nothing here is used by runeplate itself.
namespace bmp {

struct Header {
    uint16_t signature = 0x4D42;
    int32_t width = 0;
    int32_t height = 0;
    uint16_t bitCount = 1;
    uint32_t infoSize = 40;
    // 0: right after the headers and the two-colour palette.
    uint32_t pixelOffset = 0;
};

// Stored rows (bottom row first) of a sheet drawn as text, top row first:
// 'x' or '#' is a set bit, anything else a clear one. Each row takes
// (width + 31) / 32 * 4 bytes.
std::vector<uint8_t> packRows(const std::vector<std::string>& art, int32_t width);

// A complete file: file header, info header of header.infoSize bytes, a
// black-and-white palette, then `rows` at the pixel offset.
std::vector<uint8_t> file(const Header& header, const std::vector<uint8_t>& rows);

// A file of the sheet drawn as text, `width` pixels wide.
std::vector<uint8_t> fromArt(const std::vector<std::string>& art, int32_t width);

// A BMP of another depth from 8-bit R, G, B, A pixels given top row first:
// 1, 4 or 8 bits with a palette of the image's colours, 16 bits as 5-6-5
// bitfields, 24 bits, or 32 bits with the alpha in the fourth byte. Rows are
// stored top-down (a negative height) when asked. Empty when the image has
// more colours than the palette holds.
std::vector<uint8_t> colourFile(const std::vector<uint8_t>& rgba, int32_t width, int32_t height,
                                int bitCount, bool topDown);

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace bmp
