/*
 * Checks the image reader against ink packed by hand. One small drawing is painted in an ink and a
 * paper colour, encoded in memory as PNG or BMP, read back, and compared byte for byte with the
 * same expected rows whatever the format was. The refusal tests go the other way: they change or
 * cut a file at offsets worked out from its format and compare the message. The last test leaves
 * decoding aside and tries the BMP header check, mostly with single fields altered.
 */
#include "image/image_ink.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "bmp_writer.h"
#include "png_writer.h"
#include "temp_dir.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Eleven pixels wide, not a multiple of 32; ink in the last column too.
const std::vector<std::string> kArt = {
    "...........",
    ".xxx....x..",
    ".x.x...xx..",
    ".xxx....x..",
    ".x.x....x..",
    ".x.x...xxx.",
    "..........x",
};

// kArt packed by hand: bottom row first, four bytes a row, leftmost pixel in
// the most significant bit.
const Bytes kExpected = {
    0x00, 0x20, 0x00, 0x00,  // "..........x"
    0x51, 0xC0, 0x00, 0x00,  // ".x.x...xxx."
    0x50, 0x80, 0x00, 0x00,  // ".x.x....x.."
    0x70, 0x80, 0x00, 0x00,  // ".xxx....x.."
    0x51, 0x80, 0x00, 0x00,  // ".x.x...xx.."
    0x70, 0x80, 0x00, 0x00,  // ".xxx....x.."
    0x00, 0x00, 0x00, 0x00,  // "..........."
};

// A pair of RGBA colours to draw with, and the exact report text the reader must give for them.
struct Scheme {
    const char* name;
    uint8_t ink[4];
    uint8_t paper[4];
    const char* colours;
};

// Magenta has no green, which carries most of the luminance, so it falls under 50 % and counts as
// dark paper.
const Scheme kWhiteOnMagenta = {"white on magenta", {255, 255, 255, 255}, {255, 0, 255, 255},
                                "2 colours; dark (luminance < 50 %) taken as paper, light as ink"};
// 85 and 170 are one and two thirds of 255, so they are exact even at 2 bits (levels 1 and 2) and
// 4 bits (5 and 10). One-bit grey cannot hold them; those cases use black and white.
const Scheme kGreyOnGrey = {"dark grey on light grey", {85, 85, 85, 255}, {170, 170, 170, 255},
                            "2 colours; light (luminance >= 50 %) taken as paper, dark as ink"};
// The paper is dark too: only its transparency tells it from the ink.
const Scheme kBlackOnClear = {"black on transparent", {0, 0, 0, 255}, {85, 85, 85, 0},
                              "2 colours with transparency; opaque (alpha >= 50 %) taken as ink, transparent as paper"};
const Scheme kBlackOnWhite = {"black on white", {0, 0, 0, 255}, {255, 255, 255, 255},
                              "2 colours; light (luminance >= 50 %) taken as paper, dark as ink"};
// Black and white fit one-bit grey with tRNS, which has no level for the 85 of the other
// transparent scheme.
const Scheme kBlackOnClearWhite = {"black on transparent white", {0, 0, 0, 255}, {255, 255, 255, 0},
                                   "2 colours with transparency; opaque (alpha >= 50 %) taken as ink, transparent as paper"};

struct PngCase {
    const Scheme* scheme;
    pngw::Format format;
};

std::string describe(const PngCase& c) {
    return std::string(c.scheme->name) + ", colour type " + std::to_string(c.format.colourType) + ", " +
           std::to_string(c.format.bitDepth) + " bits" + (c.format.trns ? ", tRNS" : "") +
           (c.format.interlaced ? ", interlaced" : "");
}

// Reads a file that must succeed and checks size and packed rows: eleven pixels round up to one
// 32-bit word, hence a stride of 4. It uses EXPECT throughout because ASSERT needs a function
// returning void, and this one returns the ink so that the caller can check the colours.
ImageInk expectRead(const std::string& name, const Bytes& file, const std::string& context) {
    ImageInk ink;
    EXPECT_EQ(readImageInk(name, file.data(), file.size(), false, MonoBitmap::kMaxPixelStore, ink), "") << context;
    EXPECT_EQ(ink.width, 11) << context;
    EXPECT_EQ(ink.height, 7) << context;
    EXPECT_EQ(ink.bitmap.rowStride, 4) << context;
    EXPECT_EQ(ink.bitmap.height, 7) << context;
    EXPECT_EQ(Bytes(ink.bitmap.pixels.begin(), ink.bitmap.pixels.end()), kExpected) << context;
    return ink;
}

