// A PNG of a console font's printable ASCII glyphs, given to
// runeplate-inspect with a library form: the printed command writes a font
// that draws the console font's glyphs standing on their baseline.
#include <gtest/gtest.h>

#include "font_drawing.h"
#include "inspector.h"
#include "png_writer.h"
#include "psf_font.h"

namespace {

// 0x20 + 95 - 1 = 0x7E. At 16 cells to a row the glyphs fill (95 + 15) / 16 = 6 rows, the last one
// a cell short.
constexpr int kFirst = 0x20, kCount = 95, kColumns = 16;

// The glyphs 0x20 to 0x7E in cells `gap` pixels apart, ink black on white.
std::vector<uint8_t> asciiPng(const psf::Font& font, int gap) {
    pngw::Rgba image;
    // The first cell starts 2 * gap from the left and top edges, and a single gap follows the
    // last. An 8 x 16 font with a gap of 3 gives 6 + 16 * 11 = 182 by 6 + 6 * 19 = 120 pixels.
    image.width = 2 * gap + kColumns * (font.width + gap);
    image.height = 2 * gap + (kCount + kColumns - 1) / kColumns * (font.height + gap);
    // Setting every byte to 255 gives opaque white; ink later clears only the three colour bytes
    // and leaves alpha alone.
    image.pixels.assign(size_t(image.width) * image.height * 4, 255);
    for (int k = 0; k < kCount; ++k)
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x) {
                // The character code serves directly as the glyph index, so the font must hold its
                // ASCII glyphs at their own codes.
                if (!font.ink(size_t(kFirst + k), x, y)) continue;
                const int px = 2 * gap + (k % kColumns) * (font.width + gap) + x;
                const int py = 2 * gap + (k / kColumns) * (font.height + gap) + y;
                for (int c = 0; c < 3; ++c) image.pixels[(size_t(py) * image.width + px) * 4 + c] = 0;
            }
    return pngw::encode(image, {2, 8, false, false});
}

int lastInkLine(const psf::Font& font, size_t glyph) {
    // Stays -1 for a glyph without ink.
    int last = -1;
    for (int y = 0; y < font.height; ++y)
        for (int x = 0; x < font.width; ++x)
            if (font.ink(glyph, x, y)) last = y;
    return last;
}

// The text as the console font draws it proportionally: each glyph's ink
// one column after the previous one's, blank glyphs advancing `space`, and
// every glyph's line that holds the bottom of 'H' on the baseline row.
Canvas expectedText(const psf::Font& font, int width, int height, const std::vector<std::string>& lines,
                    const std::vector<int>& baselines, int space) {
    const int letterBottom = lastInkLine(font, 'H');
    Canvas canvas(height, std::string(width, '.'));
    for (size_t n = 0; n < lines.size(); ++n) {
        int pen = 0;
        for (char c : lines[n]) {
            // Without the cast, a char above 0x7F could be negative and turn into a huge index.
            const size_t g = static_cast<unsigned char>(c);
            // Start values that any ink replaces; right still at -1 afterwards marks a blank
            // glyph.
            int left = font.width, right = -1;
            for (int y = 0; y < font.height; ++y)
                for (int x = 0; x < font.width; ++x)
                    if (font.ink(g, x, y)) left = std::min(left, x), right = std::max(right, x);
            // Needs its own pass, because left is final only after the whole glyph has been
            // scanned. at() checks bounds, so text that does not fit the canvas throws instead of
            // being clipped.
            for (int y = 0; y < font.height; ++y)
                for (int x = 0; x < font.width; ++x)
                    if (font.ink(g, x, y)) canvas.at(baselines[n] + y - letterBottom).at(pen + x - left) = 'x';
            // Ink in columns 1 to 5 advances 5 - 1 + 2 = 6: five ink columns and one blank.
            pen += right < 0 ? space : right - left + 2;
        }
    }
    return canvas;
}

// The value the printed command gives a key.
std::string valueOf(const std::string& command, const std::string& key) {
    // The spaces on both sides make the key match as a whole word. For a value that ends the
    // command, the second find gives npos and substr stops at the end of the string.
    const size_t at = command.find(" " + key + " ");
    return at == std::string::npos ? "" : command.substr(at + key.size() + 2, command.find(' ', at + key.size() + 2) - (at + key.size() + 2));
}

// Mixes descenders, a blank glyph and digits, so that baseline, space advance and line pitch all
// show in the drawing.
const std::vector<std::string> kText = {"Hig jqp!", "0123456789"};

