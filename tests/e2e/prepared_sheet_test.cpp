// The sheet runeplate-inspect prepares when the converter cannot cut the
// drawing cleanly as it stands, and the printed command run on it: every
// glyph whole, in order, and no "possibly incomplete conversion". The glyph
// bytes are worked out from the drawings (one byte a line, leftmost pixel in
// the top bit).
#include <gtest/gtest.h>

#include <sstream>

#include "bmp_writer.h"
#include "inspector.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kRuneplate = builtRuneplate();

// Converts with the printed command and checks the font's bytes.
void expectFont(const RunResult& inspected, const std::string& dir, const std::string& font,
                const std::string& bytes) {
    RunResult converted = runCommand(lastLine(inspected.out), dir);
    ASSERT_EQ(converted.status, 0) << converted.out;
    EXPECT_EQ(converted.out.find("possibly incomplete conversion"), std::string::npos);
    const std::string text = readFile(dir + "/" + font);
    EXPECT_EQ(glyphBytes(text), bytes) << text;
}

// Two glyph rows of three 4 x 4 glyphs at a pitch of 5; the glyphs of the
// first row leave their top line blank, and the sheet ends with the last
// glyph line. The window starts a row above the first ink (-oY -1), so the
// converter, counting from the first ink row, needs one more row below.
TEST(PreparedSheet, TopLineBlankAndNoBottomMargin) {
    std::vector<std::string> art(9);
    const char* glyphs[] = {"..../xxxx/x..x/xxxx", "..../.xx./.xx./.xx.", "..../x..x/.xx./x..x",
                            "xxxx/x.../x.../xxxx", "x..x/x..x/x..x/.xx.", "xxxx/...x/..x./.x.."};
    for (size_t k = 0; k < 6; ++k) place(art, (k % 3) * 5, (k / 3) * 5, glyphs[k]);
    TempDir dir;
    writeBytes(dir.file("top.bmp"), bmp::fromArt(art, 32));
    RunResult r = inspect({"top.bmp"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\nPrepared sheet: top_sheet.bmp (from top.bmp: 1 blank row added)\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(lastLine(r.out),
              kRuneplate + " top_sheet.bmp top.h -cW 4 -cH 4 -rX 5 -rY 5 -nR 2 -nC 3 -oY -1");
    expectFont(r, dir.path(), "top.h",
               "00 f0 90 f0 00 60 60 60 00 90 60 90 f0 80 80 f0 90 90 90 60 f0 10 20 40");
    // The drawing itself is untouched, and no copy was needed of it before.
    EXPECT_EQ(readFile(dir.file("top.bmp")), [&] {
        const std::vector<uint8_t> b = bmp::fromArt(art, 32);
        return std::string(b.begin(), b.end());
    }());
}

// One glyph row (rows 2-5) with six blank rows below: its pitch reaches the
// bottom, so the converter stops after it without a warning; the drawing
// needs no copy.
TEST(PreparedSheet, OneGlyphRowWithRowsBelow) {
    std::vector<std::string> art(12);
    const char* glyphs[] = {"xxxx/x.../x.../xxxx", "x..x/x..x/x..x/.xx.", "xxxx/...x/..x./.x.."};
    for (size_t k = 0; k < 3; ++k) place(art, 1 + k * 5, 2, glyphs[k]);
    TempDir dir;
    writeBytes(dir.file("strip.bmp"), bmp::fromArt(art, 32));
    RunResult r = inspect({"strip.bmp"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out.find("Prepared sheet"), std::string::npos) << r.out;
    const std::string command = lastLine(r.out);
    EXPECT_EQ(command.rfind(kRuneplate + " strip.bmp strip.h -cW 4 -cH 4 -rX 5 -rY 10 -nR 1 -nC 3", 0),
              0u)
        << command;
    expectFont(r, dir.path(), "strip.h", "f0 80 80 f0 90 90 90 60 f0 10 20 40");
}

// Sixteen 4 x 4 glyphs edge to edge on a sheet exactly 32 pixels wide and 8
// high: no blank column and no blank row, which the converter refuses even
// with the whole grid given. The prepared sheet is 64 wide, and a glyph row
// of paper below (rows 8-11) gives the blank row and ends the count.
TEST(PreparedSheet, DenseSheetWithItsCellGiven) {
    const char* glyphs[] = {"xxxx/x.../x.../x...", "x..x/x..x/x..x/x..x", "...x/...x/...x/xxxx",
                            "x.../.x../..x./...x", "xxxx/..../..../xxxx", "x.x./.x.x/x.x./.x.x",
                            "..../.xx./.xx./....", "xxxx/xxxx/..../...."};
    const char* bytes[] = {"f0 80 80 80", "90 90 90 90", "10 10 10 f0", "80 40 20 10",
                           "f0 00 00 f0", "a0 50 a0 50", "00 60 60 00", "f0 f0 00 00"};
    std::vector<std::string> art(8);
    std::string expected;
    for (size_t k = 0; k < 16; ++k) {
        const size_t glyph = k < 8 ? k : 15 - k;  // the second row backwards
        place(art, (k % 8) * 4, (k / 8) * 4, glyphs[glyph]);
        expected += (expected.empty() ? "" : " ") + std::string(bytes[glyph]);
    }
    TempDir dir;
    writeBytes(dir.file("dense.bmp"), bmp::fromArt(art, 32));
    RunResult r = inspect({"dense.bmp", "-cW", "4", "-cH", "4", "-rX", "4", "-rY", "4"},
                          dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    // The glyph row of paper that ends the count is no glyph row of the drawing.
    EXPECT_NE(r.out.find("\nGlyphs written: 16 from 2 glyph rows of 8\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("\nPrepared sheet: dense_sheet.bmp (from dense.bmp: width 32 padded to "
                         "64 for a blank column, 4 blank rows added)\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(lastLine(r.out),
              kRuneplate + " dense_sheet.bmp dense.h -cW 4 -cH 4 -rX 4 -rY 4 -nR 3 -nC 8");
    expectFont(r, dir.path(), "dense.h", expected);

    // The prepared sheet is the converter's kind of sheet: inspected again
    // with the same values it needs nothing more, and is used as it stands.
    RunResult again = inspect({"dense_sheet.bmp", "-cW", "4", "-cH", "4", "-rX", "4", "-rY", "4"},
                              dir.path());
    ASSERT_EQ(again.status, 0) << again.out;
    EXPECT_EQ(again.out.find("Prepared sheet"), std::string::npos) << again.out;
    EXPECT_EQ(lastLine(again.out),
              kRuneplate + " dense_sheet.bmp dense_sheet.h -cW 4 -cH 4 -rX 4 -rY 4 -nR 3 -nC 8");
}

// A file in the prepared sheet's place that the inspector did not write is
// never overwritten, and nothing at all is written then; its own earlier
// sheet is written over, and --sheet chooses another path.
TEST(PreparedSheet, NeverOverwritesAFileItDidNotWrite) {
    std::vector<std::string> art(8);
    for (size_t k = 0; k < 16; ++k) place(art, (k % 8) * 4, (k / 8) * 4, "xxxx/x..x/x.../x...");
    TempDir dir;
    writeBytes(dir.file("dense.bmp"), bmp::fromArt(art, 32));
    const std::vector<std::string> given = {"-cW", "4", "-cH", "4", "-rX", "4", "-rY", "4"};
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.end(), given.begin(), given.end());
        return inspect(args, dir.path());
    };
    // Someone's own one-bit BMP of the very size the prepared sheet would
    // have (64 x 12), unmarked: only the mark tells the two apart.
    std::vector<std::string> mine(12);
    place(mine, 0, 0, "xxxx/x..x/x..x/xxxx");
    const std::vector<uint8_t> mineBytes = bmp::fromArt(mine, 64);
    ASSERT_EQ(mineBytes.size(), 62u + 12 * 8);
    writeBytes(dir.file("dense_sheet.bmp"), mineBytes);
    RunResult r = run({"dense.bmp"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out,
              "Refusing to write the prepared sheet over dense_sheet.bmp, a file that "
              "runeplate-inspect did not write; name another path with --sheet PATH.\n");
    EXPECT_TRUE(readFile(dir.file("dense_sheet.bmp")) ==
                std::string(mineBytes.begin(), mineBytes.end()))
        << "the user's sheet was written over";
    EXPECT_FALSE(fileExists(dir.file("dense-grid.png")));
    // So is a file too short to be a sheet.
    writeBytes(dir.file("dense_sheet.bmp"), {'m', 'i', 'n', 'e'});
    EXPECT_EQ(run({"dense.bmp"}).status, 1);
    EXPECT_EQ(readFile(dir.file("dense_sheet.bmp")), "mine");

    r = run({"dense.bmp", "--sheet", "dense.bmp"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("over dense.bmp, which is the image itself; name another path with "
                         "--sheet PATH.\n"),
              std::string::npos)
        << r.out;

    r = run({"dense.bmp", "--sheet", "other.bmp"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(lastLine(r.out).rfind(kRuneplate + " other.bmp dense.h ", 0), 0u) << r.out;
    const std::string first = readFile(dir.file("other.bmp"));
    r = run({"dense.bmp", "--sheet", "other.bmp"});
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(readFile(dir.file("other.bmp")), first);
}

// The picture is never written over the image it was drawn from, nor over the
// prepared sheet that the printed command names: either would lose the
// drawing or leave a command that converts a PNG. Both are refused like a
// sheet in the way, and nothing is written.
TEST(PreparedSheet, PictureNeverReplacesTheImageNorTheSheet) {
    std::vector<std::string> art(8);
    for (size_t k = 0; k < 16; ++k) place(art, (k % 8) * 4, (k / 8) * 4, "xxxx/x..x/x.../x...");
    const std::vector<uint8_t> bytes = bmp::fromArt(art, 32);
    const std::string drawing(bytes.begin(), bytes.end());
    TempDir dir;
    writeBytes(dir.file("dense.bmp"), bytes);
    const std::vector<std::string> given = {"-cW", "4", "-cH", "4", "-rX", "4", "-rY", "4"};
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.end(), given.begin(), given.end());
        return inspect(args, dir.path());
    };

    RunResult r = run({"dense.bmp", "--picture", "dense.bmp"});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_EQ(r.out, "Refusing to write the picture over dense.bmp, which is the image itself; "
                     "name another path with --picture PATH.\n");
    EXPECT_TRUE(readFile(dir.file("dense.bmp")) == drawing) << "the drawing was written over";

    writeBytes(dir.file("dense.bmp"), bytes);
    r = run({"dense.bmp", "--sheet", "font.bmp", "--picture", "font.bmp"});
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_FALSE(fileExists(dir.file("font.bmp")));
}

// A one-bit BMP the converter cuts as it stands, but whose name would give
// arrays that do not compile ("8x16_3x3"): the copy's name does.
TEST(PreparedSheet, NameThatIsNoIdentifierIsCopied) {
    TempDir dir;
    writeBytes(dir.file("8x16.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    RunResult r = inspect({"8x16.bmp"}, dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("\nPrepared sheet: font_8x16.bmp (from 8x16.bmp: copied under a name "
                         "that makes the arrays compile)\n"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(lastLine(r.out).rfind(kRuneplate + " font_8x16.bmp font_8x16.h -cW 3 -cH 3 ", 0), 0u)
        << r.out;
    RunResult converted = runCommand(lastLine(r.out), dir.path());
    ASSERT_EQ(converted.status, 0) << converted.out;
    EXPECT_NE(readFile(dir.file("font_8x16.h")).find("const uint8_t font_8x16_3x3[] = {"),
              std::string::npos);
}

}  // namespace