TEST(ImageInk, EveryPngColourTypeAndDepthGivesTheSameInk) {
    const int G = PNG_COLOR_TYPE_GRAY, P = PNG_COLOR_TYPE_PALETTE, GA = PNG_COLOR_TYPE_GRAY_ALPHA;
    const int RGB = PNG_COLOR_TYPE_RGB, RGBA = PNG_COLOR_TYPE_RGB_ALPHA;
    // Each format gives colour type, bit depth, then the interlaced and tRNS flags. The
    // transparent schemes need tRNS where the colour type has no alpha channel, and go without it
    // for GA and RGBA.
    const std::vector<PngCase> cases = {
        {&kWhiteOnMagenta, {P, 1}},  {&kWhiteOnMagenta, {P, 2}},  {&kWhiteOnMagenta, {P, 4}},
        {&kWhiteOnMagenta, {P, 8}},  {&kGreyOnGrey, {P, 1}},      {&kGreyOnGrey, {P, 8}},
        {&kBlackOnClear, {P, 1, false, true}},                    {&kBlackOnClear, {P, 8, false, true}},
        {&kBlackOnWhite, {G, 1}},    {&kBlackOnClearWhite, {G, 1, false, true}},
        {&kGreyOnGrey, {G, 2}},      {&kGreyOnGrey, {G, 4}},      {&kGreyOnGrey, {G, 8}},
        {&kGreyOnGrey, {G, 16}},     {&kBlackOnClear, {G, 2, false, true}},
        {&kBlackOnClear, {G, 4, false, true}},                    {&kBlackOnClear, {G, 8, false, true}},
        {&kBlackOnClear, {G, 16, false, true}},
        {&kGreyOnGrey, {GA, 8}},     {&kGreyOnGrey, {GA, 16}},    {&kBlackOnClear, {GA, 8}},
        {&kBlackOnClear, {GA, 16}},
        {&kWhiteOnMagenta, {RGB, 8}}, {&kWhiteOnMagenta, {RGB, 16}}, {&kGreyOnGrey, {RGB, 8}},
        {&kGreyOnGrey, {RGB, 16}},   {&kBlackOnClear, {RGB, 8, false, true}},
        {&kBlackOnClear, {RGB, 16, false, true}},
        {&kWhiteOnMagenta, {RGBA, 8}}, {&kWhiteOnMagenta, {RGBA, 16}}, {&kGreyOnGrey, {RGBA, 8}},
        {&kBlackOnClear, {RGBA, 8}}, {&kBlackOnClear, {RGBA, 16}},
        // Adam7: the rows come pass by pass.
        {&kWhiteOnMagenta, {P, 4, true}},  {&kGreyOnGrey, {G, 2, true}},
        {&kBlackOnClear, {RGB, 8, true, true}}, {&kGreyOnGrey, {GA, 16, true}},
        {&kBlackOnClear, {RGBA, 16, true}}, {&kWhiteOnMagenta, {RGB, 16, true}},
    };
    for (const PngCase& c : cases) {
        const std::string context = describe(c);
        const Bytes file = pngw::encode(pngw::fromArt(kArt, 11, c.scheme->ink, c.scheme->paper), c.format);
        ASSERT_FALSE(file.empty()) << context;
        const ImageInk ink = expectRead("sheet.png", file, context);
        // The ink alone would not show how it was chosen, by alpha or by luminance; the report
        // text does.
        EXPECT_EQ(ink.colours, c.scheme->colours) << context;
    }
}

TEST(ImageInk, InvertTakesThePaperAsInk) {
    const Bytes file = pngw::encode(pngw::fromArt(kArt, 11, kWhiteOnMagenta.ink, kWhiteOnMagenta.paper), {});
    ImageInk ink;
    ASSERT_EQ(readImageInk("sheet.png", file.data(), file.size(), true, MonoBitmap::kMaxPixelStore, ink), "");
    // Each row complemented over its eleven pixels only.
    Bytes expected = kExpected;
    // Eleven pixels are all eight bits of byte 0 and the top three of byte 1 (0xE0). The bits past
    // the width must stay paper, so the mask leaves them alone: the blank top row becomes FF E0 00
    // 00.
    const uint8_t within[4] = {0xFF, 0xE0, 0x00, 0x00};
    for (size_t i = 0; i < expected.size(); ++i) expected[i] ^= within[i % 4];
    EXPECT_EQ(Bytes(ink.bitmap.pixels.begin(), ink.bitmap.pixels.end()), expected);
    // The roles swap: the light colour, white, is now the paper and the dark magenta is the ink.
    EXPECT_EQ(ink.colours, "2 colours; light (luminance >= 50 %) taken as paper, dark as ink");
}

