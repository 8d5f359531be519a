// Writes the starting corpus of both fuzzers: valid sheets of a few sizes,
// each header field at a boundary, and truncated copies.
#include <cstdio>
#include <string>
#include <vector>

#include "bmp_writer.h"

namespace {

using Bytes = std::vector<uint8_t>;

void put32(Bytes& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

// Three glyph columns and two glyph rows of 5 x 6 pixels.
std::vector<std::string> glyphSheet(int width) {
    std::vector<std::string> art(16, std::string(static_cast<size_t>(width), '.'));
    for (int gy : {1, 9})
        for (int gx = 2; gx + 5 <= width; gx += 8)
            for (int y = 0; y < 6; ++y)
                for (int x = 0; x < 5; ++x)
                    if ((x + y + gx) % 3 != 0 || y == 0) art[gy + y][gx + x] = 'x';
    return art;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_seeds LOADER_DIR CONVERT_DIR\n");
        return 2;
    }
    std::vector<Bytes> seeds;
    for (int width : {32, 64, 96}) seeds.push_back(bmp::fromArt(glyphSheet(width), width));
    {
        bmp::Header h;
        h.width = 64;
        h.height = 16;
        h.infoSize = 124;
        seeds.push_back(bmp::file(h, bmp::packRows(glyphSheet(64), 64)));
    }
    const Bytes base = seeds.front();
    // Header fields at their boundaries.
    const std::vector<std::pair<size_t, uint32_t>> edges = {
        {10, 0}, {10, 0xFFFFFFFF}, {10, 0x80000000}, {14, 12},          // offset, header size
        {18, 0}, {18, 33}, {18, 0xFFFFFFE0}, {18, 0x7FFFFFE0},           // width
        {22, 0}, {22, 0xFFFFFFFF}, {22, 0x7FFFFFFF}, {22, 1},            // height
        {26, 0x00040001}, {26, 0x00000001},                              // bit count 4, 0
    };
    for (const auto& [at, value] : edges) {
        Bytes b = base;
        put32(b, at, value);
        seeds.push_back(b);
    }
    for (size_t cut : {0, 1, 2, 14, 30, 54, 62, 70}) seeds.push_back(Bytes(base.begin(), base.begin() + cut));

    for (size_t i = 0; i < seeds.size(); ++i) {
        const std::string name = "/seed-" + std::to_string(i);
        bmp::writeFile(argv[1] + name, seeds[i]);
        // The conversion fuzzer takes one selector byte per option from the
        // end of its input, the first option last. These pick the program's
        // defaults (every grid value detected, flat 1, invert -1,
        // littleEndian 1) with compress 1.
        const uint8_t selectors[12] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 1, 1};
        Bytes withOptions = seeds[i];
        for (int k = 11; k >= 0; --k) withOptions.push_back(selectors[k]);
        bmp::writeFile(argv[2] + name, withOptions);
    }
    return 0;
}
