// runeplate-inspect on images as people publish them: PNG in every colour
// type and depth, and BMP of other depths, top-down or bottom-up, in the
// usual colour schemes. Each is one drawing (not padded to 32 pixels, its
// first glyph row leaving its top line blank, no bottom margin), so each must
// give the same prepared sheet, byte for byte, the same command, and a font
// whose bytes are worked out from the drawing.
#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <sstream>

#include "bmp_writer.h"
#include "png_writer.h"
#include "inspector.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kRuneplate = builtRuneplate();

// Six 4 x 4 glyphs at a pitch of 5, 14 x 9 pixels; the first row's glyphs
// leave their top line blank.
std::vector<std::string> drawing() {
    std::vector<std::string> art(9, std::string(14, '.'));
    const char* glyphs[] = {"..../xxxx/x..x/xxxx", "..../.xx./.xx./.xx.", "..../x..x/.xx./x..x",
                            "xxxx/x.../x.../xxxx", "x..x/x..x/x..x/.xx.", "xxxx/...x/..x./.x.."};
    for (size_t k = 0; k < 6; ++k) place(art, (k % 3) * 5, (k / 3) * 5, glyphs[k]);
    return art;
}

const char* const kGlyphBytes =
    "00 f0 90 f0 00 60 60 60 00 90 60 90 f0 80 80 f0 90 90 90 60 f0 10 20 40";

struct Scheme {
    const char* name;
    uint8_t ink[4], paper[4];
    const char* inkLine;
};
const Scheme kMagenta{"white on magenta", {255, 255, 255, 255}, {255, 0, 255, 255},
                      "Ink: 2 colours; dark (luminance < 50 %) taken as paper, light as ink,"};
const Scheme kGrey{"dark grey on light grey", {68, 68, 68, 255}, {204, 204, 204, 255},
                   "Ink: 2 colours; light (luminance >= 50 %) taken as paper, dark as ink,"};
const Scheme kTransparent{"black on transparent", {0, 0, 0, 255}, {0, 0, 0, 0},
                          "Ink: 2 colours with transparency; opaque (alpha >= 50 %) taken as "
                          "ink, transparent as paper,"};
// Transparent paper that is white underneath, for a tRNS colour key.
const Scheme kTransparentWhite{"black on transparent white", {0, 0, 0, 255}, {255, 255, 255, 0},
                               kTransparent.inkLine};

// Inspects `file` (written as `name`), converts with the printed command and
// returns the prepared sheet's bytes.
std::string inspectAndConvert(const std::string& name, const std::vector<uint8_t>& file,
                              const std::string& label, const Scheme& scheme) {
    TempDir dir;
    writeBytes(dir.file(name), file);
    RunResult r = inspect({name}, dir.path());
    EXPECT_EQ(r.status, 0) << label << "\n" << r.out;
    EXPECT_NE(r.out.find(scheme.inkLine), std::string::npos) << label << "\n" << r.out;
    const std::string stem = name.substr(0, name.find('.'));
    const std::string sheet = name == stem + ".bmp" ? stem + "_sheet.bmp" : stem + ".bmp";
    EXPECT_NE(r.out.find("\nPrepared sheet: " + sheet + " (from " + name +
                         ": width 14 padded to 32, 1 blank row added)\n"),
              std::string::npos)
        << label << "\n" << r.out;
    EXPECT_EQ(lastLine(r.out), kRuneplate + " " + sheet + " " + stem +
                                   ".h -cW 4 -cH 4 -rX 5 -rY 5 -nR 2 -nC 3 -oY -1")
        << label;
    RunResult converted = runCommand(lastLine(r.out), dir.path());
    EXPECT_EQ(converted.status, 0) << label;
    EXPECT_EQ(converted.out.find("possibly incomplete conversion"), std::string::npos) << label;
    EXPECT_EQ(glyphBytes(readFile(dir.file(stem + ".h"))), kGlyphBytes) << label;
    return readFile(dir.file(sheet));
}

