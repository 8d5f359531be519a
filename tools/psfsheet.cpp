// Lays out a console font as a sheet, or checks a font runeplate wrote.
//   psfsheet FONT.psf[.gz] OUT.bmp [columns left top right bottom gapX gapY [inverted]] [OPTION]...
//   psfsheet --check FONT.psf[.gz] WRITTEN.h [OPTION]...
//   psfsheet --check-cells DRAWN.pnm LEFT TOP PITCHX PITCHY COLUMNS COUNT WRITTEN.h
//     checks a font against the cells of any drawn grid (a plain PBM or PGM)
//   psfsheet --ink-reach DRAWN.pnm LEFT TOP PITCHX PITCHY COLUMNS COUNT PHASEX PHASEY
//     prints how far the ink of one phase's glyphs reaches around their cells,
//     "MINX MINY MAXX MAXY UNCLAIMED" ("none" for the four when there is none)
// Options (the glyph options must be the same for the sheet and its check):
//   --glyphs FIRST COUNT   only those glyphs of the font
//   --blank-first N        the first N of them left blank
//   --scale N              every pixel drawn N x N
//   --scan-lines           every pixel 2 wide, every other row blank
//   --lines between|frame  grid lines of one ink pixel between the cells (and around them)
//   --title --row-labels --column-labels
//   --pitch-labels         hex digits in a row above and a column left of the
//                          grid, each in a cell of the grid's own pitch
//   --title-text WORDS     the title's words, in the glyphs' own font (and --title)
//   --title-gap N          N blank lines between the title and what lies below it
//   --no-pad               the width as drawn, not padded to a multiple of 32
//   --mark X Y             a stray ink pixel
//   --print-grid           print the six values of the glyph grid as options
//   --alpha RRGGBB         an RGBA PNG (OUT.png): every pixel of that colour,
//                          the ink opaque and the paper transparent
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "bmp_writer.h"
#include "drawn_cells.h"
#include "psf_font.h"
#ifdef PSFSHEET_PNG
#include "png_writer.h"
#endif