TEST(ImageInk, BmpOfEveryDepthAndRowOrderGivesTheSameInk) {
    struct Case { const Scheme* scheme; int bitCount; bool topDown; };
    const Case cases[] = {
        {&kBlackOnWhite, 1, false},    {&kBlackOnWhite, 1, true},    {&kWhiteOnMagenta, 1, false},
        {&kWhiteOnMagenta, 4, false},  {&kGreyOnGrey, 8, true},      {&kWhiteOnMagenta, 16, false},
        {&kWhiteOnMagenta, 24, false}, {&kWhiteOnMagenta, 24, true}, {&kGreyOnGrey, 24, false},
        {&kGreyOnGrey, 32, false},     {&kWhiteOnMagenta, 32, true}, {&kBlackOnClear, 32, false},
        {&kBlackOnClear, 32, true},
    };
    for (const Case& c : cases) {
        const std::string context = std::string(c.scheme->name) + ", " + std::to_string(c.bitCount) + " bits" +
                                    (c.topDown ? ", top-down" : ", bottom-up");
        const Bytes file =
            bmp::colourFile(pngw::fromArt(kArt, 11, c.scheme->ink, c.scheme->paper).pixels, 11, 7, c.bitCount, c.topDown);
        ASSERT_FALSE(file.empty()) << context;
        // Even the one-bit, bottom-up files are turned down, since a width of 11 is not a multiple
        // of 32.
        EXPECT_FALSE(isConverterBmp(file.data(), file.size())) << context;
        const ImageInk ink = expectRead("sheet.bmp", file, context);
        EXPECT_EQ(ink.colours, c.scheme->colours) << context;
    }
}

// Offset of the first byte of the first IDAT chunk's data.
size_t idatData(const Bytes& png) {
    // The chunks start after the 8-byte signature. The bound keeps length and type, 8 bytes,
    // within the file before they are read.
    for (size_t at = 8; at + 8 <= png.size();) {
        const size_t length = size_t{png[at]} << 24 | size_t{png[at + 1]} << 16 | size_t{png[at + 2]} << 8 | png[at + 3];
        if (std::string(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8) == "IDAT")
            return at + 8;
        // Length, type and checksum take 4 bytes each, on top of the data.
        at += 12 + length;
    }
    // 0 can stand for not found: chunk data begins at offset 16 at the earliest.
    return 0;
}

Bytes fixturePng() { return pngw::encode(pngw::fromArt(kArt, 11, kWhiteOnMagenta.ink, kWhiteOnMagenta.paper), {}); }

// Gives the message of a read that should fail. A read that succeeds gives an empty string, so it
// shows up as a mismatch.
std::string failure(const std::string& name, const Bytes& file) {
    ImageInk ink;
    return readImageInk(name, file.data(), file.size(), false, MonoBitmap::kMaxPixelStore, ink);
}

