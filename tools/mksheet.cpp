// Lays glyphs drawn as text out on a grid and writes the sheet as a one-bit
// BMP, so the example fonts live in the repository as readable text.
//
// Input: lines "columns N" and "gap N", comments starting with '#', and glyphs
// as blocks of '.' (blank) and 'x' (ink) lines separated by empty lines. All
// glyphs have the size of the first one. Each cell is the glyph plus `gap`
// blank lines, with half the gap before it; the sheet is padded on the right
// to a multiple of 32 pixels. An optional MARGIN adds that many blank pixels
// above and to the left of the grid, as hand-made sheets often have.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "bmp_writer.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: mksheet GLYPHS.txt SHEET.bmp [MARGIN]\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << "mksheet: cannot read " << argv[1] << "\n";
        return 1;
    }
    int columns = 16;
    int gap = 2;
    std::vector<std::vector<std::string>> glyphs(1);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.rfind("columns ", 0) == 0) {
            columns = std::stoi(line.substr(8));
        } else if (line.rfind("gap ", 0) == 0) {
            gap = std::stoi(line.substr(4));
        } else if (!line.empty() && line[0] == '#') {
            continue;
        } else if (line.empty()) {
            if (!glyphs.back().empty()) glyphs.emplace_back();
        } else {
            glyphs.back().push_back(line);
        }
    }
    if (glyphs.back().empty()) glyphs.pop_back();
    if (glyphs.empty() || columns < 1 || gap < 0) {
        std::cerr << "mksheet: no glyphs in " << argv[1] << "\n";
        return 1;
    }
    const int glyphWidth = static_cast<int>(glyphs[0][0].size());
    const int glyphHeight = static_cast<int>(glyphs[0].size());
    const int pitchX = glyphWidth + gap;
    const int pitchY = glyphHeight + gap;
    const int rows = (static_cast<int>(glyphs.size()) + columns - 1) / columns;
    const int margin = argc == 4 ? std::stoi(argv[3]) : 0;
    const int width = (margin + columns * pitchX + 31) / 32 * 32;
    std::vector<std::string> art(static_cast<size_t>(margin + rows * pitchY),
                                 std::string(width, '.'));
    for (size_t k = 0; k < glyphs.size(); ++k) {
        const int x0 = margin + gap / 2 + static_cast<int>(k % columns) * pitchX;
        const int y0 = margin + gap / 2 + static_cast<int>(k / columns) * pitchY;
        for (int y = 0; y < glyphHeight && y < static_cast<int>(glyphs[k].size()); ++y)
            for (int x = 0; x < glyphWidth && x < static_cast<int>(glyphs[k][y].size()); ++x)
                art[y0 + y][x0 + x] = glyphs[k][y][x];
    }
    if (!bmp::writeFile(argv[2], bmp::fromArt(art, width))) {
        std::cerr << "mksheet: cannot write " << argv[2] << "\n";
        return 1;
    }
    return 0;
}
