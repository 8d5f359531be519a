// Options that change the bytes of the plain file, each combination against
// bytes worked out by hand, so that one flag cannot stand in for another.
#include <gtest/gtest.h>

#include "bmp_writer.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kBanner = "Runeplate version 1.1\n";

// Two 12 x 2 glyphs, two bytes a line: pixels 0, 1 and 11 (0xc0 0x10) and
// pixel 0 (0x80 0x00); every other pixel (0xaa 0xa0) and a blank line.
TEST(LayoutFlags, FlatAndByteOrderOfWideGlyphs) {
    struct Case {
        std::vector<std::string> options;
        std::string endian;
        std::string declaration;
        std::string glyphs;
    };
    const std::string lineA = "xx.........x", lineB = "x...........";
    const std::string lineC = "x.x.x.x.x.x.", lineD = "............";
    const std::vector<Case> cases = {
        {{},  // -f 1 and -lE 1 are the defaults
         "Little endian", "sheet12_12x2[] = {\n",
         "0x10, 0xc0,  // " + lineA + "\n0x00, 0x80,  // " + lineB + "\n\n"
         "0xa0, 0xaa,  // " + lineC + "\n0x00, 0x00,  // " + lineD + "\n\n"},
        {{"-f", "1", "-lE", "0"},
         "Big endian", "sheet12_12x2[] = {\n",
         "0xc0, 0x10,  // " + lineA + "\n0x80, 0x00,  // " + lineB + "\n\n"
         "0xaa, 0xa0,  // " + lineC + "\n0x00, 0x00,  // " + lineD + "\n\n"},
        {{"-f", "0", "-lE", "1"},
         "Little endian", "sheet12_12x2[][4] = {\n",
         "{\n0x10, 0xc0,  // " + lineA + "\n0x00, 0x80,  // " + lineB + "\n},\n"
         "{\n0xa0, 0xaa,  // " + lineC + "\n0x00, 0x00,  // " + lineD + "\n},\n"},
        {{"-f", "0", "-lE", "0"},
         "Big endian", "sheet12_12x2[][4] = {\n",
         "{\n0xc0, 0x10,  // " + lineA + "\n0x80, 0x00,  // " + lineB + "\n},\n"
         "{\n0xaa, 0xa0,  // " + lineC + "\n0x00, 0x00,  // " + lineD + "\n},\n"},
    };
    TempDir dir;
    std::vector<std::string> art(4);
    place(art, 2, 1, lineA + "/" + lineB);
    place(art, 18, 1, lineC + "/" + lineD);
    writeBytes(dir.file("sheet12.bmp"), bmp::fromArt(art, 32));
    for (const Case& c : cases) {
        std::vector<std::string> args = {"sheet12.bmp", "out.h", "-cW", "12", "-cH", "2", "-rX",
                                         "16", "-rY", "4", "-nR", "1", "-nC", "2"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        RunResult r = runRuneplate(args, dir.path());
        const std::string label = ::testing::PrintToString(c.options);
        EXPECT_EQ(r.status, 0) << label;
        EXPECT_EQ(readFile(dir.file("out.h")),
                  "// font created by Runeplate from sheet12.bmp\n// 12x2 " + c.endian +
                      "\n\n#include <inttypes.h>\n\nconst uint8_t " + c.declaration + c.glyphs +
                      "};\n")
            << label;
        // The console draws pixels left to right whatever the flags say.
        EXPECT_EQ(r.out, kBanner + "Creating out.h\n\n" + lineA + "\n" + lineB + "\n\n\n" + lineC +
                             "\n" + lineD + "\n\n\n")
            << label;
    }
}

// Heavy glyphs drawn as clear bits on a set background: the ink is the
// majority of the pixels, so only a forced inversion reads it right.
TEST(LayoutFlags, ForcedInversion) {
    std::vector<std::string> ink(6);
    place(ink, 1, 1, "xxxxxxx/xxxxxxx/xxxxxxx/xxxxxxx");
    place(ink, 9, 1, "xxxxxxx/x.xxx.x/x.xxx.x/xxxxxxx");
    place(ink, 17, 1, "xxxxxxx/xxx.xxx/xxx.xxx/xxxxxxx");
    place(ink, 25, 1, "x.x.x.x/xxxxxxx/xxxxxxx/x.x.x.x");
    std::vector<std::string> stored;
    for (std::string line : ink) {
        line.resize(32, '.');
        for (char& c : line) c = c == 'x' ? '.' : 'x';
        stored.push_back(line);
    }
    TempDir dir;
    writeBytes(dir.file("heavy.bmp"), bmp::fromArt(stored, 32));
    const std::string font =
        "// font created by Runeplate from heavy.bmp\n// 7x4 Little endian\n\n"
        "#include <inttypes.h>\n\nconst uint8_t heavy_7x4[] = {\n"
        "0xfe,  // xxxxxxx\n0xfe,  // xxxxxxx\n0xfe,  // xxxxxxx\n0xfe,  // xxxxxxx\n\n"
        "0xfe,  // xxxxxxx\n0xba,  // x.xxx.x\n0xba,  // x.xxx.x\n0xfe,  // xxxxxxx\n\n"
        "0xfe,  // xxxxxxx\n0xee,  // xxx.xxx\n0xee,  // xxx.xxx\n0xfe,  // xxxxxxx\n\n"
        "0xaa,  // x.x.x.x\n0xfe,  // xxxxxxx\n0xfe,  // xxxxxxx\n0xaa,  // x.x.x.x\n\n"
        "};\n";
    struct Case {
        std::vector<std::string> options;
        bool inverted;
    };
    const std::vector<Case> cases = {
        {{}, false}, {{"-i", "0"}, false}, {{"-i", "-1"}, false},
        {{"-i", "1"}, true}, {{"-i", "5"}, true},
    };
    for (const Case& c : cases) {
        std::remove(dir.file("heavy.h").c_str());
        std::vector<std::string> args = {"heavy.bmp", "heavy.h"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        RunResult r = runRuneplate(args, dir.path());
        const std::string label = ::testing::PrintToString(c.options);
        if (c.inverted) {
            EXPECT_EQ(r.status, 0) << label;
            EXPECT_EQ(readFile(dir.file("heavy.h")), font) << label;
            EXPECT_EQ(r.err, "RasterY: 6, rows: 1, charheight: 4, rowspacing 2\n"
                             "RasterX: 8, columns: 4, charwidth: 7, colspacing 1\n")
                << label;
        } else {
            // Read as stored, the background is the ink and no row is blank.
            EXPECT_EQ(r.status, 1) << label;
            EXPECT_EQ(r.out, kBanner + "No row spacings detected\n") << label;
            EXPECT_FALSE(fileExists(dir.file("heavy.h"))) << label;
        }
    }
}

}  // namespace
