// The generated files are C source: they must compile cleanly and hold the
// sheet's pixels.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "bmp_writer.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

// Holds when the shell finds a cc that answers --version with exit status 0. Each test asks this
// first and skips itself if not, so a machine without a compiler reports skips and no failures.
bool haveCompiler() { return std::system("cc --version > /dev/null 2>&1") == 0; }

// Compiles `program` (which includes files from `dir`) strictly as C99 and
// returns what it printed, or "compile failed".
std::string compileAndRun(const TempDir& dir, const std::string& program) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes
    // check.c before cc reads it.
    std::ofstream(dir.file("check.c")) << program;
    // The cd puts the generated headers beside check.c, where its quoted includes find them. With
    // -Werror a mere warning in a generated header fails the build. The path stands in single
    // quotes, so it must not contain one itself.
    const std::string build = "cd '" + dir.path() +
                              "' && cc -std=c99 -Wall -Wextra -Werror -pedantic check.c -o check "
                              "> cc.log 2>&1";
    // The failure is returned as text, so the caller's EXPECT_EQ shows the compiler's log as the
    // differing value.
    if (std::system(build.c_str()) != 0) return "compile failed: " + readFile(dir.file("cc.log"));
    // A check program can report a mismatch by returning nonzero from main, which comes back as
    // "check failed" whatever it printed.
    const std::string run = "cd '" + dir.path() + "' && ./check > check.out";
    if (std::system(run.c_str()) != 0) return "check failed";
    return readFile(dir.file("check.out"));
}

// Hex bytes, one per line, as the check programs print them.
std::string hexLines(const std::vector<unsigned>& bytes) {
    std::string text;
    // Room for two hex digits, the newline and the terminator; values are expected to be single
    // bytes, up to 0xff.
    char line[8];
    for (unsigned b : bytes) {
        std::snprintf(line, sizeof line, "%02x\n", b);
        text += line;
    }
    return text;
}

// A glyph line drawn as text, as bytes: leftmost pixel in the top bit.
std::vector<unsigned> lineBytes(const std::string& art) {
    // Rounds up to whole bytes: 12 pixels give (12 + 7) / 8 = 2. The unused low bits of the last
    // byte stay 0, so "x.x" becomes 0x80 | 0x20 = 0xa0.
    std::vector<unsigned> bytes((art.size() + 7) / 8, 0);
    for (size_t x = 0; x < art.size(); ++x)
        if (art[x] == 'x') bytes[x / 8] |= 0x80u >> (x % 8);
    return bytes;
}

// Needs a #define of ARRAY placed in front of it. The sizeof works because the header defines the
// array itself in the same translation unit, and the byte pointer walks it whatever its number of
// dimensions.
const char* kPrintArray =
    "#include <stdio.h>\n#include \"font.h\"\n"
    "int main(void) {\n"
    "    size_t i;\n"
    "    const unsigned char *p = (const unsigned char *)ARRAY;\n"
    "    for (i = 0; i < sizeof ARRAY; ++i) printf(\"%02x\\n\", p[i]);\n"
    "    return 0;\n}\n";

