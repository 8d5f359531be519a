/*
 * Runs the converter with -c 1 on small drawn sheets and compares the compressed font file, and
 * often the console preview, with literal expected text. The fixture writes the drawing as
 * sheet.bmp in a temporary directory, runs the program there and reads back sheet_C.h. That file
 * holds a table of distinct glyph lines, numbered in the order they first appear, followed by one
 * index for each line of each glyph. The expected sizes follow from this: table bytes plus one
 * byte per index.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "bmp_writer.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kBanner = "Runeplate version 1.1\n";

// The source is repeated as it was given on the command line. The size and byte order must be
// those the options of the run lead to, since nothing here derives them.
std::string compressedHeader(const std::string& source, const std::string& size, const char* order) {
    return "// compressed font created by Runeplate from " + source + "\n// " + size + " " + order +
           "\n\n#include <inttypes.h>\n\n";
}

// GoogleTest builds a new fixture object for each test, so no files carry over between tests.
// Several runs inside one test do share the directory and overwrite each other's files.
class Compressed : public ::testing::Test {
protected:
    TempDir dir;

    RunResult run(const std::vector<std::string>& art, std::vector<std::string> options,
                  const std::string& destination = "sheet.h") {
        writeBytes(dir.file("sheet.bmp"), bmp::fromArt(art, 32));
        // The caller's options go after "-c 1", and a later value wins: passing "-c", "0" gives a
        // plain run without the compressed step.
        std::vector<std::string> args = {"sheet.bmp", destination, "-c", "1"};
        args.insert(args.end(), options.begin(), options.end());
        return runRuneplate(args, dir.path());
    }
    // Fits only runs with the default destination sheet.h, whose compressed partner is sheet_C.h.
    std::string compressed() const { return readFile(dir.file("sheet_C.h")); }
    // Cuts away the plain conversion's output. If the compressed step never started, the result is
    // empty and the comparison in the test fails.
    static std::string afterPlain(const RunResult& r) {
        size_t at = r.out.find("Creating compressed font");
        return at == std::string::npos ? "" : r.out.substr(at);
    }
};

TEST_F(Compressed, ThreeCompleteGlyphsOfHeight8) {
    std::vector<std::string> art(10);
    place(art, 1, 1, "xxxxxxxx/xxxxxxxx/xxxxxxxx/xxxxxxxx/xxxxxxxx/xxxxxxxx/xxxxxxxx/xxxxxxxx");
    place(art, 11, 1, "x.x.x.x./.x.x.x.x/x.x.x.x./.x.x.x.x/x.x.x.x./.x.x.x.x/x.x.x.x./.x.x.x.x");
    place(art, 21, 1, "x......./.x....../..x...../...x..../....x.../.....x../......x./.......x");
    RunResult r = run(art, {});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(compressed(), compressedHeader("sheet.bmp", "8x8", "Little endian") +
                                "const uint8_t sheet_8x8_gl[] = {\n"
                                "0xff, \n0xaa, \n0x55, \n0x80, \n0x40, \n0x20, \n0x10, \n0x08, \n"
                                "0x04, \n0x02, \n0x01, \n"
                                "};\n\n//Index\n\n"
                                "const uint8_t sheet_8x8_glidx[] = {\n"
                                "  0,   0,   0,   0,   0,   0,   0,   0, \n"
                                "  1,   2,   1,   2,   1,   2,   1,   2, \n"
                                "  3,   4,   5,   6,   7,   8,   9,  10, \n"
                                "};\n\n");
    const std::string tail = "\nOriginal: 24 bytes, compressed: 35 bytes  == 146 %\n";
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
    EXPECT_NE(r.out.find("Creating compressed font sheet_C.h\n\n0000    xxxxxxxx\n"), std::string::npos);
}

TEST_F(Compressed, SmallGlyphsAndTheirPreview) {
    // Nine glyphs are written, 27 lines with only six different values. The first glyph brings a0
    // and 40 (0 and 1), the second e0 and 80 (2 and 3), the fifth 20 (4) and the seventh the blank
    // line (5). 6 + 27 = 33 bytes.
    RunResult r = run(threeByThreeSheet(), {});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(compressed(), compressedHeader("sheet.bmp", "3x3", "Little endian") +
                                "const uint8_t sheet_3x3_gl[] = {\n"
                                "0xa0, \n0x40, \n0xe0, \n0x80, \n0x20, \n0x00, \n"
                                "};\n\n//Index\n\n"
                                "const uint8_t sheet_3x3_glidx[] = {\n"
                                "  0,   1,   0, \n  2,   3,   2, \n  1,   2,   1, \n"
                                "  2,   0,   2, \n  3,   1,   4, \n  4,   1,   3, \n"
                                "  2,   5,   2, \n  5,   5,   5, \n  3,   3,   2, \n"
                                "};\n\n");
    EXPECT_EQ(afterPlain(r),
              "Creating compressed font sheet_C.h\n\n"
              "0000    x.x\n0001    .x.\n0000    x.x\n\n"
              "0002    xxx\n0003    x..\n0002    xxx\n\n"
              "0001    .x.\n0002    xxx\n0001    .x.\n\n"
              "0002    xxx\n0000    x.x\n0002    xxx\n\n"
              "0003    x..\n0001    .x.\n0004    ..x\n\n"
              "0004    ..x\n0001    .x.\n0003    x..\n\n"
              "0002    xxx\n0005    ...\n0002    xxx\n\n"
              "0005    ...\n0005    ...\n0005    ...\n\n"
              "0003    x..\n0003    x..\n0002    xxx\n\n"
              "\nOriginal: 27 bytes, compressed: 33 bytes  == 122 %\n");
}

// Dropping each glyph's third line leaves 18 lines, but the same six distinct values still occur:
// 6 + 18 = 24 bytes, 133 % of the original.
TEST_F(Compressed, PreviewWithHeight2) {
    RunResult r = run(threeByThreeSheet(), {"-cH", "2"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(afterPlain(r),
              "Creating compressed font sheet_C.h\n\n"
              "0000    x.x\n0001    .x.\n\n0002    xxx\n0003    x..\n\n"
              "0001    .x.\n0002    xxx\n\n0002    xxx\n0000    x.x\n\n"
              "0003    x..\n0001    .x.\n\n0004    ..x\n0001    .x.\n\n"
              "0002    xxx\n0005    ...\n\n0005    ...\n0005    ...\n\n"
              "0003    x..\n0003    x..\n\n"
              "\nOriginal: 18 bytes, compressed: 24 bytes  == 133 %\n");
}

TEST_F(Compressed, CutShortLastGlyphLeavesTheLastIndexLineOpen) {
    std::vector<std::string> art = threeByThreeSheet();
    // Removing the bottom pixel row leaves the ninth glyph with two lines. The row options are
    // given in full, so the shorter sheet does not change the measured grid.
    art.pop_back();
    RunResult r = run(art, {"-cH", "3", "-rY", "4", "-nR", "3"});
    EXPECT_EQ(r.status, 0);
    const std::string text = compressed();
    // The index line breaks after three entries, a whole glyph. The last glyph supplies only two,
    // so the closing brace follows on the same line.
    const std::string tail = "  2,   5,   2, \n  5,   5,   5, \n  3,   3, };\n\n";
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

TEST_F(Compressed, Width12InBothByteOrders) {
    std::vector<std::string> art(4);
    place(art, 2, 1, "xx.........x/x...........");
    place(art, 18, 1, "x.x.x.x.x.x./............");
    // Both glyphs lie in one grid row, at columns 2 and 18, so the horizontal step is 16.
    const std::vector<std::string> grid = {"-cW", "12", "-cH", "2", "-rX", "16", "-rY", "4",
                                           "-nR", "1",  "-nC", "2"};
    // The byte order changes only the order within each table entry: "xx.........x" is 0x10, 0xc0
    // when little endian and 0xc0, 0x10 when big. Indexes, preview and sizes must be the same for
    // both. Four 2-byte entries and four indexes make 12 bytes against 8.
    for (const char* order : {"1", "0"}) {
        std::vector<std::string> options = grid;
        options.push_back("-lE");
        options.push_back(order);
        RunResult r = run(art, options);
        EXPECT_EQ(r.status, 0);
        const bool little = order[0] == '1';
        EXPECT_EQ(compressed(),
                  compressedHeader("sheet.bmp", "12x2", little ? "Little endian" : "Big endian") +
                      "const uint8_t sheet_12x2_gl[] = {\n" +
                      (little ? "0x10, 0xc0, \n0x00, 0x80, \n0xa0, 0xaa, \n0x00, 0x00, \n"
                              : "0xc0, 0x10, \n0x80, 0x00, \n0xaa, 0xa0, \n0x00, 0x00, \n") +
                      "};\n\n//Index\n\nconst uint8_t sheet_12x2_glidx[] = {\n"
                      "  0,   1, \n  2,   3, \n};\n\n");
        EXPECT_EQ(afterPlain(r),
                  "Creating compressed font sheet_C.h\n\n"
                  "0000    xx.........x\n0001    x...........\n\n"
                  "0002    x.x.x.x.x.x.\n0003    ............\n\n"
                  "\nOriginal: 8 bytes, compressed: 12 bytes  == 150 %\n");
    }
}

TEST_F(Compressed, NoGlyphWritten) {
    // The window starts at column 31, so the only counted cell is blank.
    RunResult r = run(threeByThreeSheet(), {"-nR", "1", "-oX", "-30"});
    EXPECT_EQ(r.status, 0);
    // The blank first cell ends the counted row at once, so the plain array has no elements; the
    // note appears because the sheet has further rows.
    EXPECT_EQ(readFile(dir.file("sheet.h")),
              "// font created by Runeplate from sheet.bmp\n// 3x3 Little endian\n\n"
              "#include <inttypes.h>\n\nconst uint8_t sheet_3x3[] = {\n"
              "// possibly incomplete conversion\n};\n");
    EXPECT_EQ(compressed(), compressedHeader("sheet.bmp", "3x3", "Little endian") +
                                "const uint8_t sheet_3x3_gl[] = {\n};\n\n//Index\n\n"
                                "const uint8_t sheet_3x3_glidx[] = {\n};\n\n");
    // With 0 original bytes there is nothing to take a percentage of, so the statistics line ends
    // after the sizes.
    EXPECT_EQ(r.out, kBanner + "Creating sheet.h\n\npossibly incomplete conversion\n"
                               "Creating compressed font sheet_C.h\n\n"
                               "\nOriginal: 0 bytes, compressed: 0 bytes\n");
}

TEST_F(Compressed, CompressedPathInAMissingDirectory) {
    ASSERT_EQ(mkdir(dir.file("my.fonts").c_str(), 0700), 0);
    // The same conversion without compression supplies the console text and the font file that the
    // second run is compared with.
    RunResult plain = run(threeByThreeSheet(), {"-c", "0"}, "my.fonts/font");
    const std::string expected = readFile(dir.file("my.fonts/font"));
    // Makes sure the comparison at the end is not between two empty reads.
    ASSERT_FALSE(expected.empty());
    RunResult r = run(threeByThreeSheet(), {}, "my.fonts/font");
    EXPECT_EQ(r.status, 0);
    // The "_C" goes in front of the dot, which here belongs to the directory name, so the path
    // leads into my_C.fonts, which does not exist. The run still returns 0 and the plain font
    // stays as it was.
    EXPECT_EQ(r.out, plain.out + "Unable to open the output file <my_C.fonts/font>.");
    EXPECT_EQ(readFile(dir.file("my.fonts/font")), expected);
}

}  // namespace
