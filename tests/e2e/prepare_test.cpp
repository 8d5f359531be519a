// The README's "Preparing a sheet" commands, run as written on a drawing with
// grey pixels and a width that is not a multiple of 32. Skipped where the
// tools are not installed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "bmp_writer.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

bool have(const std::string& check) { return std::system(("{ " + check + "; } > /dev/null 2>&1").c_str()) == 0; }
bool haveImageMagick() { return have("convert -version | grep -q 'Version: ImageMagick'"); }
bool haveNetpbm() { return have("command -v pngtopnm && command -v ppmtobmp && command -v pnmpad"); }

// The lines of the README's code block that follows `marker`.
std::string readmeBlock(const std::string& marker) {
    const std::string readme = readFile(std::string(RUNEPLATE_SOURCE_DIR) + "/README.md");
    const size_t at = readme.find("<!-- " + marker + " -->\n```sh\n");
    if (at == std::string::npos) return "";
    const size_t start = readme.find('\n', readme.find("```sh", at)) + 1;
    return readme.substr(start, readme.find("```\n", start) - start);
}

int shell(const TempDir& dir, const std::string& script) {
    std::ofstream(dir.file("script.sh")) << script;
    return std::system(("cd '" + dir.path() + "' && bash script.sh > script.log 2>&1").c_str());
}

// The small test sheet, 30 pixels wide, ink dark grey on light grey, or
// light grey on dark grey (whose padding must then be dark too).
void writeGreyDrawing(const TempDir& dir, bool lightOnDark = false) {
    std::ofstream out(dir.file("drawing.pgm"));
    const std::vector<std::string> art = threeByThreeSheet();
    const int ink = lightOnDark ? 220 : 40, paper = lightOnDark ? 40 : 220;
    out << "P2\n30 " << art.size() << "\n255\n";
    for (const std::string& row : art) {
        for (size_t x = 0; x < 30; ++x) out << (x < row.size() && row[x] == 'x' ? ink : paper) << ' ';
        out << '\n';
    }
}

// What the same glyphs give when drawn straight into a one-bit sheet.
std::string expectedFont() {
    TempDir reference;
    writeBytes(reference.file("sheet.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    EXPECT_EQ(runRuneplate({"sheet.bmp", "font.h"}, reference.path()).status, 0);
    return readFile(reference.file("font.h"));
}

uint32_t infoHeaderSize(const std::string& path) {
    const std::string bytes = readFile(path);
    if (bytes.size() < 18) return 0;
    return static_cast<uint8_t>(bytes[14]) | static_cast<uint8_t>(bytes[15]) << 8;
}

// Runs `commands` in `dir`, which must write sheet.bmp with an info header of
// `headerSize` bytes that converts into the expected font.
void expectPreparedSheet(const TempDir& dir, const std::string& commands, uint32_t headerSize) {
    ASSERT_FALSE(commands.empty());
    ASSERT_EQ(shell(dir, commands), 0) << readFile(dir.file("script.log"));
    EXPECT_EQ(infoHeaderSize(dir.file("sheet.bmp")), headerSize);
    EXPECT_EQ(runRuneplate({"sheet.bmp", "font.h"}, dir.path()).status, 0);
    EXPECT_EQ(readFile(dir.file("font.h")), expectedFont());
}

TEST(PrepareSheet, ImageMagick) {
    if (!haveImageMagick()) GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    writeGreyDrawing(dir);
    ASSERT_EQ(shell(dir, "convert drawing.pgm drawing.png"), 0);

    // A plain conversion keeps the greys: more than one bit per pixel.
    ASSERT_EQ(shell(dir, "convert drawing.png plain.bmp"), 0);
    RunResult plain = runRuneplate({"plain.bmp", "plain.h"}, dir.path());
    EXPECT_EQ(plain.status, 1);
    EXPECT_NE(plain.out.find("Illegal file format. Must be 1bit/pixel file.\n"), std::string::npos);

    const std::string commands = readmeBlock("prepare-imagemagick");
    expectPreparedSheet(dir, commands, 40);

    // ImageMagick's default BMP flavour has a 108-byte header; it loads too.
    std::string bmp4 = commands;
    const size_t target = bmp4.find("BMP3:sheet.bmp");
    ASSERT_NE(target, std::string::npos);
    bmp4.replace(target, 14, "BMP:sheet.bmp");
    expectPreparedSheet(dir, bmp4, 108);

    // Light on dark: padded with the dark paper, not with a block of ink.
    writeGreyDrawing(dir, true);
    ASSERT_EQ(shell(dir, "convert drawing.pgm drawing.png"), 0);
    expectPreparedSheet(dir, commands, 40);
}

TEST(PrepareSheet, Netpbm) {
    if (!haveNetpbm()) GTEST_SKIP() << "netpbm is not installed";
    TempDir dir;
    writeGreyDrawing(dir);
    ASSERT_EQ(shell(dir, "pnmtopng drawing.pgm > drawing.png"), 0);
    expectPreparedSheet(dir, readmeBlock("prepare-netpbm"), 40);
    writeGreyDrawing(dir, true);
    ASSERT_EQ(shell(dir, "pnmtopng drawing.pgm > drawing.png"), 0);
    expectPreparedSheet(dir, readmeBlock("prepare-netpbm"), 40);

    // An OS/2 bitmap (12-byte header) is refused.
    ASSERT_EQ(shell(dir, "pngtopnm drawing.png | pgmtopbm -threshold | pnmpad -white -width=32 -halign=0 | "
                         "ppmtobmp -os2 -bpp=1 > os2.bmp"),
              0);
    EXPECT_EQ(infoHeaderSize(dir.file("os2.bmp")), 12u);
    RunResult os2 = runRuneplate({"os2.bmp", "os2.h"}, dir.path());
    EXPECT_EQ(os2.status, 1);
    EXPECT_FALSE(fileExists(dir.file("os2.h")));
}

TEST(Install, BinaryAndManualPage) {
    if (!have("command -v cmake")) GTEST_SKIP() << "cmake is not on the path";
    TempDir prefix;
    ASSERT_EQ(std::system(("cmake --install '" RUNEPLATE_BUILD_DIR "' --prefix '" + prefix.path() +
                           "' > '" + prefix.file("install.log") + "' 2>&1")
                              .c_str()),
              0)
        << readFile(prefix.file("install.log"));
    EXPECT_TRUE(fileExists(prefix.file("bin/runeplate")));
#ifdef RUNEPLATE_INSPECT_BINARY
    EXPECT_TRUE(fileExists(prefix.file("bin/runeplate-inspect")));
    EXPECT_EQ(readFile(prefix.file("share/man/man1/runeplate-inspect.1")),
              readFile(std::string(RUNEPLATE_SOURCE_DIR) + "/docs/runeplate-inspect.1"));
#endif
    const std::string page = prefix.file("share/man/man1/runeplate.1");
    ASSERT_TRUE(fileExists(page));
    EXPECT_EQ(readFile(page), readFile(std::string(RUNEPLATE_SOURCE_DIR) + "/docs/runeplate.1"));
    if (!have("command -v groff")) GTEST_SKIP() << "groff is not installed";
    ASSERT_EQ(std::system(("groff -ww -man -z '" + page + "' > '" + prefix.file("groff.log") + "' 2>&1").c_str()), 0);
    EXPECT_EQ(readFile(prefix.file("groff.log")), "");
}

}  // namespace
