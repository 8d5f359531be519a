// What runeplate_add_font() lets go with ALLOW_LOST_INK, and what it never
// does: a firmware project against the installed package builds a titled
// sheet, and fails the build once the sheet is redrawn under a stale grid.
// Only the kind the inspector reports decides, never its wording.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "installed_package.h"
#include "small_sheets.h"
#ifdef RUNEPLATE_INSPECT_BINARY
#include "png_writer.h"
#endif

#ifdef RUNEPLATE_INSPECT_BINARY
namespace {

bool contains(const std::string& text, const std::string& word) {
    return text.find(word) != std::string::npos;
}

// CMake wraps the lines of its messages: a sentence of one is looked for
// with every run of blanks taken as one space.
bool says(const std::string& text, const std::string& sentence) {
    std::string flat;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank || (!flat.empty() && flat.back() != ' ')) flat += blank ? ' ' : c;
    }
    return contains(flat, sentence);
}

void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Twelve glyphs in 3 rows of 4: each a box of `width` x `height` pixels
// with a mark inside, two blank columns and three blank rows between them,
// the first at (2, top); a title bar of `title` pixels on row 0.
struct Boxes {
    int width, height, top, title;
};

std::vector<std::string> boxesArt(const Boxes& b) {
    std::vector<std::string> art(static_cast<size_t>(b.top + 3 * (b.height + 3)));
    const std::string full(static_cast<size_t>(b.width), 'x');
    const std::string sides = "x" + std::string(static_cast<size_t>(b.width - 2), '.') + "x";
    for (int k = 0; k < 12; ++k) {
        std::string glyph = full;
        for (int line = 1; line < b.height - 1; ++line) glyph += "/" + sides;
        glyph += "/" + full;
        const size_t x = static_cast<size_t>(2 + (k % 4) * (b.width + 2));
        const size_t y = static_cast<size_t>(b.top + (k / 4) * (b.height + 3));
        place(art, x, y, glyph);
        place(art, x + 2, y + 1, "xxx");  // the mark, on the box's second line
    }
    if (b.title > 0) place(art, 2, 0, std::string(static_cast<size_t>(b.title), 'x'));
    return art;
}

// Black on white; the ink inside the box from (left, top) to (right,
// bottom) grey 179, a luminance of 70.2 %.
struct Box {
    int left = 0, top = 0, right = -1, bottom = -1;
};

void writePng(const std::string& path, const std::vector<std::string>& art, int width,
              const Box& grey = {}) {
    const uint8_t black[4] = {0, 0, 0, 255}, white[4] = {255, 255, 255, 255};
    pngw::Rgba rgba = pngw::fromArt(art, width, black, white);
    for (int y = grey.top; y <= grey.bottom; ++y)
        for (int x = grey.left; x <= grey.right; ++x) {
            uint8_t* pixel = &rgba.pixels[static_cast<size_t>((y * width + x) * 4)];
            if (pixel[0] == 0) pixel[0] = pixel[1] = pixel[2] = 179;
        }
    const std::vector<uint8_t> png = pngw::encode(rgba, pngw::Format{0, 8, false, false});
    ASSERT_FALSE(png.empty());
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    writeBytes(path, png);
}

class CMakeLostInk : public ::testing::Test {
protected:
    TempDir project;
    std::string fontFile(const std::string& name) const {
        return project.file("build/runeplate/show/" + name);
    }

    // A C program that uses the font from `image`.
    void writeProject(const std::string& image, const std::string& fontArguments) {
        writeText(project.file("CMakeLists.txt"),
                  "cmake_minimum_required(VERSION 3.20)\nproject(show C)\n"
                  "find_package(Runeplate CONFIG REQUIRED)\nadd_executable(show main.c)\n"
                  "runeplate_add_font(show " + image + " OUTPUT font.h " + fontArguments + ")\n");
        writeText(project.file("main.c"),
                  "#include \"font.h\"\nint main(void) { return 0; }\n");
    }
    RunResult configure() {
        return shell("cmake -S . -B build -DCMAKE_PREFIX_PATH='" + installedPrefix() + "'",
                     project.path());
    }
    RunResult make() { return shell("cmake --build build 2>&1", project.path()); }
};

