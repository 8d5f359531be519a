/*
 * Holds recordLine against a plain scan for the first equal entry. Both get the same random lines;
 * the index is compared after each line, the full index list and the entries after each length.
 */
#include <gtest/gtest.h>

#include "plain_vector.h"

#include <random>

#include "sheet/font_sheet.h"

namespace {

using Bytes = std::vector<uint8_t>;

// The rule itself: the first entry with equal bytes, or a new one at the end.
struct ScannedDictionary {
    std::vector<Bytes> entries;
    std::vector<int32_t> indices;
    // Adds exactly one index a line, whether the line was found or is new.
    void record(const Bytes& line) {
        for (size_t k = 0; k < entries.size(); ++k) {
            if (entries[k] == line) {
                indices.push_back(static_cast<int32_t>(k));
                return;
            }
        }
        entries.push_back(line);
        indices.push_back(static_cast<int32_t>(entries.size() - 1));
    }
};

TEST(LineDictionary, SameResultAsAFirstMatchScan) {
    // Lengths 1 and 2 use the lookup table, 3 and 9 the map.
    for (size_t length : {1, 2, 3, 9}) {
        // The fixed seed makes a failing line come up again on the next run.
        std::mt19937 random(static_cast<unsigned>(length));
        // Few distinct byte values, so lines repeat often.
        std::uniform_int_distribution<int> byte(0, 3);
        FontSheet sheet;
        ScannedDictionary expected;
        for (int i = 0; i < 3000; ++i) {
            Bytes line(length);
            // Gives 0x00, 0x41, 0x82 or 0xC3, so one-byte lines have just 4 forms.
            for (uint8_t& b : line) b = static_cast<uint8_t>(byte(random) * 0x41);
            const int32_t index = sheet.recordLine(line.data(), line.size());
            expected.record(line);
            ASSERT_EQ(index, expected.indices.back()) << "length " << length << ", line " << i;
        }
        EXPECT_EQ(plain(sheet.lineIndices), expected.indices) << length;
        // Must stop here on a mismatch, since the loop below indexes both lists by the expected
        // size.
        ASSERT_EQ(sheet.lineDictionary.size(), expected.entries.size()) << length;
        for (size_t k = 0; k < expected.entries.size(); ++k)
            EXPECT_EQ(sheet.lineDictionary[k].lineBytes, expected.entries[k]);
    }
}

}  // namespace
