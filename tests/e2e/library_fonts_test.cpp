// Fonts in the display libraries' forms, drawn as the libraries draw them:
// the pixels must be the sheet's drawing, standing on its baseline.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include "bmp_writer.h"
#include "run_program.h"
#include "font_drawing.h"
#include "small_sheets.h"

namespace {

// A hand-drawn font of 7 x 12 windows whose letters stand on line 8.
constexpr int kWidth = 7, kHeight = 12, kBaseline = 8;
// Cells 9 x 14 apart, from (3, 2); sixteen codes a glyph row, from the space.
constexpr int kPitchX = 9, kPitchY = 14, kLeft = 3, kTop = 2, kColumns = 16;

const std::map<char, std::vector<std::string>>& drawing() {
    static const std::map<char, std::vector<std::string>> glyphs = {
        {'!', {"...x...", "...x...", "...x...", "...x...", "...x...", "...x...", ".......", "...x...", "...x...", ".......", ".......", "......."}},
        {'H', {".......", "x....x.", "x....x.", "x....x.", "xxxxxx.", "x....x.", "x....x.", "x....x.", "x....x.", ".......", ".......", "......."}},
        {'i', {".......", "..x....", ".......", ".xx....", "..x....", "..x....", "..x....", "..x....", ".xxx...", ".......", ".......", "......."}},
        {'g', {".......", ".......", ".......", ".......", ".xxxx..", "x...x..", "x...x..", "x...x..", ".xxxx..", "....x..", "....x..", "xxxx..."}},
        {'j', {".......", "....x..", ".......", "...xx..", "....x..", "....x..", "....x..", "....x..", "....x..", "....x..", "x...x..", ".xxx..."}},
        {'q', {".......", ".......", ".......", ".......", ".xxxx..", "x...x..", "x...x..", "x...x..", ".xxxx..", "....x..", "....x..", "....xx."}},
        {'p', {".......", ".......", ".......", ".......", "xxxx...", "x...x..", "x...x..", "x...x..", "xxxx...", "x......", "x......", "xx....."}},
        {'0', {".......", ".xxx...", "x...x..", "x..xx..", "x.x.x..", "xx..x..", "x...x..", "x...x..", ".xxx...", ".......", ".......", "......."}},
        {'1', {".......", "..x....", ".xx....", "..x....", "..x....", "..x....", "..x....", "..x....", ".xxx...", ".......", ".......", "......."}},
        {'2', {".......", ".xxx...", "x...x..", "....x..", "...x...", "..x....", ".x.....", "x......", "xxxxx..", ".......", ".......", "......."}},
        {'3', {".......", "xxxxx..", "...x...", "..x....", "...x...", "....x..", "....x..", "x...x..", ".xxx...", ".......", ".......", "......."}},
        {'4', {".......", "...x...", "..xx...", ".x.x...", "x..x...", "xxxxx..", "...x...", "...x...", "...x...", ".......", ".......", "......."}},
        {'5', {".......", "xxxxx..", "x......", "xxxx...", "....x..", "....x..", "....x..", "x...x..", ".xxx...", ".......", ".......", "......."}},
        {'6', {".......", "..xx...", ".x.....", "x......", "xxxx...", "x...x..", "x...x..", "x...x..", ".xxx...", ".......", ".......", "......."}},
        {'7', {".......", "xxxxxx.", ".....x.", "....x..", "...x...", "..x....", "..x....", "..x....", "..x....", ".......", ".......", "......."}},
        {'8', {".......", ".xxx...", "x...x..", "x...x..", ".xxx...", "x...x..", "x...x..", "x...x..", ".xxx...", ".......", ".......", "......."}},
        {'9', {".......", ".xxx...", "x...x..", "x...x..", "x...x..", ".xxxx..", "....x..", "...x...", ".xx....", ".......", ".......", "......."}},
    };
    return glyphs;
}

// The glyph of a character as drawn: blank where nothing is drawn.
std::vector<std::string> drawn(char c) {
    const auto it = drawing().find(c);
    return it != drawing().end() ? it->second : std::vector<std::string>(kHeight, std::string(kWidth, '.'));
}

// Codes from the space up to 'q' on the sheet; the last glyph row's first
// blank cell, after 'q', ends the font.
constexpr char kLastCode = 'q';

std::vector<std::string> sheetArt() {
    std::vector<std::string> art(kTop + 6 * kPitchY, std::string(160, '.'));
    for (int code = ' '; code <= kLastCode; ++code) {
        const int k = code - ' ';
        const std::vector<std::string> glyph = drawn(static_cast<char>(code));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                art[kTop + (k / kColumns) * kPitchY + y][kLeft + (k % kColumns) * kPitchX + x] = glyph[y][x];
    }
    return art;
}

// The grid in full, the window's top-left corner at the first ink pixel's
// row and column moved back to the cells' corner.
std::vector<std::string> gridArgs() {
    const std::vector<std::string> art = sheetArt();
    int firstRow = -1, firstColumn = 1 << 30;
    for (int y = 0; y < static_cast<int>(art.size()); ++y) {
        const size_t x = art[y].find('x');
        if (x == std::string::npos) continue;
        if (firstRow < 0) firstRow = y;
        firstColumn = std::min(firstColumn, static_cast<int>(x));
    }
    return {"-cW", std::to_string(kWidth), "-cH", std::to_string(kHeight), "-rX", std::to_string(kPitchX),
            "-rY", std::to_string(kPitchY), "-nR", "6", "-nC", std::to_string(kColumns),
            "-oX", std::to_string(firstColumn - kLeft), "-oY", std::to_string(kTop - firstRow)};
}

// How a line of text is set from the drawing.
struct Setting {
    bool proportional = true;
    int spacing = 1;
    int space = 0;  // the advance of glyphs without ink
};

// What the text must look like, worked out from the drawing: each line's
// glyphs with their drawn line kBaseline on that line's baseline row, each
// proportional glyph's ink `spacing` columns after the previous one's, a
// fixed glyph's whole window after the previous window, blank glyphs
// advancing `space`.
Canvas expectedCanvas(int width, int height, const std::vector<std::string>& lines,
                      const std::vector<int>& baselines, const Setting& setting) {
    Canvas canvas(height, std::string(width, '.'));
    for (size_t n = 0; n < lines.size(); ++n) {
        int pen = 0;
        for (char c : lines[n]) {
            const std::vector<std::string> glyph = drawn(c);
            int left = kWidth, right = -1;
            for (const std::string& row : glyph)
                for (int x = 0; x < kWidth; ++x)
                    if (row[x] == 'x') left = std::min(left, x), right = std::max(right, x);
            const int from = setting.proportional && right >= 0 ? left : 0;
            for (int y = 0; y < kHeight; ++y)
                for (int x = 0; x < kWidth; ++x)
                    if (glyph[y][x] == 'x') canvas.at(baselines[n] - kBaseline + y).at(pen + x - from) = 'x';
            pen += right < 0 ? setting.space
                   : setting.proportional ? right - left + 1 + setting.spacing
                                          : kWidth;
        }
    }
    return canvas;
}

const std::vector<std::string> kText = {"Hig jqp!", "0123456789"};

// runeplate on the drawn sheet with these extra arguments.
RunResult convert(const TempDir& dir, const std::string& output, std::vector<std::string> extra) {
    writeBytes(dir.file("drawn.bmp"), bmp::fromArt(sheetArt(), 160));
    std::vector<std::string> args = {"drawn.bmp", output};
    const std::vector<std::string> grid = gridArgs();
    args.insert(args.end(), grid.begin(), grid.end());
    args.insert(args.end(), extra.begin(), extra.end());
    return runRuneplate(args, dir.path());
}

}  // namespace

