#pragma once

// Option values for the fuzz targets: mostly from a table of values at the
// edges, sometimes raw, taken from the front of the input.
#include <fuzzer/FuzzedDataProvider.h>

#include <climits>
#include <cstdint>

#include "sheet/conversion_options.h"

struct OptionChoices {
    uint8_t selector[12];
    int32_t raw[12];
};

inline OptionChoices consumeOptionChoices(FuzzedDataProvider& in) {
    OptionChoices c{};
    for (int i = 0; i < 12; ++i) {
        c.selector[i] = in.ConsumeIntegral<uint8_t>();
        c.raw[i] = c.selector[i] >= 128 ? in.ConsumeIntegral<int32_t>() : 0;
    }
    return c;
}

inline int32_t resolveOption(uint8_t selector, int32_t raw, int32_t sheetWidth) {
    static const int32_t table[] = {0, 1, -1, 2, 7, 8, 9, 255, INT32_MIN, INT32_MAX, 3, 16};
    constexpr uint8_t n = sizeof table / sizeof table[0];
    if (selector < n) return table[selector];
    if (selector == n) return sheetWidth;
    if (selector == n + 1) return sheetWidth + 1;
    if (selector < 128) return selector - 64;  // small values, both signs
    return raw;
}

inline ConversionOptions resolveOptions(const OptionChoices& c, int32_t sheetWidth) {
    int32_t v[12];
    for (int i = 0; i < 12; ++i) v[i] = resolveOption(c.selector[i], c.raw[i], sheetWidth);
    return ConversionOptions{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10], v[11]};
}
