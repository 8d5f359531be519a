// Lays out a console font as a sheet, or checks a font runeplate wrote.
//   psfsheet FONT.psf[.gz] OUT.bmp [columns left top right bottom gapX gapY [inverted]] [OPTION]...
//   psfsheet --check FONT.psf[.gz] WRITTEN.h [OPTION]...
// Options (the glyph options must be the same for the sheet and its check):
//   --glyphs FIRST COUNT   only those glyphs of the font
//   --blank-first N        the first N of them left blank
//   --scale N              every pixel drawn N x N
//   --scan-lines           every pixel 2 wide, every other row blank
//   --lines between|frame  grid lines of one ink pixel between the cells (and around them)
//   --title --row-labels --column-labels
//   --title-text WORDS     the title's words, in the glyphs' own font (and --title)
//   --title-gap N          N blank lines between the title and what lies below it
//   --no-pad               the width as drawn, not padded to a multiple of 32
//   --mark X Y             a stray ink pixel
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "bmp_writer.h"
#include "psf_font.h"

namespace {

struct Glyphs {
    size_t first = 0, count = SIZE_MAX, blank = 0;
    int scale = 1;
    bool scanLines = false;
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

}  // namespace

int main(int argc, char** argv) {
    Glyphs glyphs;
    psf::Layout layout;
    if (argc >= 4 && std::strcmp(argv[1], "--check") == 0) {
        psf::Font font;
        const std::string error = psf::read(argv[2], font);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        if (!readOptions(argc, argv, 4, glyphs, layout)) return 2;
        std::ifstream in(argv[3], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string difference =
            psf::compare(psf::scaled(chosen(font, glyphs), glyphs.scale, glyphs.scanLines),
                         psf::writtenGlyphs(text.str()));
        if (difference.empty()) return 0;
        std::printf("%s\n", difference.c_str());
        return 1;
    }
    if (argc < 3) {
        std::fprintf(stderr, "usage: psfsheet FONT OUT.bmp [columns left top right bottom gapX gapY [inverted]] [OPTION]...\n"
                             "       psfsheet --check FONT WRITTEN.h [OPTION]...\n");
        return 2;
    }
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
    return bmp::writeFile(argv[2], psf::sheet(chosen(font, glyphs), layout)) ? 0 : 2;
}