namespace {

struct FormCase {
    const char* name;
    std::vector<std::string> args;
    Setting setting;
};

// Proportional by default, ink width + 1, blank glyphs half the window
// (rounded up); fixed with -pw 0, every glyph the window's width.
const std::vector<FormCase>& proportionalCases() {
    static const std::vector<FormCase> cases = {
        {"defaults", {}, {true, 1, 4}},
        {"spacing and space given", {"-sp", "2", "-sw", "6"}, {true, 2, 6}},
        {"no spacing", {"-sp", "0", "-sw", "1"}, {true, 0, 1}},
        {"fixed", {"-pw", "0"}, {false, 1, kWidth}},
    };
    return cases;
}

// runeplate writing the form into `output`; "" when it succeeded, else what
// it printed.
std::string convertTo(const TempDir& dir, const char* form, const std::string& output,
                      std::vector<std::string> args) {
    args.insert(args.begin(), {"-fmt", form});
    const RunResult r = convert(dir, output, args);
    return r.status == 0 ? "" : r.out;
}

// Baselines of the two lines for the GFX and BDF drawings: the second
// one line height (the vertical pitch) below the first.
const std::vector<int> kBaselines = {9, 9 + kPitchY};

TEST(LibraryFonts, GfxFontDrawsTheDrawing) {
    if (!haveCompiler()) GTEST_SKIP() << "no C compiler";
    for (const FormCase& c : proportionalCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(convertTo(dir, "gfx", "font.c", c.args), "");
        ASSERT_EQ(compileDrawer(dir, "gfx_text.c",
                                "-DFONT_FILE='\"font.c\"' -DFONT=drawn_7x12 "
                                "-DRUNEPLATE_GFXFONT_HEADER='\"gfx_structs.h\"'"),
                  "");
        const RunResult drawnText = runProgram(dir.file("drawer"),
                                               {"96", "40", std::to_string(kBaselines[0]), kText[0], kText[1]},
                                               dir.path());
        ASSERT_EQ(drawnText.status, 0);
        EXPECT_EQ(drawnText.out, joined(expectedCanvas(96, 40, kText, kBaselines, c.setting)));
    }
}

TEST(LibraryFonts, BdfFontDrawsWhatTheGfxFontDraws) {
    for (const FormCase& c : proportionalCases()) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(convertTo(dir, "bdf", "drawn.bdf", c.args), "");
        const std::string text = readFile(dir.file("drawn.bdf"));
        if (haveTool("bdftopcf")) {
            const RunResult pcf = runProgram("/bin/sh", {"-c", "bdftopcf drawn.bdf -o drawn.pcf"}, dir.path());
            EXPECT_EQ(pcf.status, 0) << pcf.err;
            EXPECT_EQ(pcf.err, "");
        }
        EXPECT_EQ(drawBdf(readBdf(text), 96, 40, kText, kBaselines),
                  expectedCanvas(96, 40, kText, kBaselines, c.setting));
    }
    if (!haveTool("bdftopcf")) GTEST_SKIP() << "bdftopcf missing (apt-get install xfonts-utils)";
}

