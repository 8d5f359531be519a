// Generates a large, deterministic font sheet for benchmarks (see
// generated_sheet.h) and writes it as a one-bit BMP.
//   gensheet WIDTH HEIGHT COLUMNS ROWS PITCH SEED OUT.bmp
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "generated_sheet.h"

int main(int argc, char** argv) {
    if (argc != 8) {
        std::fprintf(stderr, "usage: gensheet WIDTH HEIGHT COLUMNS ROWS PITCH SEED OUT.bmp\n");
        return 2;
    }
    GeneratedSheet sheet;
    sheet.width = std::atoi(argv[1]), sheet.height = std::atoi(argv[2]);
    sheet.columns = std::atoi(argv[3]), sheet.rows = std::atoi(argv[4]);
    sheet.pitch = std::atoi(argv[5]);
    sheet.seed = static_cast<uint64_t>(std::strtoull(argv[6], nullptr, 10));
    const std::vector<std::string> art = generatedSheetArt(sheet);
    if (art.empty()) {
        std::fprintf(stderr, "gensheet: need glyphs of 2 pixels or more and a pitch above the glyph size\n");
        return 2;
    }
    if (!bmp::writeFile(argv[7], bmp::fromArt(art, static_cast<int32_t>(art[0].size())))) {
        std::fprintf(stderr, "gensheet: cannot write %s\n", argv[7]);
        return 1;
    }
    return 0;
}
