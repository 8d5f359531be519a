/*
 * Checks on four-byte sheets when normalisePolarity() complements the pixels: for a positive
 * option, or for more set bits than clear ones. Each case gets a new sheet, since the call changes
 * the pixels in place.
 */
#include <gtest/gtest.h>

#include "plain_vector.h"

#include "sheet/font_sheet.h"

namespace {

// Rows are 4 bytes wide, the stride of a 32-pixel sheet, so the height is a quarter of the byte
// count.
FontSheet sheetWithBytes(std::vector<uint8_t> bytes) {
    FontSheet sheet;
    sheet.rowStride = 4;
    sheet.height = static_cast<int32_t>(bytes.size() / 4);
    sheet.pixels.assign(bytes.begin(), bytes.end());
    return sheet;
}

struct PolarityCase {
    const char* name;
    std::vector<uint8_t> before;
    int32_t invert;
    std::vector<uint8_t> after;
};

TEST(Polarity, ForcedOrByMajority) {
    // With 32 bits the limit is 16: FF FF 00 00 has exactly 16 and stays, FF FF 80 00 has 17 and
    // flips.
    const std::vector<PolarityCase> cases = {
        // Forced: complemented exactly once, even when ink already dominates.
        {"forced on a majority sheet", {0xFF, 0xFF, 0xFF, 0x0F}, 1, {0x00, 0x00, 0x00, 0xF0}},
        {"any positive value forces", {0x01, 0x00, 0x00, 0x00}, 5, {0xFE, 0xFF, 0xFF, 0xFF}},
        // Majority rule: 0 and negative values alike.
        {"majority, invert 0", {0xFF, 0xFF, 0xFF, 0x0F}, 0, {0x00, 0x00, 0x00, 0xF0}},
        {"majority, invert -1", {0xFF, 0xFF, 0xFF, 0x0F}, -1, {0x00, 0x00, 0x00, 0xF0}},
        {"exactly half stays", {0xFF, 0xFF, 0x00, 0x00}, -1, {0xFF, 0xFF, 0x00, 0x00}},
        {"one more than half flips", {0xFF, 0xFF, 0x80, 0x00}, 0, {0x00, 0x00, 0x7F, 0xFF}},
        {"minority stays", {0x81, 0x00, 0x00, 0x00}, -7, {0x81, 0x00, 0x00, 0x00}},
        {"empty store, forced", {}, 1, {}},
        {"empty store, majority", {}, -1, {}},
    };
    for (const PolarityCase& c : cases) {
        FontSheet sheet = sheetWithBytes(c.before);
        ConversionOptions options;
        options.invert = c.invert;
        sheet.normalisePolarity(options);
        EXPECT_EQ(plain(sheet.pixels), c.after) << c.name;
    }
}

}  // namespace