TEST(Compile, PlainFontHoldsTheSheetPixels) {
    if (!haveCompiler()) GTEST_SKIP() << "no C compiler";
    TempDir dir;
    writeBytes(dir.file("sheet.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    ASSERT_EQ(runRuneplate({"sheet.bmp", "font.h"}, dir.path()).status, 0);
    std::vector<unsigned> expected;
    // Cells A to I: the last glyph row stops at its blank cell J.
    for (size_t k = 0; k < 9; ++k) {
        // The art separates a glyph's lines with '/'. Three pixels fit in one byte, so element 0
        // is the whole line; nine cells of three lines make 27 bytes.
        std::istringstream rows(threeByThreeGlyphs()[k]);
        std::string row;
        while (std::getline(rows, row, '/')) expected.push_back(lineBytes(row)[0]);
    }
    EXPECT_EQ(compileAndRun(dir, std::string("#define ARRAY sheet_3x3\n") + kPrintArray),
              hexLines(expected));
}

TEST(Compile, BracedFontIsATwoDimensionalArray) {
    if (!haveCompiler()) GTEST_SKIP() << "no C compiler";
    TempDir dir;
    std::vector<std::string> art(4);
    place(art, 2, 1, "xx.........x/x...........");
    place(art, 18, 1, "x.x.x.x.x.x./............");
    writeBytes(dir.file("wide.bmp"), bmp::fromArt(art, 32));
    // The glyphs start at columns 2 and 18, one -rX step of 16 apart. With -f 0 each glyph is a
    // row of the array, so the check expects 2 rows of 4 bytes (2 lines of 2 bytes). Under -lE 0
    // the leftmost pixels come first: "x.x.x.x.x.x." is aa a0.
    ASSERT_EQ(runRuneplate({"wide.bmp", "font.h", "-f", "0", "-lE", "0", "-cW", "12", "-cH", "2",
                            "-rX", "16", "-rY", "4", "-nR", "1", "-nC", "2"},
                           dir.path())
                  .status,
              0);
    EXPECT_EQ(compileAndRun(dir, "#define ARRAY wide_12x2\n"
                                 "#include <stdio.h>\n#include \"font.h\"\n"
                                 "int main(void) {\n"
                                 "    printf(\"%u %u\\n\", (unsigned)(sizeof ARRAY / sizeof ARRAY[0]),"
                                 " (unsigned)sizeof ARRAY[0]);\n"
                                 "    printf(\"%02x %02x\\n\", ARRAY[1][0], ARRAY[1][1]);\n"
                                 "    return 0;\n}\n"),
              "2 4\naa a0\n");
}

TEST(Compile, CompressedFormRebuildsThePlainArray) {
    if (!haveCompiler()) GTEST_SKIP() << "no C compiler";
    TempDir dir;
    writeBytes(dir.file("sheet.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    // A row count of -1 keeps the blank cells of the last glyph row as well, so 12 cells of 3
    // lines give the 36 lines expected below.
    ASSERT_EQ(runRuneplate({"sheet.bmp", "font.h", "-c", "1", "-nR", "-1"}, dir.path()).status, 0);
    // Looks up each index in the table of distinct lines and compares it with the plain array.
    // This works element by element because a 3-pixel line is one byte, so there are as many
    // indexes as plain bytes; the size comparison comes first to keep the loop inside both arrays.
    EXPECT_EQ(compileAndRun(dir, "#include <stdio.h>\n#include \"font.h\"\n#include \"font_C.h\"\n"
                                 "int main(void) {\n"
                                 "    size_t i, n = sizeof sheet_3x3_glidx / sizeof sheet_3x3_glidx[0];\n"
                                 "    if (n != sizeof sheet_3x3) return 1;\n"
                                 "    for (i = 0; i < n; ++i)\n"
                                 "        if (sheet_3x3_gl[sheet_3x3_glidx[i]] != sheet_3x3[i]) return 1;\n"
                                 "    printf(\"%u lines\\n\", (unsigned)n);\n"
                                 "    return 0;\n}\n"),
              "36 lines\n");
}

TEST(Compile, ExampleFontReproducesItsDrawing) {
    if (!haveCompiler()) GTEST_SKIP() << "no C compiler";
    TempDir dir;
    const std::string sheet = std::string(RUNEPLATE_BUILD_DIR) + "/examples/font8.bmp";
    ASSERT_TRUE(fileExists(sheet));
    RunResult r = runRuneplate({sheet, "font.h", "-c", "1"}, dir.path());
    ASSERT_EQ(r.status, 0);
    // Every glyph line of the drawing, in order.
    std::ifstream drawing(std::string(RUNEPLATE_SOURCE_DIR) + "/examples/font8.txt");
    std::vector<unsigned> expected;
    std::string line;
    // Takes only lines of exactly eight '.' or 'x' characters, so any other text in the drawing is
    // passed over.
    while (std::getline(drawing, line))
        if (line.size() == 8 && line.find_first_not_of(".x") == std::string::npos)
            expected.push_back(lineBytes(line)[0]);
    // Stops here if the filter took too many or too few lines: 62 glyphs of 8 lines are 496 bytes.
    ASSERT_EQ(expected.size(), 62u * 8u);
    EXPECT_EQ(compileAndRun(dir, std::string("#define ARRAY font8_8x8\n") + kPrintArray),
              hexLines(expected));
    // Includes font_C.h alone, so the compressed form has to compile without the plain header.
    EXPECT_EQ(compileAndRun(dir, "#include <stdio.h>\n#include \"font_C.h\"\n"
                                 "int main(void) {\n"
                                 "    size_t i, n = sizeof font8_8x8_glidx / sizeof font8_8x8_glidx[0];\n"
                                 "    for (i = 0; i < n; ++i) printf(\"%02x\\n\", font8_8x8_gl[font8_8x8_glidx[i]]);\n"
                                 "    return 0;\n}\n"),
              hexLines(expected));
    // The statistics line counts exactly the bytes of the arrays.
    const std::string sizes = compileAndRun(
        dir, "#include <stdio.h>\n#include \"font.h\"\n#include \"font_C.h\"\n"
             "int main(void) {\n"
             "    printf(\"Original: %u bytes, compressed: %u bytes\", (unsigned)sizeof font8_8x8,\n"
             "           (unsigned)(sizeof font8_8x8_gl + sizeof font8_8x8_glidx));\n"
             "    return 0;\n}\n");
    // The newline in front and the "  == " behind pin both ends of the text, so a number cannot
    // match as part of a longer one.
    EXPECT_NE(r.out.find("\n" + sizes + "  == "), std::string::npos) << sizes;
}

}  // namespace