TEST(ImageInput, EveryPngTypeGivesTheSamePreparedSheet) {
    struct Case {
        const Scheme* scheme;
        pngw::Format format;
    };
    const Case cases[] = {
        {&kMagenta, {PNG_COLOR_TYPE_RGB, 8}},
        {&kMagenta, {PNG_COLOR_TYPE_RGB, 16}},
        {&kMagenta, {PNG_COLOR_TYPE_RGBA, 8, true}},
        {&kMagenta, {PNG_COLOR_TYPE_PALETTE, 1}},
        {&kMagenta, {PNG_COLOR_TYPE_PALETTE, 8, true}},
        {&kGrey, {PNG_COLOR_TYPE_GRAY, 8}},
        {&kGrey, {PNG_COLOR_TYPE_GRAY, 16, true}},
        {&kGrey, {PNG_COLOR_TYPE_GRAY, 4}},
        {&kGrey, {PNG_COLOR_TYPE_PALETTE, 2}},
        {&kGrey, {PNG_COLOR_TYPE_RGB, 8}},
        {&kTransparent, {PNG_COLOR_TYPE_RGBA, 8}},
        {&kTransparent, {PNG_COLOR_TYPE_RGBA, 16, true}},
        {&kTransparent, {PNG_COLOR_TYPE_GRAY_ALPHA, 8}},
        {&kTransparent, {PNG_COLOR_TYPE_GRAY_ALPHA, 16}},
        {&kTransparent, {PNG_COLOR_TYPE_PALETTE, 4, false, true}},
        {&kTransparentWhite, {PNG_COLOR_TYPE_GRAY, 1, false, true}},
        {&kTransparentWhite, {PNG_COLOR_TYPE_RGB, 16, false, true}},
    };
    std::string first;
    for (const Case& c : cases) {
        const std::string label = std::string(c.scheme->name) + ", colour type " +
                                  std::to_string(c.format.colourType) + ", depth " +
                                  std::to_string(c.format.bitDepth) +
                                  (c.format.interlaced ? ", interlaced" : "");
        const std::vector<uint8_t> file =
            pngw::encode(pngw::fromArt(drawing(), 14, c.scheme->ink, c.scheme->paper), c.format);
        ASSERT_FALSE(file.empty()) << label;
        const std::string sheet = inspectAndConvert("drawing.png", file, label, *c.scheme);
        if (first.empty()) first = sheet;
        EXPECT_TRUE(sheet == first) << label;
    }
    // A one-bit BMP of 32 x 10 pixels, marked in its reserved fields: the
    // file header, the 40-byte info header, then paper white (entry 0) and
    // ink black (entry 1), as a viewer shows the drawing.
    const auto le = [](uint32_t v, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((v >> (8 * i)) & 0xFF);
        return out;
    };
    const std::string header = "BM" + le(62 + 40, 4) + "RPis" + le(62, 4) +  // file header
                               le(40, 4) + le(32, 4) + le(10, 4) + le(1, 2) + le(1, 2) +
                               le(0, 4) + le(40, 4) + le(2835, 4) + le(2835, 4) + le(2, 4) +
                               le(2, 4) + std::string("\xff\xff\xff\x00\x00\x00\x00\x00", 8);
    ASSERT_EQ(header.size(), 62u);
    ASSERT_EQ(first.size(), 62u + 10 * 4);
    EXPECT_TRUE(first.substr(0, 62) == header) << "header or palette differs";
    // The drawing's rows, ink as set bits, with the blank row added below.
    std::vector<std::string> rows = drawing();
    rows.push_back("");
    const std::vector<uint8_t> pixels = bmp::packRows(rows, 32);
    EXPECT_TRUE(first.substr(62) == std::string(pixels.begin(), pixels.end()));
}

