// Option values and headers from anywhere: each is refused with a clear
// message before the destination exists, or converted without leaving the
// sheet.
#include <gtest/gtest.h>

#include "bmp_writer.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kBanner = "Runeplate version 1.1\n";
const std::string kTraces = "RasterY: 4, rows: 3, charheight: 3, rowspacing 1\n"
                            "RasterX: 8, columns: 4, charwidth: 3, colspacing 5\n";

class Hostile : public ::testing::Test {
protected:
    TempDir dir;

    void SetUp() override { writeBytes(dir.file("sheet.bmp"), bmp::fromArt(threeByThreeSheet(), 32)); }
    RunResult run(std::vector<std::string> options, const std::string& source = "sheet.bmp") {
        std::remove(dir.file("out.h").c_str());
        std::vector<std::string> args = {source, "out.h"};
        args.insert(args.end(), options.begin(), options.end());
        return runRuneplate(args, dir.path());
    }
    std::string output() const { return readFile(dir.file("out.h")); }
};

TEST_F(Hostile, GridRefusals) {
    struct Case {
        std::vector<std::string> options;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {{"-rX", "-8"}, "horizontal pitch -8 is negative"},
        {{"-rY", "-4"}, "vertical pitch -4 is negative"},
        {{"-rX", "-1", "-rY", "-1"}, "horizontal pitch -1 is negative"},
        {{"-cW", "-1"}, "glyph width 4294967295 is wider than the sheet (32 pixels)"},
        {{"-cW", "33"}, "glyph width 33 is wider than the sheet (32 pixels)"},
        {{"-cW", "-1", "-rX", "-1"}, "glyph width 4294967295 is wider than the sheet (32 pixels)"},
        {{"-nC", "-1"}, "18446744073709551615 glyph columns are more than the sheet's 32 pixel columns"},
        {{"-nC", "2147483647"}, "2147483647 glyph columns are more than the sheet's 32 pixel columns"},
        {{"-nC", "33"}, "33 glyph columns are more than the sheet's 32 pixel columns"},
    };
    for (const Case& c : cases) {
        RunResult r = run(c.options);
        EXPECT_EQ(r.status, 1) << c.reason;
        EXPECT_EQ(r.out, kBanner + "Invalid grid: " + c.reason + ".\n");
        EXPECT_EQ(r.err, kTraces) << c.reason;
        EXPECT_FALSE(fileExists(dir.file("out.h"))) << c.reason;
    }
}

TEST_F(Hostile, GlyphRowBuffersAreBounded) {
    // 4096 columns x 512 bytes x 129 lines is just past 256 MiB.
    writeBytes(dir.file("wide.bmp"), bmp::fromArt(std::vector<std::string>(130), 4096));
    const std::vector<std::string> grid = {"-cW", "4096", "-nC", "4096", "-rX", "1",
                                           "-rY", "1",    "-nR", "1"};
    std::vector<std::string> options = grid;
    options.insert(options.end(), {"-cH", "129"});
    RunResult r = run(options, "wide.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kBanner + "Invalid grid: a glyph row would need more than 268435456 bytes of buffers.\n");
    EXPECT_FALSE(fileExists(dir.file("out.h")));
    // One line less is exactly 256 MiB, which is allowed; the sheet is
    // blank, so the grid starts below its last row and nothing is cut.
    options = grid;
    options.insert(options.end(), {"-cH", "128"});
    r = run(options, "wide.bmp");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(fileExists(dir.file("out.h")));
}

TEST_F(Hostile, HugeVerticalPitchWithEndlessCount) {
    RunResult r = run({"-nR", "-1", "-rY", "2147483647"});
    EXPECT_EQ(r.status, 0);
    // Only the first glyph row starts inside the sheet; it is written whole.
    EXPECT_EQ(output(), "// font created by Runeplate from sheet.bmp\n// 3x3 Little endian\n\n"
                        "#include <inttypes.h>\n\nconst uint8_t sheet_3x3[] = {\n"
                        "0xa0,  // x.x\n0x40,  // .x.\n0xa0,  // x.x\n\n"
                        "0xe0,  // xxx\n0x80,  // x..\n0xe0,  // xxx\n\n"
                        "0x40,  // .x.\n0xe0,  // xxx\n0x40,  // .x.\n\n"
                        "0xe0,  // xxx\n0xa0,  // x.x\n0xe0,  // xxx\n\n"
                        "};\n");
}

TEST_F(Hostile, OffsetYFarAboveReadsTheTopRow) {
    RunResult r = run({"-oY", "-2147483648"});
    EXPECT_EQ(r.status, 0);
    // Every fetched row is the blank top row: the first two glyph rows are
    // written as blank glyphs, the last counted one stops at once.
    std::string blank = "0x00,  // ...\n0x00,  // ...\n0x00,  // ...\n\n";
    std::string glyphs;
    for (int i = 0; i < 8; ++i) glyphs += blank;
    EXPECT_EQ(output(), "// font created by Runeplate from sheet.bmp\n// 3x3 Little endian\n\n"
                        "#include <inttypes.h>\n\nconst uint8_t sheet_3x3[] = {\n" +
                            glyphs + "};\n");
}

TEST_F(Hostile, ExtremeHorizontalOffsets) {
    // A window far to the left of the sheet is clamped to column 0.
    RunResult r = run({"-oX", "2147483647", "-nR", "1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(output().find("0x40,  // .x.\n0x20,  // ..x\n0x40,  // .x.\n\n"), std::string::npos);
    // A window far to the right sees only blank pixels.
    r = run({"-oX", "-2147483648", "-nR", "-1"});
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(output().find("0x00,  // ...\n0x00,  // ...\n0x00,  // ...\n"), std::string::npos);
    EXPECT_EQ(output().find("x\n"), std::string::npos);
}

TEST_F(Hostile, GlyphHeightMinusOne) {
    // Stored as 4294967295 and printed as -1; the one glyph row runs to the
    // bottom of the sheet.
    RunResult r = run({"-cH", "-1", "-nR", "1"});
    EXPECT_EQ(r.status, 0);
    const std::string column0 = "0xa0,  // x.x\n0x40,  // .x.\n0xa0,  // x.x\n0x00,  // ...\n"
                                "0x80,  // x..\n0x40,  // .x.\n0x20,  // ..x\n0x00,  // ...\n"
                                "0x80,  // x..\n0x80,  // x..\n0xe0,  // xxx\n\n";
    const std::string text = output();
    EXPECT_EQ(text.substr(0, text.find(column0) + column0.size()),
              "// font created by Runeplate from sheet.bmp\n// 3x-1 Little endian\n\n"
              "#include <inttypes.h>\n\nconst uint8_t sheet_3x-1[] = {\n" + column0);
    EXPECT_EQ(text.substr(text.size() - 38), "\n// possibly incomplete conversion\n};\n");
}

TEST_F(Hostile, SheetWithoutColumnsButBillionsOfRows) {
    bmp::Header h;
    h.width = 0;
    h.height = 2147483647;
    writeBytes(dir.file("tall.bmp"), bmp::file(h, {}));
    RunResult r = run({}, "tall.bmp");
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kBanner + "No column spacings detected\n");
    EXPECT_EQ(r.err, "No column spacings detected\n");
    EXPECT_FALSE(fileExists(dir.file("out.h")));
}

}  // namespace