TEST(LibraryFonts, PagesCopiedIntoAFrameBufferShowTheDrawing) {
    if (!haveCompiler()) GTEST_SKIP() << "no C compiler";
    // Display pages keep the window unless -pw 1 asks for the ink's width.
    const std::vector<FormCase> cases = {
        {"fixed by default", {}, {false, 1, kWidth}},
        {"proportional", {"-pw", "1"}, {true, 1, 4}},
        {"proportional without spacing", {"-pw", "1", "-sp", "0", "-sw", "2"}, {true, 0, 2}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        ASSERT_EQ(convertTo(dir, "pages", "font.c", c.args), "");
        std::string defines = "-DFONT_FILE='\"font.c\"' -DPAGES=drawn_7x12_pages -DWIDTH=7 -DHEIGHT=12 "
                              "-DFIRST=32 -DLINE_PAGES=2";
        if (c.setting.proportional) defines += " -DADVANCES=drawn_7x12_advances";
        ASSERT_EQ(compileDrawer(dir, "pages_text.c", defines), "");
        const RunResult drawnText = runProgram(dir.file("drawer"), kText, dir.path());
        ASSERT_EQ(drawnText.status, 0);
        // Windows 12 lines tall (two pages) from pages 0 and 2: the
        // baselines lie on rows 8 and 24.
        EXPECT_EQ(drawnText.out, joined(expectedCanvas(128, 64, kText, {kBaseline, 16 + kBaseline}, c.setting)));
    }
}

}  // namespace