// Heavy glyphs whose ink outnumbers the paper, so that the less common
// colour is the paper: -i 1 takes the other colour, dark here, as ink.
TEST(ImageInput, InvertTakesTheMoreCommonColourAsInk) {
    std::vector<std::string> art(5, std::string(14, '.'));
    const char* glyphs[] = {"xxxx/xxxx/xx.x/xxxx", "xxxx/x.xx/xxxx/xxxx", "xxxx/xxxx/xxxx/.xxx"};
    for (size_t k = 0; k < 3; ++k) place(art, k * 5, 0, glyphs[k]);
    TempDir dir;
    writeBytes(dir.file("heavy.png"),
               pngw::encode(pngw::fromArt(art, 14, kGrey.ink, kGrey.paper), {PNG_COLOR_TYPE_GRAY, 8}));
    RunResult r = inspect({"heavy.png", "-i", "1"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("Ink: 2 colours; light (luminance >= 50 %) taken as paper, dark as ink,"),
              std::string::npos)
        << r.out;
    const std::string command = lastLine(r.out);
    EXPECT_EQ(command.rfind(kRuneplate + " heavy.bmp heavy.h -cW 4 -cH 4 -rX 5 ", 0), 0u) << command;
    RunResult converted = runCommand(command, dir.path());
    ASSERT_EQ(converted.status, 0) << converted.out;
    EXPECT_EQ(glyphBytes(readFile(dir.file("heavy.h"))), "f0 f0 d0 f0 f0 b0 f0 f0 f0 f0 f0 70");
}

TEST(ImageInput, ColourBmpsGiveTheSameGlyphs) {
    for (const Scheme* scheme : {&kMagenta, &kGrey, &kTransparent}) {
        const pngw::Rgba rgba = pngw::fromArt(drawing(), 14, scheme->ink, scheme->paper);
        for (int bits : {24, 32}) {
            if (bits == 24 && scheme == &kTransparent) continue;  // no alpha to keep
            for (bool topDown : {false, true}) {
                const std::string label = std::string(scheme->name) + ", " + std::to_string(bits) +
                                          " bits" + (topDown ? ", top-down" : "");
                inspectAndConvert("drawing.bmp", bmp::colourFile(rgba.pixels, 14, 9, bits, topDown),
                                  label, *scheme);
            }
        }
    }
}

// The glyph of glyph row 1, column 1 ("x..x/x..x/x..x/.xx.", 8 pixels at
// x 5-8, y 5-8) drawn only in grey 179, a luminance of 70.2 %: at the
// threshold of 50 % its window is written blank, a warning (3) that names
// the cell and the threshold that takes its ink, 71. With -th 71 the font
// is whole.
TEST(ImageInput, GlyphDrawnOnlyInGreyIsNamedAndTakenWithAThreshold) {
    const uint8_t black[4] = {0, 0, 0, 255}, white[4] = {255, 255, 255, 255};
    pngw::Rgba rgba = pngw::fromArt(drawing(), 14, black, white);
    for (size_t y = 5; y <= 8; ++y)
        for (size_t x = 5; x <= 8; ++x)
            if (drawing()[y][x] == 'x')
                for (size_t i = 0; i < 3; ++i) rgba.pixels[(y * 14 + x) * 4 + i] = 179;
    TempDir dir;
    writeBytes(dir.file("grey.png"), pngw::encode(rgba, {PNG_COLOR_TYPE_GRAY, 8}));

    RunResult r = inspect({"grey.png"}, dir.path());
    EXPECT_EQ(r.status, 3) << r.out;
    for (const char* line :
         {"\nShades: 8 pixels lie between paper and ink; at the threshold of 50 %, 0 were taken "
          "as ink and 8 as paper\n",
          "\n- 1 cell holds only ink fainter than the threshold (50 %), taken for paper: it will "
          "be written blank (glyph row, column):\n    (1, 1): 8 pixels at x 5-8, y 5-8\n    "
          "render the sheet without anti-aliasing, or give a threshold that takes its ink: -th "
          "71 or more\n",
          "\nLost ink: 0 pixels set apart, 0 pixels of glyphs, 1 faint cells\n"})
        EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
    EXPECT_EQ(r.out.find("Every ink pixel will be written"), std::string::npos) << r.out;

    r = inspect({"grey.png", "-th", "71"}, dir.path());
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\nEvery ink pixel will be written.\n"), std::string::npos) << r.out;
    EXPECT_EQ(lastLine(r.out), kRuneplate + " grey.bmp grey.h -cW 4 -cH 4 -rX 5 -rY 5 -nR 2 -nC 3 -oY -1");
    RunResult converted = runCommand(lastLine(r.out), dir.path());
    EXPECT_EQ(converted.status, 0);
    EXPECT_EQ(glyphBytes(readFile(dir.file("grey.h"))), kGlyphBytes);

    r = inspect({"grey.png", "-th", "101"}, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "Invalid value <101> for option -th.\n");
}

// Other formats stb_image reads, as ImageMagick writes them from the
// drawing: JPEG (at full quality, whose grey edges stay on their side of the
// threshold), and GIF, of which only the first frame is read (the second is
// blank). (ImageMagick's TGA files mark their rows bottom-up and store them
// top-down, so they are not used here.)
TEST(ImageInput, JpegAndTheFirstFrameOfAGif) {
    if (std::system("convert -version 2>/dev/null | grep -q 'Version: ImageMagick'") != 0)
        GTEST_SKIP() << "ImageMagick is not installed";
    TempDir dir;
    writeBytes(dir.file("drawing.png"),
               pngw::encode(pngw::fromArt(drawing(), 14, kGrey.ink, kGrey.paper), {PNG_COLOR_TYPE_GRAY, 8}));
    writeBytes(dir.file("blank.png"),
               pngw::encode(pngw::fromArt(std::vector<std::string>(9), 14, kGrey.ink, kGrey.paper), {PNG_COLOR_TYPE_GRAY, 8}));
    const std::vector<std::vector<std::string>> conversions = {
        {"drawing.png", "-quality", "100", "font.jpg"},
        {"drawing.png", "blank.png", "font.gif"},
    };
    for (const auto& args : conversions) {
        const std::string name = args.back();
        ASSERT_EQ(runProgram("/usr/bin/env", [&] {
                      std::vector<std::string> command = {"convert"};
                      command.insert(command.end(), args.begin(), args.end());
                      return command;
                  }(), dir.path()).status,
                  0)
            << name;
        RunResult r = inspect({name}, dir.path());
        ASSERT_EQ(r.status, 0) << name << "\n" << r.out;
        EXPECT_EQ(lastLine(r.out), kRuneplate + " font.bmp font.h -cW 4 -cH 4 -rX 5 -rY 5 -nR 2 -nC 3 -oY -1")
            << name;
        RunResult converted = runCommand(lastLine(r.out), dir.path());
        EXPECT_EQ(converted.status, 0) << name;
        EXPECT_EQ(glyphBytes(readFile(dir.file("font.h"))), kGlyphBytes) << name;
    }
}

TEST(ImageInput, UnreadableImagesAreRefusedInOneLine) {
    const std::vector<uint8_t> good =
        pngw::encode(pngw::fromArt(drawing(), 14, kGrey.ink, kGrey.paper), {PNG_COLOR_TYPE_GRAY, 8});
    ASSERT_GT(good.size(), 60u);
    std::vector<uint8_t> damaged = good;
    damaged[damaged.size() - 20] ^= 0xFF;  // inside the image data, whose CRC then fails
    const std::vector<uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    const struct {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string says;
    } cases[] = {
        {"damaged.png", damaged, "cannot read damaged.png: "},
        {"truncated.png", truncated, "cannot read truncated.png: "},
        {"notes.txt", {'h', 'e', 'l', 'l', 'o', '\n'}, "cannot read notes.txt: unknown image type\n"},
        {"huge.png", pngw::headerOnly(100000, 100000), "Illegal file format. Image too large.\n"},
    };
    for (const auto& c : cases) {
        TempDir dir;
        writeBytes(dir.file(c.name), c.bytes);
        RunResult r = inspect({c.name}, dir.path());
        EXPECT_EQ(r.status, 1) << c.name << "\n" << r.out;
        EXPECT_EQ(r.out.rfind(c.says, 0), 0u) << c.name << "\n" << r.out;
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << c.name << "\n" << r.out;
        // Nothing is written: no picture, no prepared sheet.
        const std::string stem = std::string(c.name).substr(0, std::string(c.name).find('.'));
        EXPECT_FALSE(fileExists(dir.file(stem + "-grid.png"))) << c.name;
        EXPECT_FALSE(fileExists(dir.file(stem + ".bmp"))) << c.name;
    }
}

}  // namespace
