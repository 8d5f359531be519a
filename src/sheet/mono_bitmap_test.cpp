/*
 * Runs the loader over BMP bytes built in memory and compares its message, the row geometry and
 * the stored pixels. load() captures standard output, because the reason for a refusal appears
 * only there. The refusal table depends on the order of the loader's checks: signature, bit count,
 * sign of the height, width multiple, then size. The tests of accepted files show where the pixels
 * are read from and that bytes the file lacks end up as zeros.
 */
#include "sheet/mono_bitmap.h"

#include <gtest/gtest.h>

#include "bmp_writer.h"
#include "capture.h"
#include "plain_vector.h"

namespace {

struct Loaded {
    bool ok = false;
    std::string message;
    MonoBitmap image;
};

// A lower `limit` lets a test reach the size check with a small image.
Loaded load(const std::vector<uint8_t>& bytes, uint64_t limit = MonoBitmap::kMaxPixelStore) {
    Loaded result;
    result.message = capture([&] {
        result.ok = result.image.loadBitmap("sheet.bmp", bytes.data(), bytes.size(), limit);
    }).out;
    return result;
}

bmp::Header header(int32_t width, int32_t height, uint16_t bits = 1) {
    bmp::Header h;
    h.width = width;
    h.height = height;
    h.bitCount = bits;
    return h;
}

// Values start at 1 so that bytes taken from the file differ from the zeros the loader fills in.
std::vector<uint8_t> counting(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i + 1);
    return bytes;
}

struct RefusalCase {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* message;
};

TEST(LoadBitmap, RefusalsInTheirOrder) {
    std::vector<uint8_t> badSignature = bmp::file(header(32, 1), {0, 0, 0, 0});
    badSignature[1] = 'N';
    // Some entries break several rules, and the message shows which check came first. In C++ -33 %
    // 32 is -1, so that width fails the multiple test, while -32 % 32 is 0 and gets as far as the
    // size check. A width of 65536 is 8192 bytes a row, and 524288 such rows make 2^32 bytes, one
    // more than the ceiling. The widest width would still fit with 16 rows.
    const std::vector<RefusalCase> cases = {
        {"empty file", {}, "Illegal file format."},
        {"wrong signature", badSignature, "Illegal file format."},
        {"only the signature: bit count falls back to 0", {'B', 'M'},
         "Illegal file format. Must be 1bit/pixel file.\n"},
        {"4 bits per pixel, width 30: bit count tested first", bmp::file(header(30, 2, 4), {}),
         "Illegal file format. Must be 1bit/pixel file.\n"},
        {"24 bits per pixel", bmp::file(header(32, 2, 24), {}),
         "Illegal file format. Must be 1bit/pixel file.\n"},
        {"negative height, width 30: height tested before width", bmp::file(header(30, -16), {}),
         "Illegal file format.\n"},
        {"width 33", bmp::file(header(33, 1), {}), "Illegal file format. Width must be a multiple of 32.\n"},
        {"width 31", bmp::file(header(31, 1), {}), "Illegal file format. Width must be a multiple of 32.\n"},
        {"negative width -33 gets the width message", bmp::file(header(-33, 1), {}),
         "Illegal file format. Width must be a multiple of 32.\n"},
        {"negative width -32", bmp::file(header(-32, 4), {}), "Illegal file format. Image too large.\n"},
        {"store of exactly 2^32 bytes", bmp::file(header(65536, 524288), {}),
         "Illegal file format. Image too large.\n"},
        {"widest width, 17 rows", bmp::file(header(2147483616, 17), {}),
         "Illegal file format. Image too large.\n"},
    };
    for (const RefusalCase& c : cases) {
        Loaded r = load(c.bytes);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_EQ(r.message, c.message) << c.name;
        // The loader sets the path before its first check, so a refused image has it too.
        EXPECT_EQ(r.image.sourcePath, "sheet.bmp") << c.name;
    }
}

TEST(LoadBitmap, UsualFileReadsRowsAfterThePalette) {
    const std::vector<uint8_t> rows = counting(8);  // width 32, two rows
    const std::vector<uint8_t> bytes = bmp::file(header(32, 2), rows);
    // 14 bytes of file header, 40 of info header and 8 of palette come before the pixels.
    ASSERT_EQ(bytes.size(), 62u + 8u);
    Loaded r = load(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.message, "");
    EXPECT_EQ(r.image.rowStride, 4);
    EXPECT_EQ(r.image.height, 2);
    EXPECT_EQ(plain(r.image.pixels), rows);
}

