#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "grid/grid_finder.h"

// What the sheet finder's tests draw and check.

// Eight 3 x 3 glyphs without a blank column or row inside.
inline const char* const kSolidGlyphs[] = {"xxx/x.x/xxx", "x.x/xxx/x.x", ".x./xxx/.x.", "xx./.xx/..x",
                                           "xxx/.x./.x.", "x../xxx/..x", ".xx/xx./x..", "xxx/xx./x.."};

struct ExpectedAxis {
    int64_t start, size, pitch, count;
};

inline void expectAxis(const AxisGrid& grid, const ExpectedAxis& e, const char* what) {
    EXPECT_TRUE(grid.found) << what;
    EXPECT_EQ(grid.start, e.start) << what;
    EXPECT_EQ(grid.size, e.size) << what;
    EXPECT_EQ(grid.pitch, e.pitch) << what;
    EXPECT_EQ(grid.count, e.count) << what;
}
