// A whole console font through the BDF form and back: Debian's bdf2psf
// turns the character-cell BDF into a PSF whose glyph bytes are the plain
// form's with -lE 0, and the console font's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>

#include "font_drawing.h"
#include "psf_font.h"
#include "run_program.h"

namespace {

// The glyph each code point of a PSF 2 font's Unicode table names.
std::map<uint32_t, size_t> unicodeTable(const std::string& psf) {
    std::map<uint32_t, size_t> glyphOf;
    const auto word = [&](size_t at) {
        return uint32_t(uint8_t(psf[at])) | uint32_t(uint8_t(psf[at + 1])) << 8 |
               uint32_t(uint8_t(psf[at + 2])) << 16 | uint32_t(uint8_t(psf[at + 3])) << 24;
    };
    if (psf.size() < 32 || word(0) != 0x864AB572 || !(word(12) & 1)) return glyphOf;
    size_t at = word(8) + size_t{word(16)} * word(20);
    for (size_t glyph = 0; glyph < word(16) && at < psf.size(); ++glyph) {
        bool sequence = false;
        while (at < psf.size() && uint8_t(psf[at]) != 0xFF) {
            const uint8_t lead = uint8_t(psf[at]);
            if (lead == 0xFE) {
                sequence = true;
                ++at;
                continue;
            }
            const int more = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
            uint32_t code = more == 0 ? lead : lead & (0x3F >> more);
            for (int k = 1; k <= more; ++k) code = code << 6 | (uint8_t(psf[at + k]) & 0x3F);
            if (!sequence) glyphOf.emplace(code, glyph);
            at += 1 + more;
        }
        ++at;
    }
    return glyphOf;
}

// The byte literals of a plain font file's array.
std::vector<uint8_t> hexBytes(const std::string& font) {
    std::vector<uint8_t> bytes;
    for (size_t at = font.find("0x", font.find("= {")); at != std::string::npos; at = font.find("0x", at + 4))
        bytes.push_back(static_cast<uint8_t>(std::stoul(font.substr(at + 2, 2), nullptr, 16)));
    return bytes;
}

TEST(ConsoleFontForms, Bdf2psfGivesThePlainBytesOfACharacterCellBdf) {
    if (!haveTool("bdf2psf")) GTEST_SKIP() << "bdf2psf missing (apt-get install bdf2psf)";
    // Ten pixels wide: two bytes a line, where -lE 0 and -lE 1 differ.
    const std::string path = "/usr/share/consolefonts/Lat15-Terminus20x10.psf.gz";
    psf::Font font;
    if (!psf::read(path, font).empty()) GTEST_SKIP() << "console fonts missing: " << path;
    const psf::Layout layout;
    TempDir dir;
    writeBytes(dir.file("console.bmp"), psf::sheet(font, layout));
    // The whole grid, its corner moved from the first ink pixel to the
    // first cell's.
    const int pitchX = font.width + layout.gapX, pitchY = font.height + layout.gapY;
    int firstRow = 1 << 30, firstColumn = 1 << 30;
    for (size_t g = 0; g < font.glyphs.size(); ++g)
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x)
                if (font.ink(g, x, y)) {
                    firstRow = std::min(firstRow, layout.top + int(g / layout.columns) * pitchY + y);
                    firstColumn = std::min(firstColumn, layout.left + int(g % layout.columns) * pitchX + x);
                }
    const std::vector<std::string> grid = {
        "-cW", std::to_string(font.width), "-cH", std::to_string(font.height), "-rX", std::to_string(pitchX),
        "-rY", std::to_string(pitchY), "-nR", std::to_string(font.glyphs.size() / layout.columns),
        "-nC", std::to_string(layout.columns), "-oX", std::to_string(firstColumn - layout.left),
        "-oY", std::to_string(layout.top - firstRow)};
    std::vector<std::string> plain = {"console.bmp", "plain.h", "-lE", "0"};
    std::vector<std::string> bdf = {"console.bmp", "console.bdf", "-fmt", "bdf", "-pw", "0", "-cp", "0"};
    plain.insert(plain.end(), grid.begin(), grid.end());
    bdf.insert(bdf.end(), grid.begin(), grid.end());
    ASSERT_EQ(runRuneplate(plain, dir.path()).status, 0);
    ASSERT_EQ(runRuneplate(bdf, dir.path()).status, 0);
    const RunResult psfRun = runProgram(
        "/bin/sh",
        {"-c", "bdf2psf --fb console.bdf /usr/share/bdf2psf/standard.equivalents "
               "/usr/share/bdf2psf/ascii.set 256 console.psf"},
        dir.path());
    ASSERT_EQ(psfRun.status, 0) << psfRun.out << psfRun.err;

    psf::Font made;
    ASSERT_EQ(psf::read(dir.file("console.psf"), made), "");
    EXPECT_EQ(made.width, font.width);
    EXPECT_EQ(made.height, font.height);
    const std::map<uint32_t, size_t> glyphOf = unicodeTable(readFile(dir.file("console.psf")));
    const std::vector<uint8_t> plainBytes = hexBytes(readFile(dir.file("plain.h")));
    const size_t glyphBytes = size_t(font.height) * ((font.width + 7) / 8);
    ASSERT_EQ(plainBytes.size(), font.glyphs.size() * glyphBytes);
    // The console font's glyph c is character c in the printable ASCII range.
    for (uint32_t c = 0x20; c < 0x7F; ++c) {
        ASSERT_EQ(glyphOf.count(c), 1u) << c;
        const std::vector<uint8_t>& glyph = made.glyphs.at(glyphOf.at(c));
        EXPECT_EQ(glyph, std::vector<uint8_t>(plainBytes.begin() + c * glyphBytes,
                                              plainBytes.begin() + (c + 1) * glyphBytes))
            << "code " << c;
        EXPECT_EQ(glyph, font.glyphs[c]) << "code " << c;
    }
}

}  // namespace