TEST(LoadBitmap, ShortPixelDataIsZeroFilled) {
    std::vector<uint8_t> bytes = bmp::file(header(32, 3), counting(12));
    // Of the 12 pixel bytes 5 remain: the whole first row and one byte of the second.
    bytes.resize(bytes.size() - 7);  // the file stops inside the second row
    Loaded r = load(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(plain(r.image.pixels), (std::vector<uint8_t>{1, 2, 3, 4, 5, 0, 0, 0, 0, 0, 0, 0}));
}

TEST(LoadBitmap, PixelOffsetPastTheEndGivesZeros) {
    bmp::Header h = header(32, 2);
    h.pixelOffset = 4000;
    std::vector<uint8_t> bytes = bmp::file(h, counting(8));
    // Offset 4000 now lies beyond the data, so the first pixel read returns 0 and the loop stops
    // with the store still zeroed.
    bytes.resize(100);
    Loaded r = load(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(plain(r.image.pixels), std::vector<uint8_t>(8, 0));
}

TEST(LoadBitmap, PixelOffsetZeroReadsTheHeadersAsPixels) {
    std::vector<uint8_t> bytes = bmp::file(header(32, 2), counting(8));
    // Bytes 10 to 13 hold the pixel offset. With 0 the loader seeks back to the start, and the
    // first eight header bytes become the two rows.
    bytes[10] = bytes[11] = bytes[12] = bytes[13] = 0;
    Loaded r = load(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(plain(r.image.pixels), std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8));
}

TEST(LoadBitmap, LargerInfoHeaderIsSkippedByTheOffset) {
    bmp::Header h = header(64, 1);
    // The loader reads just 40 bytes of the info header; the seek to the pixel offset passes over
    // the other 84 and the palette.
    h.infoSize = 124;
    const std::vector<uint8_t> rows = counting(8);
    std::vector<uint8_t> bytes = bmp::file(h, rows);
    ASSERT_EQ(bytes.size(), 14u + 124u + 8u + 8u);
    Loaded r = load(bytes);
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.image.rowStride, 8);
    EXPECT_EQ(plain(r.image.pixels), rows);
}

struct SizeCase {
    int32_t width, height;
    int32_t rowStride;
};

TEST(LoadBitmap, Sizes) {
    const std::vector<SizeCase> cases = {
        {32, 1, 4}, {64, 2, 8}, {96, 1, 12}, {0, 5, 0}, {32, 0, 4},
    };
    for (const SizeCase& c : cases) {
        // A zero width or height gives an empty store, which is accepted.
        const size_t store = static_cast<size_t>(c.rowStride) * c.height;
        Loaded r = load(bmp::file(header(c.width, c.height), std::vector<uint8_t>(store, 0xA5)));
        ASSERT_TRUE(r.ok) << c.width << "x" << c.height;
        EXPECT_EQ(r.image.rowStride, c.rowStride);
        EXPECT_EQ(r.image.height, c.height);
        EXPECT_EQ(plain(r.image.pixels), std::vector<uint8_t>(store, 0xA5));
    }
}

TEST(LoadBitmap, CeilingOnThePixelStore) {
    const std::vector<uint8_t> bytes = bmp::file(header(32, 100), {});
    // 100 rows of 4 bytes are 400 bytes. A store equal to the limit passes, and one byte less of
    // room refuses it.
    EXPECT_TRUE(load(bytes, 400).ok);
    Loaded r = load(bytes, 399);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Illegal file format. Image too large.\n");
}

TEST(LoadBitmap, MissingFile) {
    MonoBitmap image;
    bool ok = true;
    std::string out = capture([&] { ok = image.loadBitmap("no/such/missing.bmp"); }).out;
    EXPECT_FALSE(ok);
    EXPECT_EQ(out, "Cannot open file no/such/missing.bmp.");
    EXPECT_EQ(image.sourcePath, "no/such/missing.bmp");
}

}  // namespace
