/*
 * Counts ink bits in packed pixel rows, over a span, up to a pixel or per column, and joins
 * neighbouring columns of one band into spans. SpanCounter keeps a pointer to the loaded row, so
 * load comes before any query and the row must outlive the queries. ColumnTally collects rows in
 * 8-bit counters, and its totals are complete only after a flush.
 */
#include "grid/bit_tally.h"

#include <array>
#include <cstring>

namespace {

constexpr std::array<uint8_t, 256> kBitsIn = [] {
    std::array<uint8_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned v = b; v; v >>= 1) table[b] = static_cast<uint8_t>(table[b] + (v & 1));
    return table;
}();

// Pixel k of a byte (bit 0x80 >> k) as the low bit of lane k, lane k being
// bits 8k to 8k + 7 of the word.
constexpr std::array<uint64_t, 256> kSpread = [] {
    // 0x81 becomes a 1 in lane 0 and in lane 7, so adding these words counts eight columns at
    // once.
    std::array<uint64_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b)
        for (unsigned k = 0; k < 8; ++k)
            if (b & (0x80u >> k)) table[b] |= uint64_t{1} << (8 * k);
    return table;
}();

// Without relying on a popcount instruction, which a portable build lacks.
unsigned bitsInWord(uint64_t v) {
    // Sums bits in pairs, then in fours, then in bytes; the multiplication adds all eight byte
    // sums into the top byte, where the largest result, 64, fits.
    v = v - ((v >> 1) & 0x5555555555555555u);
    v = (v & 0x3333333333333333u) + ((v >> 2) & 0x3333333333333333u);
    v = (v + (v >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<unsigned>((v * 0x0101010101010101u) >> 56);
}

// Set bits of bytes [from, to), a word at a time.
uint64_t bitsInBytes(const uint8_t* row, int64_t from, int64_t to) {
    uint64_t n = 0;
    int64_t i = from;
    for (; i + 8 <= to; i += 8) {
        uint64_t word;
        // The copy works at any alignment, and the byte order of the word does not change its
        // count.
        std::memcpy(&word, row + i, 8);
        n += bitsInWord(word);
    }
    for (; i < to; ++i) n += kBitsIn[row[i]];
    return n;
}

}  // namespace

unsigned bitsIn(uint8_t byte) { return kBitsIn[byte]; }

uint64_t bitsInSpan(const uint8_t* row, int64_t first, int64_t end) {
    if (first >= end) return 0;
    // `end` is exclusive. For pixels 3 to 12 (end 13) a is 0 and b is 1, head is 0x1F and tail is
    // 0xF8: 5 + 5 pixels.
    const int64_t a = first >> 3, b = (end - 1) >> 3;
    const uint8_t head = static_cast<uint8_t>(0xFFu >> (first & 7));
    const uint8_t tail = static_cast<uint8_t>(0xFFu << (7 - ((end - 1) & 7)));
    // Within one byte both masks apply together; otherwise its pixels would count twice.
    if (a == b) return kBitsIn[row[a] & head & tail];
    return kBitsIn[row[a] & head] + bitsInBytes(row, a + 1, b) + kBitsIn[row[b] & tail];
}

// prefix_[i] is the ink before byte i. The last entry holds the row's total, so prefix_ has one
// entry more than the bytes read.
void SpanCounter::load(const uint8_t* row) {
    row_ = row;
    uint64_t sum = 0;
    for (size_t i = 0; i + 1 < prefix_.size(); ++i) {
        prefix_[i] = sum;
        sum += kBitsIn[row[i]];
    }
    prefix_.back() = sum;
}

uint64_t SpanCounter::before(int64_t pixel) const {
    const size_t byte = static_cast<size_t>(pixel >> 3);
    const unsigned within = static_cast<unsigned>(pixel & 7);
    // Pixel 11 adds the top 3 bits of byte 1, mask 0xE0. On a byte boundary the row is not read,
    // so asking for the row's end touches no byte past it.
    return within == 0 ? prefix_[byte] : prefix_[byte] + kBitsIn[row_[byte] & static_cast<uint8_t>(0xFF00u >> within)];
}

void ColumnTally::add(const uint8_t* row, uint32_t* totals) {
    // 255 rows fill an 8-bit counter.
    if (target_ != totals || rows_ == 255) flush();
    target_ = totals;
    ++rows_;
    for (size_t i = 0; i < lanes_.size(); ++i) lanes_[i] += kSpread[row[i]];
}

// A second call in a row changes nothing, since rows_ is 0 by then.
void ColumnTally::flush() {
    if (rows_ > 0) {
        for (size_t i = 0; i < lanes_.size(); ++i) {
            const uint64_t lanes = lanes_[i];
            if (lanes == 0) continue;
            // One inked column makes all eight counters of its byte get written, so totals needs
            // room for whole bytes.
            uint32_t* out = target_ + i * 8;
            for (unsigned k = 0; k < 8; ++k) out[k] += static_cast<uint32_t>((lanes >> (8 * k)) & 0xFF);
            lanes_[i] = 0;
        }
    }
    rows_ = 0;
    target_ = nullptr;
}

// Columns with a negative band belong to no span. {0, 0, -1, 0, 1} gives [0, 2) and [3, 4) for
// band 0 and [4, 5) for band 1.
std::vector<BandSpan> bandSpans(const std::vector<int32_t>& bandOfColumn) {
    std::vector<BandSpan> spans;
    for (size_t x = 0; x < bandOfColumn.size(); ++x) {
        const int32_t band = bandOfColumn[x];
        if (band < 0) continue;
        const int64_t at = static_cast<int64_t>(x);
        // Comparing `end` keeps two runs of the same band apart when skipped columns lie between
        // them.
        if (!spans.empty() && spans.back().band == band && spans.back().end == at)
            ++spans.back().end;
        else
            spans.push_back({at, at + 1, band});
    }
    return spans;
}
