#include "grid/sheet_signals.h"

#include <gtest/gtest.h>

#include "sheet_art.h"

namespace {

// Pairs of touching ink pixels, counted by hand: between rows 0 and 1 the
// columns 0 and 3, between rows 1 and 2 column 3; within the rows, (0, 1)
// in row 0, (1, 2) and (2, 3) in row 2, and in row 3 the pair (7, 8) that
// straddles two bytes.
TEST(SheetSignals, BridgesCountTouchingInkPixelsAcrossEachEdge) {
    const FontSheet sheet = sheetFromArt({"xx.x", "x..x", ".xxx", ".......xx"}, 32);
    EXPECT_EQ(rowBridges(sheet), (std::vector<uint64_t>{0, 2, 1, 0}));
    std::vector<uint64_t> columns(32, 0);
    columns[1] = 1, columns[2] = 1, columns[3] = 1, columns[8] = 1;
    EXPECT_EQ(columnBridges(sheet), columns);
}

}  // namespace
