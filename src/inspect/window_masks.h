#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <vector>

struct WindowPlan;

// A plan's windows and rule lines as bit masks over one sheet row, packed as
// the sheet's rows are (the first pixel in a byte's top bit), so that ink is
// sorted into written, lost and rule pixels a byte at a time: pixel by pixel
// that took most of the inspection of a large sheet.
class WindowMasks {
public:
    explicit WindowMasks(const WindowPlan& plan);
    // The pixels of sheet row y (from the top) on a rule line.
    const uint8_t* rules(int64_t y) const;
    // The pixels of sheet row y that a written window holds.
    const uint8_t* written(int64_t y);
    // Bytes in a mask.
    size_t bytes() const { return ruleColumns_.size(); }

private:
    const WindowPlan& plan_;
    std::vector<uint8_t> ruleColumns_, allRule_;
    // By the number of windows written in a row: few numbers recur.
    std::map<uint64_t, std::vector<uint8_t>> written_;
};

// Calls f(x) for every set bit of `bits` (byte i holding pixels 8i to 8i + 7).
template <typename F>
void forEachBit(uint8_t bits, int64_t i, F f) {
    for (int bit = 0; bits; ++bit, bits = static_cast<uint8_t>(bits << 1))
        if (bits & 0x80) f(i * 8 + bit);
}
