#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Counting the ink of packed rows (eight pixels a byte, the first in the top
// bit) a byte or a word at a time: the grid finder counts a large sheet's ink
// many times over, and pixel by pixel that dominated the inspection.

// Set bits of a byte.
unsigned bitsIn(uint8_t byte);

// Set bits among pixels [first, end) of a packed row.
uint64_t bitsInSpan(const uint8_t* row, int64_t first, int64_t end);

// Set bits in any span of one row, after one pass over it that counts the
// bits before each byte: many spans of a row cost little more than one.
class SpanCounter {
public:
    explicit SpanCounter(int32_t stride) : prefix_(static_cast<size_t>(stride) + 1, 0) {}
    // Takes a row of `stride` bytes, which must outlive the counts asked.
    void load(const uint8_t* row);
    // Set bits among pixels [first, end), first <= end.
    uint64_t count(int64_t first, int64_t end) const { return before(end) - before(first); }

private:
    uint64_t before(int64_t pixel) const;

    const uint8_t* row_ = nullptr;
    std::vector<uint64_t> prefix_;  // prefix_[i]: set bits in bytes [0, i)
};

// Ink per pixel column, summed over rows: each byte of a row adds to eight
// 8-bit counters held in one word, which are emptied into the totals before
// they could overflow and whenever the rows go to other totals.
class ColumnTally {
public:
    explicit ColumnTally(int32_t stride) : lanes_(static_cast<size_t>(stride), 0) {}
    // Adds the row's ink to `totals`, one counter per pixel column
    // (8 x stride of them).
    void add(const uint8_t* row, uint32_t* totals);
    // Hands every count still held to its totals.
    void flush();

private:
    std::vector<uint64_t> lanes_;
    uint32_t* target_ = nullptr;
    int rows_ = 0;
};

// A run of pixel columns [first, end) that all belong to one band.
struct BandSpan {
    int64_t first = 0, end = 0;
    int32_t band = 0;
};

// The runs of equal bands in `bandOfColumn`, left out where it is negative.
std::vector<BandSpan> bandSpans(const std::vector<int32_t>& bandOfColumn);
