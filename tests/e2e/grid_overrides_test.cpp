// Detection and given values together, on a sheet whose detected grid start
// is not its first ink line: the first glyph row and the first glyph column
// leave their first line blank, so detection moves the start one line back,
// and a direction whose three values are all given starts one line later.
#include <gtest/gtest.h>

#include "bmp_writer.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kBanner = "Runeplate version 1.1\n";
const std::string kRowTrace = "RasterY: 10, rows: 3, charheight: 6, rowspacing 4\n";
const std::string kColumnTrace = "RasterX: 8, columns: 4, charwidth: 6, colspacing 2\n";

using Line = std::pair<unsigned, std::string>;
using Glyph = std::vector<Line>;
const Line P = {0xfc, "xxxxxx"}, Q = {0x7c, ".xxxxx"}, S = {0x84, "x....x"},
           T = {0x44, ".x...x"}, Z = {0x00, "......"};

// Cells of 6 x 6 at x = 1, 9, 17, 25 and y = 2, 12, 22 on a 32 x 30 sheet:
// ink rows 3-7, 12-17, 22-27 and ink columns 2-6, 9-14, 17-22, 25-30.
const std::vector<Glyph> kRowOfCells[3] = {
    {{Z, Q, T, T, T, Q}, {Z, P, S, S, S, P}, {Z, P, S, S, S, P}, {Z, P, S, S, S, P}},
    {{Q, T, T, T, T, Q}, {P, S, S, S, S, P}, {P, S, S, S, S, P}, {P, S, S, S, S, P}},
    {{Q, Q, Q, Q, Q, Q}, {P, P, P, P, P, P}, {P, P, P, P, P, P}, {P, P, P, P, P, P}},
};

std::vector<std::string> sheetArt() {
    std::vector<std::string> art(30);
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column) {
            std::string glyph;
            for (const Line& line : kRowOfCells[row][column]) glyph += line.second + "/";
            glyph.pop_back();
            place(art, 1 + 8 * column, 2 + 10 * row, glyph);
        }
    return art;
}

std::vector<Glyph> detectedFont() {
    std::vector<Glyph> font;
    for (const auto& row : kRowOfCells) font.insert(font.end(), row.begin(), row.end());
    return font;
}

// The window one pixel row lower: lines 1-5 of each cell, then the blank
// line below it.
std::vector<Glyph> oneRowLower() {
    std::vector<Glyph> font;
    for (const Glyph& g : detectedFont()) {
        Glyph lowered(g.begin() + 1, g.end());
        lowered.push_back(Z);
        font.push_back(lowered);
    }
    return font;
}

// The window one pixel column further right, worked out line by line.
std::vector<Glyph> oneColumnRight() {
    const std::pair<Line, Line> moved[] = {{P, {0xf8, "xxxxx."}}, {Q, {0xf8, "xxxxx."}},
                                           {S, {0x08, "....x."}}, {T, {0x88, "x...x."}},
                                           {Z, Z}};
    std::vector<Glyph> font;
    for (Glyph g : detectedFont()) {
        for (Line& line : g)
            for (const auto& [from, to] : moved)
                if (line == from) {
                    line = to;
                    break;
                }
        font.push_back(g);
    }
    return font;
}

std::string fontFile(const std::vector<Glyph>& font) {
    std::string text =
        "// font created by Runeplate from sheet.bmp\n// 6x6 Little endian\n\n"
        "#include <inttypes.h>\n\nconst uint8_t sheet_6x6[] = {\n";
    for (const Glyph& g : font) {
        for (const auto& [byte, art] : g) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "0x%02x, ", byte);
            text += std::string(hex) + " // " + art + "\n";
        }
        text += "\n";
    }
    return text + "};\n";
}

TEST(GridOverrides, DetectedStartAgainstFirstInkLine) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> strayMarks;  // (x, y)
        std::vector<std::string> options;
        std::vector<Glyph> font;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"all detected", {}, {}, detectedFont(), kRowTrace + kColumnTrace},
        {"row count left open", {}, {"-cH", "6", "-rY", "10"}, detectedFont(),
         kRowTrace + kColumnTrace},
        {"column count left open", {}, {"-cW", "6", "-rX", "8"}, detectedFont(),
         kRowTrace + kColumnTrace},
        {"row values all given", {}, {"-cH", "6", "-rY", "10", "-nR", "3"}, oneRowLower(),
         kColumnTrace},
        {"column values all given", {}, {"-cW", "6", "-rX", "8", "-nC", "4"}, oneColumnRight(),
         kRowTrace},
        // A mark above the grid defeats row detection; the README's way out
        // is to give the row values and move the window down to the glyphs.
        {"workaround for a stray mark", {{3, 0}}, {"-cH", "6", "-rY", "10", "-nR", "3", "-oY", "2"},
         detectedFont(), kColumnTrace},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::vector<std::string> art = sheetArt();
        for (auto [x, y] : c.strayMarks) place(art, x, y, "x");
        writeBytes(dir.file("sheet.bmp"), bmp::fromArt(art, 32));
        std::vector<std::string> args = {"sheet.bmp", "sheet.h"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        RunResult r = runRuneplate(args, dir.path());
        EXPECT_EQ(r.status, 0) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_EQ(readFile(dir.file("sheet.h")), fontFile(c.font)) << c.name;
    }
}

TEST(GridOverrides, DetectionFailuresPerDirection) {
    struct Case {
        const char* name;
        std::pair<int, int> strayMark;
        std::string out;
        std::string err;
    };
    const std::vector<Case> cases = {
        {"rows", {3, 0},
         "no row spacing found\nAutomatic detection of charheight, rasterY, numrows failed.\n"
         "Please specify with CLI parameters.\n",
         "no row spacing found\n"},
        // Column 0 holds ink on a row that already has ink: the rows are
        // found, the five column runs sit on no grid.
        {"columns", {0, 4},
         "no column spacing found\nAutomatic detection of charwidth, rasterX, numcolumns failed.\n"
         "Please specify with CLI parameters.\n",
         kRowTrace + "no column spacing found\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        std::vector<std::string> art = sheetArt();
        place(art, c.strayMark.first, c.strayMark.second, "x");
        writeBytes(dir.file("sheet.bmp"), bmp::fromArt(art, 32));
        RunResult r = runRuneplate({"sheet.bmp", "sheet.h"}, dir.path());
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.out, kBanner + c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_FALSE(fileExists(dir.file("sheet.h"))) << c.name;
    }
}

}  // namespace
