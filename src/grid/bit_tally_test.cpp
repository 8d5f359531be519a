#include "grid/bit_tally.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(BitTally, BitsInAByte) {
    EXPECT_EQ(bitsIn(0x00), 0u);
    EXPECT_EQ(bitsIn(0x80), 1u);
    EXPECT_EQ(bitsIn(0xA5), 4u);
    EXPECT_EQ(bitsIn(0xFF), 8u);
}

// Row pixels 0-7: x...x.x. (0x8A), 8-15: all ink, 16-23: ......xx (0x03),
// then 16 bytes of ink so that whole words are counted too.
TEST(BitTally, SpansCountOnlyTheirOwnPixels) {
    std::vector<uint8_t> row = {0x8A, 0xFF, 0x03};
    row.insert(row.end(), 16, 0xFF);
    row.push_back(0x80);
    struct Case {
        int64_t first, end;
        uint64_t bits;
    };
    const Case cases[] = {
        {0, 0, 0},      // empty
        {0, 1, 1},      // pixel 0
        {1, 4, 0},      // pixels 1-3, all paper
        {1, 5, 1},      // pixel 4 within one byte
        {4, 10, 4},     // 4 and 6, then 8 and 9 across a byte edge
        {6, 23, 10},    // 6, 8-15, 22
        {0, 24, 13},    // the first three bytes whole
        {22, 153, 131}, // 22, 23, the 128 pixels of the whole words, 152
        {150, 160, 3},  // 150, 151, 152 of the last two bytes
    };
    SpanCounter counter(static_cast<int32_t>(row.size()));
    counter.load(row.data());
    for (const Case& c : cases) {
        EXPECT_EQ(bitsInSpan(row.data(), c.first, c.end), c.bits) << c.first << "-" << c.end;
        EXPECT_EQ(counter.count(c.first, c.end), c.bits) << c.first << "-" << c.end;
    }
    // To the row's end.
    EXPECT_EQ(counter.count(0, 160), 142u);  // 3 + 8 + 2 + 128 + 1
    EXPECT_EQ(bitsInSpan(row.data(), 0, 160), 142u);
}

// Ink per column as a plain loop would count it, pixel by pixel.
std::vector<uint32_t> columnCounts(const std::vector<std::vector<uint8_t>>& rows) {
    std::vector<uint32_t> counts(rows[0].size() * 8, 0);
    for (const auto& row : rows)
        for (size_t x = 0; x < counts.size(); ++x) counts[x] += (row[x / 8] >> (7 - x % 8)) & 1;
    return counts;
}

// Two rows by hand: pixel 0 inked twice, 7 once, 9 twice, 15 once.
TEST(BitTally, ColumnTallyCountsEachPixelColumn) {
    const std::vector<uint8_t> a = {0x81, 0x40}, b = {0x80, 0x41};
    std::vector<uint32_t> totals(16, 0);
    ColumnTally tally(2);
    tally.add(a.data(), totals.data());
    tally.add(b.data(), totals.data());
    tally.flush();
    const std::vector<uint32_t> expected = {2, 0, 0, 0, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, 1};
    EXPECT_EQ(totals, expected);
}

// 600 rows, more than an 8-bit counter holds, into totals that change
// every 7 rows and back: every count must land in its own totals.
TEST(BitTally, ColumnTallyEmptiesItsCountersBeforeTheyOverflow) {
    std::vector<std::vector<uint8_t>> rows(600, std::vector<uint8_t>(3));
    uint32_t seed = 5;
    for (auto& row : rows)
        for (uint8_t& b : row) b = static_cast<uint8_t>((seed = seed * 1103515245u + 12345u) >> 24) | 0x81;
    std::vector<uint32_t> even(24, 0), odd(24, 0), all(24, 0);
    ColumnTally tally(3);
    std::vector<std::vector<uint8_t>> evenRows, oddRows;
    for (size_t y = 0; y < rows.size(); ++y) {
        const bool isOdd = (y / 7) % 2;
        tally.add(rows[y].data(), isOdd ? odd.data() : even.data());
        (isOdd ? oddRows : evenRows).push_back(rows[y]);
    }
    tally.flush();
    EXPECT_EQ(even, columnCounts(evenRows));
    EXPECT_EQ(odd, columnCounts(oddRows));
    for (const auto& row : rows) tally.add(row.data(), all.data());
    tally.flush();
    EXPECT_EQ(all, columnCounts(rows));
    EXPECT_EQ(all[0], 600u);  // the top bit is set in every byte
}

TEST(BitTally, BandSpansJoinNeighboursOfOneBand) {
    const std::vector<BandSpan> spans = bandSpans({-1, 0, 0, 1, 1, 1, -1, -1, 1, 0});
    ASSERT_EQ(spans.size(), 4u);
    const BandSpan expected[] = {{1, 3, 0}, {3, 6, 1}, {8, 9, 1}, {9, 10, 0}};
    for (size_t i = 0; i < spans.size(); ++i) {
        EXPECT_EQ(spans[i].first, expected[i].first) << i;
        EXPECT_EQ(spans[i].end, expected[i].end) << i;
        EXPECT_EQ(spans[i].band, expected[i].band) << i;
    }
}

}  // namespace
