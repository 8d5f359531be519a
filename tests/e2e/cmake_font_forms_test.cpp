// runeplate_add_font(... FORMAT gfx|bdf|pages) in a firmware project built
// against the installed package: the example consumer draws a proportional
// string with a GFX font through its own frame buffer, the headers keep
// their names when the sheet is redrawn at another size, and C++ files
// include them from several places.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "bmp_writer.h"
#include "installed_package.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kConsumer = RUNEPLATE_SOURCE_DIR "/examples/consumer";
RunResult sh(const std::string& command, const std::string& cwd) { return shell(command, cwd); }

class CMakeFontForms : public ::testing::Test {
protected:
    TempDir project;
    RunResult configure() {
        return sh("cmake -S . -B build -DCMAKE_PREFIX_PATH='" + installedPrefix() + "' 2>&1", project.path());
    }
    RunResult make() { return sh("cmake --build build 2>&1", project.path()); }
};

// The digits sheet's drawing, glyph by glyph in its order "0123456789:-".
std::map<char, std::vector<std::string>> digitDrawing() {
    std::ifstream in(kConsumer + "/digits.txt");
    std::map<char, std::vector<std::string>> glyphs;
    const std::string order = "0123456789:-";
    size_t next = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.size() != 6 || line.find_first_not_of(".x") != std::string::npos) continue;
        std::vector<std::string>& glyph = glyphs[order.at(next)];
        glyph.push_back(line);
        if (glyph.size() == 7) ++next;
    }
    return glyphs;
}

TEST_F(CMakeFontForms, ConsumerDrawsAProportionalStringWithAGfxFont) {
    std::filesystem::copy(kConsumer, project.path(), std::filesystem::copy_options::recursive);
    ASSERT_EQ(configure().status, 0);
    const RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    const RunResult r = runProgram(project.file("build/gfx_banner"), {"10:42"}, project.path());
    ASSERT_EQ(r.status, 0);
    // Each digit's ink from its leftmost to its rightmost column, one blank
    // column after it; the drawing's bottom line (where the digits stand) on
    // the baseline, row 6 of the 9 rows of a line (the sheet's vertical pitch).
    const std::map<char, std::vector<std::string>> drawing = digitDrawing();
    std::vector<std::string> expected(9);
    for (char c : std::string("10:42")) {
        const std::vector<std::string>& glyph = drawing.at(c);
        size_t left = 6, right = 0;
        for (const std::string& row : glyph)
            if (row.find('x') != std::string::npos)
                left = std::min(left, row.find('x')), right = std::max(right, row.rfind('x'));
        for (size_t y = 0; y < 9; ++y) {
            const std::string cells = y < 7 ? glyph[y].substr(left, right - left + 1) : std::string(right - left + 1, '.');
            for (char p : cells) expected[y] += p == 'x' ? '#' : ' ';
            expected[y] += ' ';
        }
    }
    std::string text;
    for (const std::string& row : expected) text += row + "\n";
    EXPECT_EQ(r.out, text);
}

// A C++ project with the three forms of one sheet, each header included
// from two files.
const char* kFormsLists =
    "cmake_minimum_required(VERSION 3.20)\nproject(forms CXX)\n"
    "find_package(Runeplate 1.1 CONFIG REQUIRED)\n"
    "add_executable(forms main.cpp other.cpp)\n"
    "target_include_directories(forms PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})\n"
    "target_compile_definitions(forms PRIVATE RUNEPLATE_GFXFONT_HEADER=\"gfx_font.h\")\n"
    "runeplate_add_font(forms boxes.bmp OUTPUT gfx/boxes.h FORMAT gfx FIRST_CODE 65)\n"
    "runeplate_add_font(forms boxes.bmp OUTPUT pages/boxes.h FORMAT pages OPTIONS -pw 1)\n"
    "runeplate_add_font(forms boxes.bmp OUTPUT bdf/boxes.h FORMAT bdf)\n";

const char* kGfxStructs =
    "#pragma once\n#include <stdint.h>\n"
    "typedef struct { uint16_t bitmapOffset; uint8_t width, height; uint8_t xAdvance; int8_t xOffset;"
    " int8_t yOffset; } GFXglyph;\n"
    "typedef struct { uint8_t *bitmap; GFXglyph *glyph; uint16_t first, last; uint8_t yAdvance; } GFXfont;\n";

