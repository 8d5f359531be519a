#pragma once

// Text drawn with the fonts runeplate writes, the ways their libraries draw
// them, as canvases of '.' and 'x'.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

using Canvas = std::vector<std::string>;

inline std::string joined(const Canvas& canvas) {
    std::string text;
    for (const std::string& line : canvas) text += line + "\n";
    return text;
}

inline bool haveCompiler() { return std::system("cc --version > /dev/null 2>&1") == 0; }
inline bool haveTool(const char* name) {
    return std::system((std::string("command -v ") + name + " > /dev/null 2>&1").c_str()) == 0;
}

// Compiles one of the drawing programs of tests/e2e/c strictly as C99 in
// `dir` with these definitions; "" when it built, else the compiler's words.
inline std::string compileDrawer(const TempDir& dir, const std::string& program, const std::string& defines) {
    const std::string here = std::string(RUNEPLATE_SOURCE_DIR) + "/tests/e2e/c/";
    const std::string build = "cd '" + dir.path() + "' && cc -std=c99 -Wall -Wextra -Werror -pedantic -I'" +
                              here + "' -I. " + defines + " '" + here + program + "' -o drawer > cc.log 2>&1";
    return std::system(build.c_str()) == 0 ? "" : "compile failed: " + readFile(dir.file("cc.log"));
}

// A BDF font read as its users read it: DWIDTH moves the pen, BBX places
// the box with its bottom line yoff above the baseline row's line below.
struct BdfGlyph {
    int advance = 0, width = 0, height = 0, x = 0, y = 0;
    std::vector<std::string> rows;
};

inline std::map<int, BdfGlyph> readBdf(const std::string& text) {
    std::map<int, BdfGlyph> glyphs;
    std::istringstream in(text);
    std::string word;
    int code = -1;
    BdfGlyph glyph;
    while (in >> word) {
        if (word == "ENCODING") in >> code;
        else if (word == "DWIDTH") in >> glyph.advance >> word;
        else if (word == "BBX") in >> glyph.width >> glyph.height >> glyph.x >> glyph.y;
        else if (word == "BITMAP")
            for (int i = 0; i < glyph.height; ++i) glyph.rows.emplace_back(), in >> glyph.rows.back();
        else if (word == "ENDCHAR") glyphs[code] = glyph, glyph = BdfGlyph{};
    }
    return glyphs;
}

inline Canvas drawBdf(const std::map<int, BdfGlyph>& font, int width, int height,
               const std::vector<std::string>& lines, const std::vector<int>& baselines) {
    Canvas canvas(height, std::string(width, '.'));
    for (size_t n = 0; n < lines.size(); ++n) {
        int pen = 0;
        for (char c : lines[n]) {
            const BdfGlyph& g = font.at(static_cast<unsigned char>(c));
            const int top = baselines[n] - g.y - g.height + 1;
            for (int row = 0; row < g.height; ++row)
                for (int col = 0; col < g.width; ++col)
                    if (std::stoul(g.rows[row].substr(col / 8 * 2, 2), nullptr, 16) & (0x80 >> (col % 8)))
                        canvas.at(top + row).at(pen + g.x + col) = 'x';
            pen += g.advance;
        }
    }
    return canvas;
}