namespace {

struct Glyphs {
    size_t first = 0, count = SIZE_MAX, blank = 0;
    int scale = 1;
    bool scanLines = false;
    bool alpha = false;
    uint8_t colour[3] = {0, 0, 0};  // of every pixel, with --alpha
    bool printGrid = false;
};

// Reads the options from argv[at] on; false on an unknown one.
bool readOptions(int argc, char** argv, int at, Glyphs& glyphs, psf::Layout& layout) {
    for (int i = at; i < argc; ++i) {
        const std::string key = argv[i];
        const auto value = [&](int k) { return i + k < argc ? std::atoi(argv[i + k]) : 0; };
        if (key == "--glyphs") {
            glyphs.first = static_cast<size_t>(value(1));
            glyphs.count = static_cast<size_t>(value(2));
            i += 2;
        } else if (key == "--blank-first") {
            glyphs.blank = static_cast<size_t>(value(1));
            ++i;
        } else if (key == "--scale") {
            glyphs.scale = layout.scale = std::max(value(1), 1);
            ++i;
        } else if (key == "--print-grid") {
            glyphs.printGrid = true;
        } else if (key == "--scan-lines") {
            glyphs.scanLines = layout.scanLines = true;
        } else if (key == "--lines" && i + 1 < argc) {
            layout.lines = std::strcmp(argv[++i], "frame") == 0 ? 2 : 1;
        } else if (key == "--title") {
            layout.title = true;
        } else if (key == "--title-text" && i + 1 < argc) {
            layout.title = true;
            layout.titleText = argv[++i];
        } else if (key == "--title-gap") {
            layout.titleGap = std::max(value(1), 0);
            ++i;
        } else if (key == "--row-labels") {
            layout.rowLabels = true;
        } else if (key == "--column-labels") {
            layout.columnLabels = true;
        } else if (key == "--pitch-labels") {
            layout.pitchLabels = true;
        } else if (key == "--alpha" && i + 1 < argc) {
            const unsigned long rgb = std::strtoul(argv[++i], nullptr, 16);
            glyphs.alpha = true;
            for (int k = 0; k < 3; ++k) glyphs.colour[k] = static_cast<uint8_t>(rgb >> (16 - 8 * k));
        } else if (key == "--no-pad") {
            layout.pad32 = false;
        } else if (key == "--mark") {
            layout.marks.emplace_back(value(1), value(2));
            i += 2;
        } else {
            std::fprintf(stderr, "psfsheet: unknown option %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

psf::Font chosen(const psf::Font& font, const Glyphs& glyphs) {
    return psf::blankFirst(psf::subset(font, glyphs.first, glyphs.count), glyphs.blank);
}

std::string readText(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Prints the first difference of a written font from the expected one.
int verdict(const psf::Font& expected, const char* written) {
    const std::string difference = psf::compare(expected, psf::writtenGlyphs(readText(written)));
    if (difference.empty()) return 0;
    std::printf("%s\n", difference.c_str());
    return 1;
}

int checkFont(int argc, char** argv) {
    Glyphs glyphs;
    psf::Layout layout;
    psf::Font font;
    const std::string error = psf::read(argv[2], font);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    if (!readOptions(argc, argv, 4, glyphs, layout)) return 2;
    return verdict(psf::scaled(chosen(font, glyphs), glyphs.scale, glyphs.scanLines), argv[3]);
}

// The image and grid of --check-cells and --ink-reach; false after saying why not.
bool readCells(char** argv, psf::Pixels& image, cells::Grid& grid) {
    image = cells::readPlain(readText(argv[2]));
    if (image.width == 0) {
        std::fprintf(stderr, "psfsheet: %s is not a plain PBM or PGM image\n", argv[2]);
        return false;
    }
    int* fields[] = {&grid.left, &grid.top, &grid.pitchX, &grid.pitchY, &grid.columns};
    for (int i = 0; i < 5; ++i) *fields[i] = std::atoi(argv[3 + i]);
    grid.count = static_cast<size_t>(std::max(std::atoi(argv[8]), 0));
    return grid.pitchX > 0 && grid.pitchY > 0 && grid.columns > 0;
}

int checkCells(char** argv) {
    psf::Pixels image;
    cells::Grid grid;
    if (!readCells(argv, image, grid)) return 2;
    return verdict(cells::fromCells(image, grid), argv[9]);
}

int inkReach(char** argv) {
    psf::Pixels image;
    cells::Grid grid;
    if (!readCells(argv, image, grid)) return 2;
    const cells::Reach reach = cells::inkReach(image, grid, std::atoi(argv[9]) % 2, std::atoi(argv[10]) % 2);
    if (reach.any)
        std::printf("%ld %ld %ld %ld %ld\n", reach.minX, reach.minY, reach.maxX, reach.maxY, reach.unclaimed);
    else
        std::printf("none none none none %ld\n", reach.unclaimed);
    return 0;
}

// The sheet as an RGBA PNG whose colour channels never change: only the
// alpha channel tells ink from paper.
bool writeAlpha(const char* path, const psf::Pixels& pixels, const uint8_t colour[3]) {
#ifdef PSFSHEET_PNG
    pngw::Rgba rgba;
    rgba.width = pixels.width;
    rgba.height = pixels.height;
    for (uint8_t ink : pixels.ink) rgba.pixels.insert(rgba.pixels.end(), {colour[0], colour[1], colour[2],
                                                                          static_cast<uint8_t>(ink ? 255 : 0)});
    const std::vector<uint8_t> png = pngw::encode(rgba, pngw::Format{});
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    return !png.empty() && static_cast<bool>(out);
#else
    (void)pixels, (void)colour;
    std::fprintf(stderr, "psfsheet: built without libpng, cannot write %s\n", path);
    return false;
#endif
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--check") == 0) return checkFont(argc, argv);
    if (argc == 10 && std::strcmp(argv[1], "--check-cells") == 0) return checkCells(argv);
    if (argc == 11 && std::strcmp(argv[1], "--ink-reach") == 0) return inkReach(argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: psfsheet FONT OUT.bmp [columns left top right bottom gapX gapY [inverted]] [OPTION]...\n"
                             "       psfsheet --check FONT WRITTEN.h [OPTION]...\n"
                             "       psfsheet --check-cells DRAWN.pnm LEFT TOP PITCHX PITCHY COLUMNS COUNT WRITTEN.h\n"
                             "       psfsheet --ink-reach DRAWN.pnm LEFT TOP PITCHX PITCHY COLUMNS COUNT PHASEX PHASEY\n");
        return 2;
    }
    Glyphs glyphs;
    psf::Layout layout;
    psf::Font font;
    const std::string error = psf::read(argv[1], font);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    int at = 3;
    if (argc >= 10 && argv[3][0] != '-') {
        int* fields[] = {&layout.columns, &layout.left, &layout.top, &layout.right,
                         &layout.bottom, &layout.gapX, &layout.gapY};
        for (int i = 0; i < 7; ++i) *fields[i] = std::atoi(argv[3 + i]);
        at = 10;
        if (argc > 10 && argv[10][0] != '-') layout.inverted = std::atoi(argv[at++]) != 0;
    }
    if (!readOptions(argc, argv, at, glyphs, layout)) return 2;
    layout.firstCode = glyphs.first;
    if (glyphs.printGrid) std::printf("%s\n", psf::gridOptions(chosen(font, glyphs), layout).c_str());
    if (glyphs.alpha) return writeAlpha(argv[2], psf::drawn(chosen(font, glyphs), layout), glyphs.colour) ? 0 : 2;
    return bmp::writeFile(argv[2], psf::sheet(chosen(font, glyphs), layout)) ? 0 : 2;
}
