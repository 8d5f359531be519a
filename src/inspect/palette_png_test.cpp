/*
 * Tests the palette PNG writer from the small parts up: the bit depth for a palette size, single
 * packed rows against bytes worked out by hand, a whole image that libpng decodes again, and a
 * path that cannot be written.
 */
#include "inspect/palette_png.h"

#include <gtest/gtest.h>

#include <vector>

#include "temp_dir.h"

namespace {

TEST(PalettePng, DepthIsTheFewestBitsThePaletteNeeds) {
    // Five colours have indices 0 to 4, which fit in 3 bits, yet 4 is expected: PNG palette images
    // have depths of 1, 2, 4 or 8 only.
    const int cases[][2] = {{1, 1}, {2, 1}, {3, 2}, {4, 2}, {5, 4}, {7, 4}, {16, 4}, {17, 8}, {256, 8}};
    for (const auto& c : cases) EXPECT_EQ(paletteDepth(c[0]), c[1]) << c[0] << " colours";
}

// Rows at each depth, worked out bit by bit.
TEST(PalettePng, RowsArePackedFirstPixelInTheTopBits) {
    const uint8_t ones[] = {1, 0, 1, 1, 0, 0, 0, 1, 1};
    // Filled with ones and zeros beforehand, so padding bits that packRow leaves unwritten make
    // the test fail.
    uint8_t out[2] = {0xAA, 0xAA};
    packRow(ones, 9, 1, out);
    EXPECT_EQ(out[0], 0xB1);  // 1011 0001
    EXPECT_EQ(out[1], 0x80);  // 1 and seven zeros
    const uint8_t fours[] = {3, 1, 0, 2, 1};
    // The buffer still holds 0xB1 and 0x80; bits merely added to the old ones would give 0xC0 in
    // the second byte, not 0x40.
    packRow(fours, 5, 2, out);
    EXPECT_EQ(out[0], 0xD2);  // 11 01 00 10
    EXPECT_EQ(out[1], 0x40);  // 01 then zeros
    const uint8_t sixteens[] = {3, 1, 0, 2, 5};
    uint8_t three[3] = {0xAA, 0xAA, 0xAA};
    packRow(sixteens, 5, 4, three);
    EXPECT_EQ(three[0], 0x31);
    EXPECT_EQ(three[1], 0x02);
    EXPECT_EQ(three[2], 0x50);
}

// Three colours over 5 x 3 pixels, given in two bands of rows; read back,
// each pixel has its palette colour.
TEST(PalettePng, RowsGivenInBandsReadBackAsDrawn) {
    const png_color palette[] = {{255, 255, 255}, {0, 0, 0}, {230, 0, 0}};
    const std::vector<uint8_t> pixels = {0, 1, 2, 1, 0,  //
                                         2, 2, 2, 2, 2,  //
                                         1, 0, 0, 0, 1};
    TempDir dir;
    const std::string path = dir.file("p.png");
    PalettePng png(path, 5, 3, palette, 3);
    ASSERT_TRUE(png.addRows(pixels.data(), 1));
    // The count is in rows, while the pointer moves by pixels: one row of 5.
    ASSERT_TRUE(png.addRows(pixels.data() + 5, 2));
    ASSERT_TRUE(png.finish());

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_file(&image, path.c_str()));
    // Set before PNG_IMAGE_SIZE, which works out the buffer from the format.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
    ASSERT_EQ(image.width, 5u);
    ASSERT_EQ(image.height, 3u);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const png_color& c = palette[pixels[i]];
        EXPECT_EQ(rgb[3 * i], c.red) << i;
        EXPECT_EQ(rgb[3 * i + 1], c.green) << i;
        EXPECT_EQ(rgb[3 * i + 2], c.blue) << i;
    }
}

TEST(PalettePng, AFileThatCannotBeWrittenFails) {
    const png_color palette[] = {{0, 0, 0}};
    const uint8_t row[1] = {0};
    PalettePng png("/nonexistent-dir/p.png", 1, 1, palette, 1);
    EXPECT_FALSE(png.addRows(row, 1));
    EXPECT_FALSE(png.finish());
}

}  // namespace
