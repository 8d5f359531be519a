// Lays out a console font as a sheet, or checks a font runeplate wrote.
//   psfsheet FONT.psf[.gz] OUT.bmp [columns left top right bottom gapX gapY [inverted]]
//   psfsheet --check FONT.psf[.gz] WRITTEN.h
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "bmp_writer.h"
#include "psf_font.h"

int main(int argc, char** argv) {
    if (argc >= 4 && std::strcmp(argv[1], "--check") == 0) {
        psf::Font font;
        const std::string error = psf::read(argv[2], font);
        if (!error.empty()) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 2;
        }
        std::ifstream in(argv[3], std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const std::string difference = psf::compare(font, psf::writtenGlyphs(text.str()));
        if (difference.empty()) return 0;
        std::printf("%s\n", difference.c_str());
        return 1;
    }
    if (argc != 3 && argc < 10) {
        std::fprintf(stderr, "usage: psfsheet FONT OUT.bmp [columns left top right bottom gapX gapY [inverted]]\n"
                             "       psfsheet --check FONT WRITTEN.h\n");
        return 2;
    }
    psf::Font font;
    const std::string error = psf::read(argv[1], font);
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    psf::Layout layout;
    if (argc >= 10) {
        int* fields[] = {&layout.columns, &layout.left, &layout.top, &layout.right,
                         &layout.bottom, &layout.gapX, &layout.gapY};
        for (int i = 0; i < 7; ++i) *fields[i] = std::atoi(argv[3 + i]);
        layout.inverted = argc > 10 && std::atoi(argv[10]) != 0;
    }
    return bmp::writeFile(argv[2], psf::sheet(font, layout)) ? 0 : 2;
}