TEST(InspectFontForms, PrintedCommandWritesFontsThatDrawTheConsoleFont) {
    const std::string path = "/usr/share/consolefonts/Lat15-Fixed16.psf.gz";
    psf::Font font;
    // read returns an error text, empty on success; a machine without the font skips the test.
    if (!psf::read(path, font).empty()) GTEST_SKIP() << "console fonts missing: " << path;
    if (!haveCompiler()) GTEST_SKIP() << "no C compiler";
    for (const char* form : {"gfx", "bdf"}) {
        SCOPED_TRACE(form);
        TempDir dir;
        writeBytes(dir.file("console.png"), asciiPng(font, 3));
        // The space advance of 4 must equal the last argument of expectedText below.
        const RunResult r = inspect({"console.png", "-fmt", form, "-sw", "4"}, dir.path());
        ASSERT_EQ(r.status, 0) << r.out;
        const std::string command = lastLine(r.out);
        EXPECT_NE(command.find(std::string(" -fmt ") + form + " -sw 4"), std::string::npos) << command;
        // The report names what the font will hold.
        EXPECT_NE(r.out.find("blank glyphs and the space advance 4\n95 glyphs, code points 0x20 to 0x7E\n"
                             "Baseline: line "),
                  std::string::npos)
            << r.out;
        ASSERT_EQ(runCommand(command, dir.path()).status, 0);
        // The second line one vertical pitch below the first.
        const std::vector<int> baselines = {14, 14 + std::stoi(valueOf(command, "-rY"))};
        const Canvas expected = expectedText(font, 96, 48, kText, baselines, 4);
        // The BDF file is parsed and drawn by the test itself, so only the GFX form goes on to the
        // compiler.
        if (std::string(form) == "bdf") {
            ASSERT_TRUE(fileExists(dir.file("console.bdf")));
            EXPECT_EQ(drawBdf(readBdf(readFile(dir.file("console.bdf"))), 96, 48, kText, baselines), expected);
            continue;
        }
        const std::string name = "console_" + valueOf(command, "-cW") + "x" + valueOf(command, "-cH");
        // An empty result means the drawer compiled. The single quotes carry the inner double
        // quotes through the shell, so the macros expand to quoted header names.
        ASSERT_EQ(compileDrawer(dir, "gfx_text.c",
                                "-DFONT_FILE='\"console.h\"' -DFONT=" + name +
                                    " -DRUNEPLATE_GFXFONT_HEADER='\"gfx_structs.h\"'"),
                  "");
        // Only the first baseline is passed; the drawer has to place the second line without being
        // told where.
        const RunResult drawn =
            runProgram(dir.file("drawer"), {"96", "48", std::to_string(baselines[0]), kText[0], kText[1]}, dir.path());
        EXPECT_EQ(drawn.out, joined(expected));
    }
}

TEST(InspectFontForms, PrintedCommandWritesPagesThatDrawTheConsoleFont) {
    const std::string path = "/usr/share/consolefonts/Lat15-Fixed16.psf.gz";
    psf::Font font;
    if (!psf::read(path, font).empty()) GTEST_SKIP() << "console fonts missing: " << path;
    if (!haveCompiler()) GTEST_SKIP() << "no C compiler";
    TempDir dir;
    writeBytes(dir.file("console.png"), asciiPng(font, 3));
    const RunResult r = inspect({"console.png", "-fmt", "pages", "-pw", "1", "-sw", "4"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string command = lastLine(r.out);
    ASSERT_EQ(runCommand(command, dir.path()).status, 0);
    const std::string width = valueOf(command, "-cW"), height = valueOf(command, "-cH");
    const std::string name = "console_" + width + "x" + height;
    // FIRST is kFirst in decimal. LINE_PAGES=2 puts text lines two pages of 8 rows apart, hence
    // the 16 added to the second baseline below.
    ASSERT_EQ(compileDrawer(dir, "pages_text.c",
                            "-DFONT_FILE='\"console.h\"' -DPAGES=" + name + "_pages -DWIDTH=" + width +
                                " -DHEIGHT=" + height + " -DFIRST=32 -DLINE_PAGES=2 -DADVANCES=" + name +
                                "_advances"),
              "");
    const RunResult drawn = runProgram(dir.file("drawer"), kText, dir.path());
    // The windows start at the highest ink of the glyphs, at the top of
    // pages 0 and 2.
    int top = font.height;
    for (int k = kFirst; k < kFirst + kCount; ++k)
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x)
                if (font.ink(size_t(k), x, y)) top = std::min(top, y);
    const int baseline = lastInkLine(font, 'H') - top;
    EXPECT_EQ(drawn.out, joined(expectedText(font, 128, 64, kText, {baseline, 16 + baseline}, 4)));
}

TEST(InspectFontForms, RefusedFontIsReportedWithoutACommand) {
    const std::string path = "/usr/share/consolefonts/Lat15-Fixed16.psf.gz";
    psf::Font font;
    if (!psf::read(path, font).empty()) GTEST_SKIP() << "console fonts missing: " << path;
    TempDir dir;
    writeBytes(dir.file("console.png"), asciiPng(font, 3));
    // 65500 + 95 - 1 = 65594 = 0x1003a, while a start of 65441 would end exactly at 0xffff.
    const RunResult r = inspect({"console.png", "-fmt", "gfx", "-cp", "65500"}, dir.path());
    EXPECT_NE(r.status, 0);
    EXPECT_NE(r.out.find("\nruneplate would refuse this font: the 95 glyphs from code point 65500 run "
                         "to 0x1003a, past the last code point of the GFX form (0xffff).\n"),
              std::string::npos)
        << r.out;
    // The search includes the start of the sheet's name because the refusal message itself begins
    // with "runeplate".
    EXPECT_EQ(r.out.find("runeplate console"), std::string::npos);
}

}  // namespace
