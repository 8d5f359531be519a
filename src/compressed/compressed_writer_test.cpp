/*
 * Tests the path and statistics helpers with tables, and the writer through a fixture that fills
 * the dictionary and the indices by hand, so no bitmap is needed. The writer's cases compare the
 * file and the captured console text literally, so blanks and line breaks count. In the fixture
 * write() has to come before written() and line(), which read the file from disk anew at every
 * call.
 */
#include "compressed/compressed_writer.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include "capture.h"
#include "sheet/font_sheet.h"
#include "temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

TEST(CompressedPath, LastDotOfTheWholePath) {
    // In the last two cases the only dot belongs to a directory name, so the suffix lands there
    // and the file name stays as it was.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"font.h", "font_C.h"},           {"out/font8x8.c", "out/font8x8_C.c"},
        {"font.tar.h", "font.tar_C.h"},   {"font", "font_C"},
        {"font.", "font_C."},             {"old.fonts/font", "old_C.fonts/font"},
        {"./font", "_C./font"},
    };
    for (const auto& [destination, expected] : cases) EXPECT_EQ(compressedPath(destination), expected);
}

TEST(Statistics, Lines) {
    struct Case {
        uint64_t indices, entries, lineBytes;
        const char* expected;
    };
    // Several rows sit on the two sides of a width step: 255 entries cost 1 * 255 + 255 bytes,
    // while 256 cost 2 * 256 + 256. The 1.1 % of the 100-byte line is padded to two places, hence
    // the double blank after "==".
    const std::vector<Case> cases = {
        {768, 200, 1, "\nOriginal: 768 bytes, compressed: 968 bytes  == 126 %\n"},
        {256, 256, 1, "\nOriginal: 256 bytes, compressed: 768 bytes  == 300 %\n"},
        {255, 255, 1, "\nOriginal: 255 bytes, compressed: 510 bytes  == 200 %\n"},
        {65536, 65535, 2, "\nOriginal: 131072 bytes, compressed: 262142 bytes  == 200 %\n"},
        {65536, 65536, 2, "\nOriginal: 131072 bytes, compressed: 393216 bytes  == 300 %\n"},
        {3, 1, 1, "\nOriginal: 3 bytes, compressed: 4 bytes  == 133 %\n"},
        {1000, 1, 100, "\nOriginal: 100000 bytes, compressed: 1100 bytes  ==  1 %\n"},
        {0, 0, 0, "\nOriginal: 0 bytes, compressed: 0 bytes\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(statisticsLine(c.indices, c.entries, c.lineBytes), c.expected);
}

// GoogleTest builds a new fixture for every test, so neither the sheet nor the directory carries
// over from one to the next.
class CompressedWriter : public ::testing::Test {
protected:
    TempDir dir;
    FontSheet sheet;

    void SetUp() override { sheet.sourcePath = "fonts/demo.bmp"; }

    // Takes the demo.h destination, but the file to read back is demo_C.h. The writer's verdict
    // leaves through the pointer because the return value is the captured output.
    Captured write(bool littleEndian, bool* result = nullptr) {
        ConversionOptions options;
        options.littleEndian = littleEndian ? 1 : 0;
        return capture([&] {
            bool ok = sheet.writeCompressedFont(dir.file("demo.h"), options);
            if (result) *result = ok;
        });
    }
    std::string written() const { return readFile(dir.file("demo_C.h")); }
    std::string line(int n) const {  // 1-based line of the written file
        std::string text = written();
        size_t at = 0;
        // n must lie within the file: after a failed find, npos + 1 wraps to 0 and the count
        // starts again at the top.
        for (int i = 1; i < n; ++i) at = text.find('\n', at) + 1;
        return text.substr(at, text.find('\n', at) - at);
    }
    void distinctLines(uint32_t count, uint32_t width) {
        sheet.charWidth = width;
        sheet.charHeight = 8;
        for (uint32_t i = 0; i < count; ++i) {
            Bytes bytes = width <= 8 ? Bytes{static_cast<uint8_t>(i)}
                                     : Bytes{static_cast<uint8_t>(i >> 8), static_cast<uint8_t>(i)};
            sheet.lineDictionary.push_back(LineEntry{bytes});
            sheet.lineIndices.push_back(static_cast<int32_t>(i));
        }
    }
};

TEST_F(CompressedWriter, CutShortLastGlyphWidth12) {
    sheet.charWidth = 12;
    sheet.charHeight = 2;
    sheet.lineDictionary = {LineEntry{{0xC0, 0x10}}, LineEntry{{0x00, 0x00}}};
    // Five indices at height 2 leave the third glyph with one line, so no break follows the last
    // index and "};" lands on the same line. The sizes are 5 * 2 = 10 bytes plain and 5 * 1 + 2 *
    // 2 = 9 compressed.
    sheet.lineIndices = {0, 1, 1, 0, 0};
    bool ok = false;
    Captured io = write(true, &ok);
    EXPECT_TRUE(ok);
    EXPECT_EQ(written(),
              "// compressed font created by Runeplate from fonts/demo.bmp\n"
              "// 12x2 Little endian\n\n"
              "#include <inttypes.h>\n\n"
              "const uint8_t demo_12x2_gl[] = {\n"
              "0x10, 0xc0, \n"
              "0x00, 0x00, \n"
              "};\n\n"
              "//Index\n\n"
              "const uint8_t demo_12x2_glidx[] = {\n"
              "  0,   1, \n"
              "  1,   0, \n"
              "  0, };\n\n");
    EXPECT_EQ(io.out, "Creating compressed font " + dir.file("demo_C.h") + "\n\n" +
                          "0000    xx.........x\n0001    ............\n\n"
                          "0001    ............\n0000    xx.........x\n\n"
                          "0000    xx.........x\n"
                          "\nOriginal: 10 bytes, compressed: 9 bytes  == 90 %\n");
    EXPECT_EQ(io.err, "");

    write(false);
    EXPECT_EQ(line(2), "// 12x2 Big endian");
    EXPECT_EQ(line(7), "0xc0, 0x10, ");
}

TEST_F(CompressedWriter, IndexTypeFollowsTheDictionarySize) {
    struct Case {
        uint32_t entries, width;
        const char* declaration;
        const char* statistics;
    };
    const std::vector<Case> cases = {
        {255, 8, "const uint8_t demo_8x8_glidx[] = {",
         "\nOriginal: 255 bytes, compressed: 510 bytes  == 200 %\n"},
        {256, 16, "const uint16_t demo_16x8_glidx[] = {",
         "\nOriginal: 512 bytes, compressed: 1024 bytes  == 200 %\n"},
        {65536, 16, "const uint32_t demo_16x8_glidx[] = {",
         "\nOriginal: 131072 bytes, compressed: 393216 bytes  == 300 %\n"},
    };
    for (const Case& c : cases) {
        // distinctLines appends, so each case needs a new sheet, which also loses the source path
        // set in SetUp.
        sheet = FontSheet();
        sheet.sourcePath = "fonts/demo.bmp";
        distinctLines(c.entries, c.width);
        Captured io = write(true);
        // Six lines precede the data and four follow it (the closing brace, a blank, the index
        // heading, a blank), which puts the declaration at entries + 11.
        EXPECT_EQ(line(static_cast<int>(c.entries) + 11), c.declaration) << c.entries;
        const size_t at = io.out.rfind("\nOriginal");
        ASSERT_NE(at, std::string::npos);
        EXPECT_EQ(io.out.substr(at), c.statistics) << c.entries;
    }
}

// The index field is padded to three places but not cut to them, so a fourth digit has to survive.
TEST_F(CompressedWriter, LongIndicesKeepAllDigits) {
    distinctLines(1001, 16);
    write(true);
    // The 1001st index, 1000, opens the 126th index line (8 per line).
    EXPECT_EQ(line(1001 + 11 + 126), "1000, };");
}

// The arrays are still declared, with uint8_t as the index type since indexWidth(0) is 1. Of the
// three line breaks on the console, two end the first message and one opens the statistics.
TEST_F(CompressedWriter, EmptyDictionary) {
    sheet.charWidth = 8;
    sheet.charHeight = 8;
    Captured io = write(true);
    EXPECT_EQ(written(),
              "// compressed font created by Runeplate from fonts/demo.bmp\n"
              "// 8x8 Little endian\n\n"
              "#include <inttypes.h>\n\n"
              "const uint8_t demo_8x8_gl[] = {\n"
              "};\n\n"
              "//Index\n\n"
              "const uint8_t demo_8x8_glidx[] = {\n"
              "};\n\n");
    EXPECT_EQ(io.out, "Creating compressed font " + dir.file("demo_C.h") +
                          "\n\n\nOriginal: 0 bytes, compressed: 0 bytes\n");
}

// The height is a divisor when breaks are placed, so zero has to skip that step in the file and in
// the preview alike. The blank line before "Original" comes from the statistics.
TEST_F(CompressedWriter, HeightZeroPutsNoBreaks) {
    sheet.charWidth = 8;
    sheet.charHeight = 0;
    sheet.lineDictionary = {LineEntry{{0x81}}};
    sheet.lineIndices = {0, 0};
    Captured io = write(true);
    EXPECT_EQ(line(13), "  0,   0, };");
    EXPECT_NE(io.out.find("0000    x......x\n0000    x......x\n\nOriginal"), std::string::npos);
}

TEST_F(CompressedWriter, OpenFailure) {
    sheet.charWidth = 8;
    sheet.charHeight = 1;
    ConversionOptions options;
    bool ok = true;
    // The name itself has no dot, so the suffix goes into the directory, which does not exist, and
    // the open fails before "Creating" is printed.
    const std::string destination = dir.file("no.such/font");
    Captured io = capture([&] { ok = sheet.writeCompressedFont(destination, options); });
    EXPECT_FALSE(ok);
    EXPECT_EQ(io.out, "Unable to open the output file <" + dir.path() + "/no_C.such/font>.");
}

TEST_F(CompressedWriter, WriteFailureIsReported) {
    if (!fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    // The link lets the open succeed and makes the writing fail as on a full disk. The "Creating"
    // message therefore appears, but neither preview nor statistics follow the error.
    ASSERT_EQ(symlink("/dev/full", dir.file("demo_C.h").c_str()), 0);
    sheet.charWidth = 8;
    sheet.charHeight = 1;
    sheet.lineDictionary = {LineEntry{{0x81}}};
    sheet.lineIndices = {0};
    bool ok = true;
    Captured io = write(true, &ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(io.out, "Creating compressed font " + dir.file("demo_C.h") + "\n\n" +
                          "Unable to write the output file <" + dir.file("demo_C.h") + ">.\n");
}

}  // namespace
