/*
 * Runs the converter on drawn sheets and compares the plain font file, the console text, the trace
 * on the error stream and the exit status with what is expected. The expected text is assembled
 * from glyph tables: one helper formats a glyph as it stands in the file, another as the console
 * shows it, and a test lists the glyphs it expects in order. The fixture writes the drawing as
 * sheet.bmp in a fresh directory and reads back sheet.h. Together the tests fix how the grid is
 * detected or overridden, where conversion stops, and what a failed run leaves behind.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "bmp_writer.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kBanner = "Runeplate version 1.1\n";
// Printed on the error stream when the row grid is detected. The step is glyph height plus gap: 3
// + 1 = 4.
const std::string kRowTrace = "RasterY: 4, rows: 3, charheight: 3, rowspacing 1\n";
// The same for columns: 3 + 5 = 8. Each trace appears only if its direction had to be measured, so
// its absence shows that detection was skipped.
const std::string kColumnTrace = "RasterX: 8, columns: 4, charwidth: 3, colspacing 5\n";

// One glyph of the flat layout: "0xNN,  // art" per line, then an empty line.
std::string glyph(const std::vector<std::pair<unsigned, std::string>>& lines) {
    std::string text;
    for (const auto& [byte, art] : lines) {
        // "0xNN, " takes six characters and the terminator, so a byte value fits.
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02x, ", byte);
        text += std::string(hex) + " // " + art + "\n";
    }
    return text + "\n";
}

// The same glyph as the console shows it, with the band loop's extra line.
std::string art(const std::vector<std::pair<unsigned, std::string>>& lines) {
    std::string text;
    for (const auto& line : lines) text += line.second + "\n";
    return text + "\n\n";
}

using Glyph = std::vector<std::pair<unsigned, std::string>>;
// The glyphs A to L follow the sheet's cells from left to right, four to a row. The leftmost pixel
// is the top bit, so "x.x" is 1010 0000, 0xa0.
const Glyph A = {{0xa0, "x.x"}, {0x40, ".x."}, {0xa0, "x.x"}};
const Glyph B = {{0xe0, "xxx"}, {0x80, "x.."}, {0xe0, "xxx"}};
const Glyph C = {{0x40, ".x."}, {0xe0, "xxx"}, {0x40, ".x."}};
const Glyph D = {{0xe0, "xxx"}, {0xa0, "x.x"}, {0xe0, "xxx"}};
const Glyph E = {{0x80, "x.."}, {0x40, ".x."}, {0x20, "..x"}};
const Glyph F = {{0x20, "..x"}, {0x40, ".x."}, {0x80, "x.."}};
const Glyph G = {{0xe0, "xxx"}, {0x00, "..."}, {0xe0, "xxx"}};
const Glyph H = {{0x00, "..."}, {0x00, "..."}, {0x00, "..."}};
const Glyph I = {{0x80, "x.."}, {0x80, "x.."}, {0xe0, "xxx"}};
// A copy of a constant defined above it: objects in one file are initialised in order, so moving
// this line ahead of that definition would copy an empty glyph.
const Glyph J = H;
const Glyph K = {{0x20, "..x"}, {0x20, "..x"}, {0xe0, "xxx"}};
const Glyph L = {{0xa0, "x.x"}, {0xa0, "x.x"}, {0xa0, "x.x"}};

// The size appears both in the comment and in the array name. The text fits only flat, little
// endian output made from sheet.bmp.
std::string header(const std::string& size) {
    return "// font created by Runeplate from sheet.bmp\n// " + size +
           " Little endian\n\n#include <inttypes.h>\n\nconst uint8_t sheet_" + size + "[] = {\n";
}

std::string files(const std::vector<Glyph>& glyphs) {
    std::string text;
    for (const Glyph& g : glyphs) text += glyph(g);
    return text;
}

std::string console(const std::vector<Glyph>& glyphs) {
    std::string text;
    for (const Glyph& g : glyphs) text += art(g);
    return text;
}

class Convert : public ::testing::Test {
protected:
    TempDir dir;

    // The parameter hides the function of the same name inside this method. Without options the
    // whole grid is left to detection.
    RunResult run(const std::vector<std::string>& art, std::vector<std::string> options = {}) {
        writeBytes(dir.file("sheet.bmp"), bmp::fromArt(art, 32));
        std::vector<std::string> args = {"sheet.bmp", "sheet.h"};
        args.insert(args.end(), options.begin(), options.end());
        return runRuneplate(args, dir.path());
    }
    std::string output() const { return readFile(dir.file("sheet.h")); }
};

TEST_F(Convert, GlyphRowsEndOnTheLastPixelRow) {
    RunResult r = run(threeByThreeSheet());
    EXPECT_EQ(r.status, 0);
    // The blank cell H of the second row is written; the last row stops at
    // its blank cell J, leaving out J, K and L.
    const std::vector<Glyph> written = {A, B, C, D, E, F, G, H, I};
    EXPECT_EQ(output(), header("3x3") + files(written) + "};\n");
    EXPECT_EQ(r.out, kBanner + "Creating sheet.h\n\n" + console(written));
    EXPECT_EQ(r.err, kRowTrace + kColumnTrace);
}

TEST_F(Convert, CutShortLastGlyphRow) {
    std::vector<std::string> art = threeByThreeSheet();
    art.pop_back();
    RunResult r = run(art, {"-cH", "3", "-rY", "4", "-nR", "3"});
    EXPECT_EQ(r.status, 0);
    const Glyph cutI = {{0x80, "x.."}, {0x80, "x.."}};
    EXPECT_EQ(output(), header("3x3") + files({A, B, C, D, E, F, G, H, cutI}) +
                            "// possibly incomplete conversion\n};\n");
    EXPECT_EQ(r.out, kBanner + "Creating sheet.h\n\n" + console({A, B, C, D, E, F, G, H, cutI}) +
                         "possibly incomplete conversion\n");
    EXPECT_EQ(r.err, kColumnTrace);  // the row grid was given whole
}

TEST_F(Convert, OneGlyphRowOfALargerSheet) {
    // Only the first of three glyph rows is asked for; the rows left over bring the "possibly
    // incomplete" note, not an error status.
    RunResult r = run(threeByThreeSheet(), {"-nR", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(output(), header("3x3") + files({A, B, C, D}) +
                            "// possibly incomplete conversion\n};\n");
    EXPECT_EQ(r.out, kBanner + "Creating sheet.h\n\n" + console({A, B, C, D}) +
                         "possibly incomplete conversion\n");
}

TEST_F(Convert, CountedLastRowStopsAtItsFirstBlankCell) {
    // The second row is now the last one counted, so its blank cell H ends the output after G. In
    // a full conversion the same cell is written, because another row follows.
    RunResult r = run(threeByThreeSheet(), {"-nR", "2"});
    EXPECT_EQ(output(), header("3x3") + files({A, B, C, D, E, F, G}) +
                            "// possibly incomplete conversion\n};\n");
}

TEST_F(Convert, NegativeRowCountRunsToTheBottom) {
    // With a negative count no blank cell ends the output, so J is written as a blank glyph and K
    // and L after it. Reaching the bottom this way adds no note.
    RunResult r = run(threeByThreeSheet(), {"-nR", "-1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(output(), header("3x3") + files({A, B, C, D, E, F, G, H, I, J, K, L}) + "};\n");
}

TEST_F(Convert, OffsetYTakesRowsFurtherDown) {
    // For example, the first glyph takes the last line of A (a0), the gap (00) and the first line
    // of E (80).
    RunResult r = run(threeByThreeSheet(), {"-oY", "2"});
    EXPECT_EQ(r.status, 0);
    // Each glyph row starts two pixel rows lower: the last line of one row of
    // cells, a blank line, the first line of the next. The last glyph row
    // reads past the bottom and repeats the bottom row.
    const std::vector<Glyph> expected = {
        {{0xa0, "x.x"}, {0x00, "..."}, {0x80, "x.."}}, {{0xe0, "xxx"}, {0x00, "..."}, {0x20, "..x"}},
        {{0x40, ".x."}, {0x00, "..."}, {0xe0, "xxx"}}, {{0xe0, "xxx"}, {0x00, "..."}, {0x00, "..."}},
        {{0x20, "..x"}, {0x00, "..."}, {0x80, "x.."}}, {{0x80, "x.."}, {0x00, "..."}, {0x00, "..."}},
        {{0xe0, "xxx"}, {0x00, "..."}, {0x20, "..x"}}, {{0x00, "..."}, {0x00, "..."}, {0xa0, "x.x"}},
        {{0xe0, "xxx"}, {0xe0, "xxx"}, {0xe0, "xxx"}},
    };
    // The repeated bottom row fills the last glyph to its full height, so no note about an
    // incomplete conversion is expected.
    EXPECT_EQ(output(), header("3x3") + files(expected) + "};\n");
}

TEST_F(Convert, OffsetXPastTheGridEdgeStartsAtColumnZero) {
    // A positive -oX moves the window left. The first ink is at column 1, so 5 would lead to
    // column -4 and the start is held at 0. Each cell therefore moves by one pixel: "x.x" gains a
    // blank on the left and loses its last column, giving ".x." or 0x40.
    RunResult r = run(threeByThreeSheet(), {"-oX", "5", "-nR", "1"});
    const std::vector<Glyph> expected = {
        {{0x40, ".x."}, {0x20, "..x"}, {0x40, ".x."}}, {{0x60, ".xx"}, {0x40, ".x."}, {0x60, ".xx"}},
        {{0x20, "..x"}, {0x60, ".xx"}, {0x20, "..x"}}, {{0x60, ".xx"}, {0x40, ".x."}, {0x60, ".xx"}},
    };
    EXPECT_EQ(output(), header("3x3") + files(expected) + "// possibly incomplete conversion\n};\n");
}

TEST_F(Convert, AllSixGridOptionsSkipDetection) {
    // With the values detection would have found, the output is that of a run without options, but
    // the error stream stays empty.
    RunResult r = run(threeByThreeSheet(),
                      {"-cW", "3", "-cH", "3", "-rX", "8", "-rY", "4", "-nR", "3", "-nC", "4"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(output(), header("3x3") + files({A, B, C, D, E, F, G, H, I}) + "};\n");
}

TEST_F(Convert, OnlyTheRowCountLeftOpen) {
    RunResult r = run(threeByThreeSheet(), {"-cH", "2", "-rY", "4", "-cW", "3", "-rX", "8", "-nC", "4"});
    EXPECT_EQ(r.status, 0);
    // Row detection runs (and traces what it measured); the given height wins.
    EXPECT_EQ(r.err, kRowTrace);
    // Keeps the first two lines, as -cH 2 does; each glyph passed in must have at least two.
    auto top2 = [](const Glyph& g) { return Glyph(g.begin(), g.begin() + 2); };
    EXPECT_EQ(output(), header("3x2") + files({top2(A), top2(B), top2(C), top2(D), top2(E), top2(F),
                                               top2(G), top2(H), top2(I)}) +
                            "};\n");
}

TEST_F(Convert, BracedBigEndianWideGlyphs) {
    std::vector<std::string> art(4);
    place(art, 2, 1, "xx.........x/x...........");
    place(art, 18, 1, "x.x.x.x.x.x./............");
    // Does not use the fixture's run(), which fixes the file names: the array name sheet12_12x2
    // comes from this source name.
    writeBytes(dir.file("sheet12.bmp"), bmp::fromArt(art, 32));
    RunResult r = runRuneplate({"sheet12.bmp", "out.h", "-cW", "12", "-cH", "2", "-rX", "16", "-rY",
                                "4", "-nR", "1", "-nC", "2", "-f", "0", "-lE", "0"},
                               dir.path());
    EXPECT_EQ(r.status, 0);
    // The second dimension is the bytes of one glyph: 2 lines of 2 bytes. Twelve pixels leave the
    // low four bits of the second byte at 0, as in 0xaa, 0xa0.
    EXPECT_EQ(readFile(dir.file("out.h")),
              "// font created by Runeplate from sheet12.bmp\n"
              "// 12x2 Big endian\n\n"
              "#include <inttypes.h>\n\n"
              "const uint8_t sheet12_12x2[][4] = {\n"
              "{\n0xc0, 0x10,  // xx.........x\n0x80, 0x00,  // x...........\n},\n"
              "{\n0xaa, 0xa0,  // x.x.x.x.x.x.\n0x00, 0x00,  // ............\n},\n"
              "};\n");
    EXPECT_EQ(r.out, kBanner + "Creating out.h\n\n" +
                         "xx.........x\nx...........\n\n\nx.x.x.x.x.x.\n............\n\n\n");
}

TEST_F(Convert, ArrayNameComesFromTheSourcePath) {
    writeBytes(dir.file("my.font.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    RunResult r = runRuneplate({"./my.font.bmp", "out.h"}, dir.path());
    EXPECT_EQ(r.status, 0);
    // The header repeats the path as typed, while the array name drops the "./" and only the last
    // extension, so the inner dot stays.
    const std::string text = readFile(dir.file("out.h"));
    EXPECT_EQ(text.substr(0, text.find('\n')), "// font created by Runeplate from ./my.font.bmp");
    EXPECT_NE(text.find("const uint8_t my.font_3x3[] = {\n"), std::string::npos);
}

TEST_F(Convert, InvertedSheetGivesTheSameFont) {
    // Ink drawn as clear bits on a set background: the majority rule flips it.
    std::vector<std::string> art = threeByThreeSheet();
    for (std::string& line : art) {
        // Padding has to come before the flip: the pixels to the right of a short line must turn
        // into ink too, or the background would not be set across the full width.
        line.resize(32, '.');
        for (char& c : line) c = c == 'x' ? '.' : 'x';
    }
    RunResult r = run(art);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(output(), header("3x3") + files({A, B, C, D, E, F, G, H, I}) + "};\n");
}

// One failing run: out is the console text after the banner, err the entire error stream, and name
// labels the case when a check fails.
struct FailureCase {
    const char* name;
    std::vector<std::string> art;
    std::vector<std::string> options;
    std::string out;
    std::string err;
};

TEST_F(Convert, FailuresCreateNoDestination) {
    // Each of the 12 rows has ink in its first column, so there is no blank row to separate glyph
    // rows.
    std::vector<std::string> noBlankRow(12, "x");
    // Ink on row 0 (a stray line), then on rows 5-12, 15-22 and 25-32.
    std::vector<std::string> strayLine(40);
    strayLine[0] = "x";
    // Leaves out the rows ending in 3 and 4. The gap after the stray line is four rows (1 to 4)
    // and the others are two (13-14 and 23-24), so the row starts 0, 5, 15 and 25 are not evenly
    // spaced.
    for (int r = 5; r <= 32; ++r)
        if (r % 10 < 3 || r % 10 > 4) strayLine[r] = "xxx";
    const std::string rowFailure =
        "Automatic detection of charheight, rasterY, numrows failed.\nPlease specify with CLI parameters.\n";
    // The solid line in the second case has blank rows around it, so that only the columns lack a
    // gap. In the last case both traces are expected, since the width is checked against the sheet
    // after detection has run.
    const std::vector<FailureCase> cases = {
        {"no blank row", noBlankRow, {}, "No row spacings detected\n", "No row spacings detected\n"},
        {"no blank column", {"", std::string(32, 'x'), ""}, {},
         "No column spacings detected\n", "No column spacings detected\n"},
        {"undetectable rows", strayLine, {}, "no row spacing found\n" + rowFailure, "no row spacing found\n"},
        {"glyph wider than the sheet", threeByThreeSheet(), {"-cW", "40"},
         "Invalid grid: glyph width 40 is wider than the sheet (32 pixels).\n", kRowTrace + kColumnTrace},
    };
    for (const FailureCase& c : cases) {
        // The cases share one directory, so an earlier destination is removed; a file found
        // afterwards must come from this case.
        std::remove(dir.file("sheet.h").c_str());
        RunResult r = run(c.art, c.options);
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.out, kBanner + c.out) << c.name;
        EXPECT_EQ(r.err, c.err) << c.name;
        EXPECT_FALSE(fileExists(dir.file("sheet.h"))) << c.name;
    }
}

TEST_F(Convert, DestinationInAMissingDirectory) {
    writeBytes(dir.file("sheet.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    // The destination cannot be opened, so the run ends with status 1 before any "Creating" line
    // or glyph is printed.
    RunResult r = runRuneplate({"sheet.bmp", "nowhere/sheet.h"}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kBanner + "Unable to open the output file <nowhere/sheet.h>.");
}

TEST_F(Convert, WriteErrorIsReported) {
    if (!fileExists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    writeBytes(dir.file("sheet.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    const std::string before = readFile(dir.file("sheet.bmp"));
    // /dev/full can be opened but refuses data with "no space left", so the failure shows up in
    // writing, not in opening. The -c 1 is there to check that no compressed font is started after
    // it.
    RunResult r = runRuneplate({"sheet.bmp", "/dev/full", "-c", "1"}, dir.path());
    EXPECT_EQ(r.status, 1);
    const std::string tail = "Unable to write the output file </dev/full>.\n";
    // Without this a shorter output would make the subtraction below wrap around and substr throw.
    ASSERT_GE(r.out.size(), tail.size());
    EXPECT_EQ(r.out.substr(r.out.size() - tail.size()), tail);
    EXPECT_EQ(r.out.find("compressed"), std::string::npos);
    // The source sheet must be byte for byte the same after the failed run.
    EXPECT_EQ(readFile(dir.file("sheet.bmp")), before);
}

}  // namespace