// The title is left out as ALLOW_LOST_INK allows, without a word about an
// incomplete conversion: the converter counts its glyph rows from the
// title, so it says "possibly incomplete conversion" although every glyph
// row is whole.
TEST_F(CMakeLostInk, TitledSheetBuildsWithoutAWarningOfIncompleteConversion) {
    writeProject("fonts/boxes.png",
                 "ALLOW_LOST_INK OPTIONS -cW 7 -cH 9 -rX 9 -rY 12 -nR 3 -nC 4 -oY 4");
    writePng(project.file("fonts/boxes.png"), boxesArt({7, 9, 4, 20}), 40);
    ASSERT_EQ(configure().status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_TRUE(contains(built.out, "a title above the grid: 20 pixels at x 2-21, y 0")) << built.out;
    EXPECT_FALSE(contains(built.out, "incomplete")) << built.out;
    // The first glyph: its box's top line, then the mark inside it.
    const std::string font = readFile(fontFile("font.c"));
    EXPECT_TRUE(contains(font, "[] = {\n0xfe,  // xxxxxxx\n0xba,  // x.xxx.x\n0x82,  // x.....x\n"))
        << font;
    EXPECT_TRUE(contains(readFile(fontFile("font.h")), "[108];\n"));
}

// Redrawn at 9 x 11 with OPTIONS still at 7 x 9, the windows cut every
// glyph, and ALLOW_LOST_INK does not let that through.
TEST_F(CMakeLostInk, RedrawUnderAStaleGridFailsWhateverIsAllowed) {
    writeProject("fonts/boxes.png", "ALLOW_LOST_INK OPTIONS -cW 7 -cH 9 -rX 9 -rY 12 -nR 3 -nC 4");
    writePng(project.file("fonts/boxes.png"), boxesArt({7, 9, 2, 0}), 40);
    ASSERT_EQ(configure().status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_TRUE(std::filesystem::exists(fontFile("font.c")));

    writePng(project.file("fonts/boxes.png"), boxesArt({9, 11, 2, 0}), 48);
    RunResult failed = make();
    EXPECT_NE(failed.status, 0);
    EXPECT_TRUE(contains(failed.out, "ink pixels of glyphs lie outside every glyph window")) << failed.out;
    EXPECT_TRUE(says(failed.out, "which ALLOW_LOST_INK never accepts")) << failed.out;
    EXPECT_FALSE(std::filesystem::exists(fontFile("font.c")));
    EXPECT_FALSE(std::filesystem::exists(fontFile("font.h")));
}

// Glyph 5 (x 11-17, y 14-22) drawn only in grey, as an anti-aliased render
// draws a thin stroke: its window would be written blank, which
// ALLOW_LOST_INK does not let through; the threshold key, which the
// converter takes for an unknown word, takes it as ink.
TEST_F(CMakeLostInk, GlyphOnlyInGreyFailsUntilAThresholdTakesIt) {
    const std::string grid = "-cW 7 -cH 9 -rX 9 -rY 12 -nR 3 -nC 4";
    writeProject("fonts/boxes.png", "ALLOW_LOST_INK OPTIONS " + grid);
    writePng(project.file("fonts/boxes.png"), boxesArt({7, 9, 2, 0}), 40, {11, 14, 17, 22});
    ASSERT_EQ(configure().status, 0);
    RunResult failed = make();
    EXPECT_NE(failed.status, 0);
    EXPECT_TRUE(contains(failed.out, "    (1, 1): 31 pixels at x 11-17, y 14-22\n")) << failed.out;
    EXPECT_TRUE(contains(failed.out, "-th 71 or more")) << failed.out;
    EXPECT_TRUE(says(failed.out, "which ALLOW_LOST_INK does not accept")) << failed.out;
    EXPECT_FALSE(std::filesystem::exists(fontFile("font.c")));

    writeProject("fonts/boxes.png", "ALLOW_LOST_INK OPTIONS " + grid + " -th 71");
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_TRUE(contains(readFile(fontFile("font.report")), "\nEvery ink pixel will be written.\n"));
    // Every glyph as drawn, glyph 5 too: the box's top line, then the mark.
    const std::string font = readFile(fontFile("font.c"));
    size_t boxes = 0;
    const std::string top = "0xfe,  // xxxxxxx\n0xba,  // x.xxx.x\n";
    for (size_t at = font.find(top); at != std::string::npos; at = font.find(top, at + 1)) ++boxes;
    EXPECT_EQ(boxes, 12u) << font;
}

// A one-bit BMP converted as it stands, whose last glyph row the bottom of
// the sheet cuts (glyphs 3 lines high, -cH 4): the warning says how to have
// the grid checked.
TEST_F(CMakeLostInk, IncompleteConversionOfAnUncheckedSheetSaysWhatToDo) {
    writeProject("digits.bmp", "OPTIONS -cH 4 -rY 4");
    writeBytes(project.file("digits.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    ASSERT_EQ(configure().status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_TRUE(contains(built.out, "possibly incomplete conversion of digits.bmp")) << built.out;
    EXPECT_TRUE(contains(built.out, "Give FIND_GRID")) << built.out;
}

}  // namespace
#endif