const char* kOther =
    "#include \"gfx/boxes.h\"\n#include \"pages/boxes.h\"\n"
    "int firstAdvance() { return boxes_font.glyph[0].xAdvance; }\n"
    "int secondPageAdvance() { return boxes_advances[1]; }\n";

const char* kMain =
    "#include <cstdio>\n#include \"gfx/boxes.h\"\n#include \"pages/boxes.h\"\n"
    "int firstAdvance();\nint secondPageAdvance();\n"
    "int main() {\n"
    "    std::printf(\"gfx %c-%c advance %d height %d line %d\\n\", boxes_font.first, boxes_font.last,\n"
    "                firstAdvance(), boxes_font.glyph[0].height, boxes_font.yAdvance);\n"
    "    std::printf(\"pages %dx%d, %d pages, %d glyphs from %d, advance %d, column %d\\n\", BOXES_WIDTH,\n"
    "                BOXES_HEIGHT, BOXES_PAGES, BOXES_GLYPH_COUNT, BOXES_FIRST_CODE,\n"
    "                secondPageAdvance(), BOXES_GLYPH(33)[0]);\n"
    "    return 0;\n}\n";

// Three glyph boxes of w x h, 10 pixels apart, from (1, 1).
std::vector<uint8_t> boxes(int w, int h) {
    std::vector<std::string> art(h + 2);
    for (int k = 0; k < 3; ++k) {
        std::string glyph;
        for (int y = 0; y < h; ++y)
            glyph += (y ? "/" : "") + (y == 0 || y == h - 1 ? std::string(w, 'x') : "x" + std::string(w - 2, '.') + "x");
        place(art, 1 + 10 * k, 1, glyph);
    }
    return bmp::fromArt(art, 32);
}

TEST_F(CMakeFontForms, HeadersKeepTheirNamesWhenTheSheetIsRedrawn) {
    std::ofstream(project.file("CMakeLists.txt")) << kFormsLists;
    std::ofstream(project.file("gfx_font.h")) << kGfxStructs;
    std::ofstream(project.file("other.cpp")) << kOther;
    std::ofstream(project.file("main.cpp")) << kMain;
    writeBytes(project.file("boxes.bmp"), boxes(6, 7));
    ASSERT_EQ(configure().status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    // A 6 x 7 box: ink width 6 + 1; 7 lines, one page; the second glyph's
    // first column holds all seven lines (0x7f).
    RunResult r = runProgram(project.file("build/forms"), {}, project.path());
    EXPECT_EQ(r.out, "gfx A-C advance 7 height 7 line 9\n"
                     "pages 6x7, 1 pages, 3 glyphs from 32, advance 7, column 127\n");
    EXPECT_TRUE(fileExists(project.file("build/runeplate/forms/bdf/boxes.bdf")));
    EXPECT_FALSE(fileExists(project.file("build/runeplate/forms/bdf/boxes.h")));

    // Redrawn at 5 x 10: the same names, new sizes.
    writeBytes(project.file("boxes.bmp"), boxes(5, 10));
    built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    r = runProgram(project.file("build/forms"), {}, project.path());
    EXPECT_EQ(r.out, "gfx A-C advance 6 height 10 line 12\n"
                     "pages 5x10, 2 pages, 3 glyphs from 32, advance 6, column 255\n");
}

TEST_F(CMakeFontForms, FormatMistakesStopTheConfiguration) {
    const struct {
        const char* call;
        const char* message;
    } cases[] = {
        {"runeplate_add_font(forms boxes.bmp FORMAT ttf)", "not \"ttf\""},
        {"runeplate_add_font(forms boxes.bmp FORMAT gfx COMPRESSED)", "FORMAT gfx has no"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.call);
        std::ofstream(project.file("CMakeLists.txt"))
            << "cmake_minimum_required(VERSION 3.20)\nproject(forms C)\n"
               "find_package(Runeplate 1.1 CONFIG REQUIRED)\nadd_executable(forms main.c)\n"
            << c.call << "\n";
        std::ofstream(project.file("main.c")) << "int main(void) { return 0; }\n";
        writeBytes(project.file("boxes.bmp"), boxes(6, 7));
        const RunResult r = configure();
        EXPECT_NE(r.status, 0);
        EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
        std::filesystem::remove_all(project.file("build"));
    }
}

}  // namespace