TEST(ImageInk, DamagedAndUnknownFilesGiveTheDecodersReasonOnOneLine) {
    const Bytes whole = fixturePng();
    const size_t idat = idatData(whole);
    ASSERT_NE(idat, 0u);
    // The low two bytes of the big-endian length, which ends 4 bytes before the data; they suffice
    // while the chunk is shorter than 65,536 bytes, as this small drawing's is.
    const size_t length = size_t{whole[idat - 6]} << 8 | whole[idat - 5];

    // Only the checksum is wrong: the data decodes, the CRC check fails.
    Bytes crc = whole;
    crc[idat + length] ^= 0x55;
    EXPECT_EQ(failure("bad.png", crc), "cannot read bad.png: IDAT: CRC error");

    // The zlib header's check bits damaged and the checksum mended: zlib's
    // complaint.
    Bytes zlibDamage = whole;
    // The two zlib header bytes, read as one big-endian number, must be a multiple of 31; flipping
    // the lowest bit moves it by one, so it no longer is.
    zlibDamage[idat + 1] ^= 0x01;
    // A chunk's checksum covers its type and data but not its length, so it starts 4 bytes before
    // the data and runs over length + 4 bytes.
    const uLong sum = crc32(0, zlibDamage.data() + idat - 4, static_cast<uInt>(length + 4));
    for (int i = 0; i < 4; ++i) zlibDamage[idat + length + static_cast<size_t>(i)] = static_cast<uint8_t>(sum >> (24 - 8 * i));
    EXPECT_EQ(failure("bad.png", zlibDamage), "cannot read bad.png: IDAT: incorrect header check");

    // A byte of the compressed data damaged: whichever check notices first.
    Bytes data = whole;
    // Byte 2 is the first after the two-byte zlib header. The checksum is not mended here, so more
    // than one check can object, and just the start of the message is compared.
    data[idat + 2] ^= 0x55;
    const std::string dataReason = failure("bad.png", data);
    EXPECT_EQ(dataReason.rfind("cannot read bad.png: IDAT: ", 0), 0u) << dataReason;
    EXPECT_EQ(dataReason.find('\n'), std::string::npos);

    EXPECT_EQ(failure("cut.png", Bytes(whole.begin(), whole.begin() + static_cast<long>(idat) + 4)),
              "cannot read cut.png: file truncated");

    Bytes ascii = fixturePng();
    ascii.erase(ascii.begin() + 4);  // "\r\n" made "\n"
    // The first four bytes of the signature survive, which is enough for the file to reach the PNG
    // decoder and get a message of its own instead of "unknown image type".
    EXPECT_EQ(failure("ascii.png", ascii), "cannot read ascii.png: PNG file corrupted by ASCII conversion");

    // stb_image's PNM reader overflows an int on a long number in the header
    // (undefined behaviour); PNM is not among the formats we let it read.
    const std::string pgm = "P5 3 5555555555555555555555";
    EXPECT_EQ(failure("huge.pgm", Bytes(pgm.begin(), pgm.end())), "cannot read huge.pgm: unknown image type");

    const std::string hello = "hello";
    EXPECT_EQ(failure("hello.txt", Bytes(hello.begin(), hello.end())), "cannot read hello.txt: unknown image type");
    // With no bytes at all the data pointer may be null, so the size has to be looked at first.
    EXPECT_EQ(failure("empty.bmp", Bytes()), "cannot read empty.bmp: unknown image type");

    Bytes shortBmp = bmp::colourFile(pngw::fromArt(kArt, 11, kGreyOnGrey.ink, kGreyOnGrey.paper).pixels, 11, 7, 24, false);
    // Cut inside its info header. (Cut inside the pixels, stb_image reads the
    // missing pixels as zero, as the converter's own loader does.)
    const std::string bmpReason = failure("short.bmp", Bytes(shortBmp.begin(), shortBmp.begin() + 30));
    EXPECT_EQ(bmpReason.rfind("cannot read short.bmp: ", 0), 0u) << bmpReason;
    EXPECT_GT(bmpReason.size(), std::string("cannot read short.bmp: ").size());
    EXPECT_EQ(bmpReason.find('\n'), std::string::npos);
}

TEST(ImageInk, FilesAreReadByPath) {
    TempDir dir;
    writeBytes(dir.file("sheet.png"), fixturePng());
    ImageInk ink;
    ASSERT_EQ(readImageInk(dir.file("sheet.png"), false, MonoBitmap::kMaxPixelStore, ink), "");
    EXPECT_EQ(Bytes(ink.bitmap.pixels.begin(), ink.bitmap.pixels.end()), kExpected);
    EXPECT_EQ(ink.bitmap.sourcePath, dir.file("sheet.png"));
    EXPECT_EQ(readImageInk(dir.file("none.png"), false, MonoBitmap::kMaxPixelStore, ink),
              "cannot read " + dir.file("none.png") + ": No such file or directory");
}

TEST(ImageInk, AnImageWhoseStoreWouldNotFitIsRefusedBeforeDecoding) {
    // 200,000 x 200,000 pixels take 25,000 x 200,000 bytes, past 2^32 - 1.
    // Only the header exists: refused before libpng looks for image data.
    const Bytes huge = pngw::headerOnly(200000, 200000);
    ASSERT_FALSE(huge.empty());
    EXPECT_EQ(failure("huge.png", huge), "Illegal file format. Image too large.");
    // 100,000 x 100,000: a one-bit store of 1.25e9 bytes would fit, but ten
    // billion pixels are refused just the same, before any is decoded.
    EXPECT_EQ(failure("huge.png", pngw::headerOnly(100000, 100000)),
              "Illegal file format. Image too large.");

    // The same through stb_image: a 24-bit BMP header declaring the size.
    Bytes hugeBmp = bmp::colourFile(Bytes(4 * 1, 0), 1, 1, 24, false);
    // Width and height sit at offsets 18 and 22, little-endian. The file still holds a single
    // pixel, so the refusal must come from the header's figures.
    for (int at : {18, 22})
        for (int i = 0; i < 4; ++i) hugeBmp[static_cast<size_t>(at + i)] = static_cast<uint8_t>(200000u >> (8 * i));
    EXPECT_EQ(failure("huge.bmp", hugeBmp), "Illegal file format. Image too large.");

    // The fixture's store is 4 x 7 = 28 bytes: the limit is inclusive.
    const Bytes fixture = fixturePng();
    ImageInk ink;
    EXPECT_EQ(readImageInk("sheet.png", fixture.data(), fixture.size(), false, 28, ink), "");
    EXPECT_EQ(readImageInk("sheet.png", fixture.data(), fixture.size(), false, 27, ink),
              "Illegal file format. Image too large.");
    const Bytes bmpFixture = bmp::colourFile(pngw::fromArt(kArt, 11, kGreyOnGrey.ink, kGreyOnGrey.paper).pixels, 11, 7, 24, false);
    EXPECT_EQ(readImageInk("sheet.bmp", bmpFixture.data(), bmpFixture.size(), false, 27, ink),
              "Illegal file format. Image too large.");
}

