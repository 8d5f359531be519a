/*
 * Runs the runeplate program in temporary folders with bad input and compares its exit status and
 * standard output exactly. Three failures are told apart by status: 255 for too few arguments, 2
 * for a rejected option value, 1 for a source that cannot be opened or is refused. The expected
 * output begins with the banner in each case, so a changed banner or usage text has to be changed
 * here too.
 */
#include <gtest/gtest.h>

#include "bmp_writer.h"
#include "run_program.h"

namespace {

const std::string kBanner = "Runeplate version 1.1\n";
const std::string kUsage =
    "Usage : Runeplate FNAME_SRC FNAME_DST [-cW CHARWIDTH -cH CHARHEIGHT -rX RASTERX -rY RASTERY "
    "-nR NUMROWS -nC NUMCOLUMNS\n-oX OFFSETX -oY OFFSETY -f FLAT -i INVERT -lE LITTLEENDIAN "
    "-c COMPRESS]\n";

TEST(Cli, TooFewArgumentsPrintUsage) {
    TempDir dir;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{}, std::vector<std::string>{"only-source.bmp"}}) {
        RunResult r = runRuneplate(args, dir.path());
        EXPECT_EQ(r.status, 255);
        EXPECT_EQ(r.out, kBanner + kUsage);
        EXPECT_EQ(r.err, "");
    }
}

TEST(Cli, MissingSource) {
    TempDir dir;
    RunResult r = runRuneplate({"missing.bmp", "font.h"}, dir.path());
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, kBanner + "Cannot open file missing.bmp.");
    EXPECT_FALSE(fileExists(dir.file("font.h")));
}

TEST(Cli, RejectedOptionValueStopsBeforeLoading) {
    TempDir dir;
    // The source does not exist: had it been opened, its message would show.
    RunResult r = runRuneplate({"missing.bmp", "font.h", "-cW", "8", "-cH", "abc"}, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, kBanner + "Invalid value <abc> for option -cH.\n");
    EXPECT_EQ(r.err, "");
    EXPECT_FALSE(fileExists(dir.file("font.h")));

    // 4294967296 is 2^32, one more than 32 unsigned bits hold; cut to 32 bits it would become 0,
    // so the refusal must name the value as typed.
    r = runRuneplate({"missing.bmp", "font.h", "-nR", "4294967296"}, dir.path());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, kBanner + "Invalid value <4294967296> for option -nR.\n");
}

TEST(Cli, MalformedHeadersAreRefused) {
    struct Case {
        const char* name;
        bmp::Header header;
        const char* message;
    };
    auto header = [](int32_t width, int32_t height, uint16_t bits) {
        bmp::Header h;
        h.width = width;
        h.height = height;
        h.bitCount = bits;
        return h;
    };
    bmp::Header badSignature = header(32, 1, 1);
    // A BMP begins with the letters BM, 0x4D42 as a little-endian number; this value differs in
    // the high byte.
    badSignature.signature = 0x4142;
    // Width 40 leaves 8 over a multiple of 32, while -64 is a multiple and so gets the size
    // message instead. 2^20 x 2^15 pixels at one bit each come to 2^32 bytes, past a 32-bit size.
    const std::vector<Case> cases = {
        {"signature", badSignature, "Illegal file format."},
        {"bit count", header(32, 8, 8), "Illegal file format. Must be 1bit/pixel file.\n"},
        {"top-down", header(32, -8, 1), "Illegal file format.\n"},
        {"width", header(40, 8, 1), "Illegal file format. Width must be a multiple of 32.\n"},
        {"negative width", header(-64, 8, 1), "Illegal file format. Image too large.\n"},
        {"too large", header(1 << 20, 1 << 15, 1), "Illegal file format. Image too large.\n"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        // Each header gets the same 64 pixel bytes, so even the 4 GiB claim needs only a tiny
        // file.
        writeBytes(dir.file("sheet.bmp"), bmp::file(c.header, std::vector<uint8_t>(64, 0)));
        RunResult r = runRuneplate({"sheet.bmp", "font.h"}, dir.path());
        EXPECT_EQ(r.status, 1) << c.name;
        EXPECT_EQ(r.out, kBanner + c.message) << c.name;
        EXPECT_FALSE(fileExists(dir.file("font.h"))) << c.name;
    }
}

}  // namespace