namespace {

TEST(LibraryFonts, RefusalsWriteNothing) {
    // 82 glyphs from the space to 'q' in 12-line windows.
    const struct {
        const char* name;
        std::vector<std::string> args;
        int status;
        const char* message;
    } cases[] = {
        {"GFX codes past 16 bits", {"-fmt", "gfx", "-cp", "65455"}, 1,
         "Invalid font: the 82 glyphs from code point 65455 run to 0x10000, past the last code "
         "point of the GFX form (0xffff).\n"},
        {"BDF codes past Unicode", {"-fmt", "bdf", "-cp", "1114031"}, 1,
         "Invalid font: the 82 glyphs from code point 1114031 run to 0x110000, past the last code "
         "point of the BDF form (0x10ffff).\n"},
        {"a negative code point", {"-fmt", "pages", "-cp", "-1"}, 1,
         "Invalid font: first code point -1 is negative.\n"},
        {"a baseline below the window", {"-fmt", "gfx", "-bl", "12"}, 1,
         "Invalid font: baseline 12 lies outside the window's 12 lines (0 to 11).\n"},
        {"a baseline above the window", {"-fmt", "bdf", "-bl", "-1"}, 1,
         "Invalid font: baseline -1 lies outside the window's 12 lines (0 to 11).\n"},
        {"negative spacing", {"-fmt", "gfx", "-sp", "-1"}, 1,
         "Invalid font: letter spacing -1 is negative.\n"},
        {"an unknown form", {"-fmt", "ttf"}, 2,
         "Invalid value <ttf> for option -fmt: the forms are plain, gfx, bdf and pages.\n"},
        {"a form in capitals", {"-fmt", "GFX"}, 2,
         "Invalid value <GFX> for option -fmt: the forms are plain, gfx, bdf and pages.\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const RunResult r = convert(dir, "font.c", c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.out, std::string("Runeplate version 1.1\n") + c.message);
        EXPECT_FALSE(fileExists(dir.file("font.c")));
    }
    // The last codes that fit are taken.
    for (const std::vector<std::string>& fits :
         {std::vector<std::string>{"-fmt", "gfx", "-cp", "65454", "-bl", "11"},
          std::vector<std::string>{"-fmt", "bdf", "-cp", "1114030", "-bl", "0"}}) {
        TempDir dir;
        EXPECT_EQ(convert(dir, "font.c", fits).status, 0) << fits[1];
    }
}

TEST(LibraryFonts, PlainFormIgnoresTheNewKeys) {
    TempDir dir;
    const RunResult before = convert(dir, "before.h", {"-c", "1"});
    const std::string file = readFile(dir.file("before.h"));
    const std::string compressed = readFile(dir.file("before_C.h"));
    ASSERT_EQ(before.status, 0);
    const RunResult after = convert(dir, "before.h",
                                    {"-c", "1", "-fmt", "plain", "-cp", "48", "-sp", "3", "-pw", "1",
                                     "-sw", "9", "-bl", "99", "-F", "gfx"});
    EXPECT_EQ(after.status, 0);
    EXPECT_EQ(after.out, before.out);
    EXPECT_EQ(after.err, before.err);
    EXPECT_EQ(readFile(dir.file("before.h")), file);
    EXPECT_EQ(readFile(dir.file("before_C.h")), compressed);
}

TEST(LibraryFonts, ReportNamesTheBaselineAndTheSpace) {
    TempDir dir;
    const RunResult r = convert(dir, "font.c", {"-fmt", "gfx", "-c", "1"});
    ASSERT_EQ(r.status, 0);
    // Ascent: the dots of i and j and the top of '!' (line 0) down to line 8;
    // descent: j's tail on line 11.
    EXPECT_NE(r.out.find("Creating font.c\n\nAdafruit GFX font: 7x12 window, baseline on line 8 "
                         "(ascent 9, descent 3), proportional (ink width + 1), blank glyphs and "
                         "the space advance 4\n82 glyphs, code points 0x20 to 0x71\n"
                         "Baseline: line 8, the most common bottom line of the letters and digits\n"),
              std::string::npos)
        << r.out;
    // The compressed form belongs to the plain form.
    EXPECT_NE(r.out.find("(-c) is made of the plain form only: not written.\n"), std::string::npos);
    EXPECT_FALSE(fileExists(dir.file("font_C.c")));
}

}  // namespace