TEST(ImageInk, SheetsPastLibpngsDefaultSizeCapsAreRead) {
    // libpng refuses more than a million pixels a side unless told otherwise.
    const int32_t wide = 1100000;
    // All bytes 255 make opaque white; the next line sets red, green and blue of the last pixel to
    // 0 and leaves its alpha opaque.
    pngw::Rgba row{wide, 1, Bytes(static_cast<size_t>(wide) * 4, 255)};
    row.pixels[4 * 1099999] = row.pixels[4 * 1099999 + 1] = row.pixels[4 * 1099999 + 2] = 0;
    const Bytes file = pngw::encode(row, {PNG_COLOR_TYPE_GRAY, 1});
    ASSERT_FALSE(file.empty());
    ImageInk ink;
    ASSERT_EQ(readImageInk("row.png", file.data(), file.size(), false, MonoBitmap::kMaxPixelStore, ink), "");
    EXPECT_EQ(ink.width, wide);
    // 1,100,000 is 34,375 words of 32 pixels exactly, and 4 bytes each make 137,500 with no
    // padding.
    EXPECT_EQ(ink.bitmap.rowStride, 137500);
    // The one black pixel, the last: bit 7 - 1099999 % 8 = 0 of byte 137499.
    EXPECT_EQ(ink.bitmap.pixels[137499], 0x01);
    EXPECT_EQ(ink.colours, "2 colours; light (luminance >= 50 %) taken as paper, dark as ink");
}

TEST(ImageInk, ConverterBmpsAreToldByTheirHeaders) {
    // Overwrites `size` bytes at `at`, little-endian. The file comes in by value, so the one
    // passed stays as it was for the next case.
    auto withField = [](Bytes b, size_t at, uint32_t value, int size) {
        for (int i = 0; i < size; ++i) b[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (8 * i));
        return b;
    };
    const std::vector<std::string> art(4, std::string(64, '.'));
    const Bytes plain = bmp::fromArt(art, 64);
    // A longer info header is accepted too, as the fields checked sit at the same offsets in it.
    bmp::Header v5;
    v5.width = 32;
    v5.height = 4;
    v5.infoSize = 124;
    struct Case { const char* name; Bytes bytes; bool taken; };
    // Widths 0 and -32 both leave no remainder by 32, so they test the sign check alone.
    // Compression, the last field needed, ends at byte 34: a file of 33 bytes is refused and one
    // of 34 is enough, with no pixels behind it.
    const Case cases[] = {
        {"one bit, 64 wide, bottom-up", plain, true},
        {"124-byte info header", bmp::file(v5, bmp::packRows(art, 32)), true},
        {"width 11", bmp::fromArt(art, 11), false},
        {"width 0", withField(plain, 18, 0, 4), false},
        {"width -32", withField(plain, 18, static_cast<uint32_t>(-32), 4), false},
        {"top-down", withField(plain, 22, static_cast<uint32_t>(-4), 4), false},
        {"height 0", withField(plain, 22, 0, 4), false},
        {"4 bits", withField(plain, 28, 4, 2), false},
        {"run-length compressed", withField(plain, 30, 1, 4), false},
        {"12-byte core header", withField(plain, 14, 12, 4), false},
        {"not BM", withField(plain, 0, 0x4142, 2), false},
        {"24 bits", bmp::colourFile(Bytes(4 * 32, 0), 32, 1, 24, false), false},
        {"cut in the info header", Bytes(plain.begin(), plain.begin() + 33), false},
        {"headers only", Bytes(plain.begin(), plain.begin() + 34), true},
    };
    for (const Case& c : cases) EXPECT_EQ(isConverterBmp(c.bytes.data(), c.bytes.size()), c.taken) << c.name;
}

}  // namespace
