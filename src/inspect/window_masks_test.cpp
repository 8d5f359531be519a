#include "inspect/window_masks.h"

#include <gtest/gtest.h>

#include <vector>

#include "inspect/window_plan.h"

namespace {

// 16 columns: window 0 holds columns 1-3, window 1 columns 9-11. Row 0
// writes no window, row 1 only the first, row 2 both; a rule column at 5
// and a rule row at 3.
WindowPlan smallPlan() {
    WindowPlan plan;
    plan.windowOfColumn.assign(16, -1);
    for (size_t x : {1, 2, 3}) plan.windowOfColumn[x] = 0;
    for (size_t x : {9, 10, 11}) plan.windowOfColumn[x] = 1;
    plan.writtenInRow = {0, 1, 2, 2};
    plan.ruleColumns = {true, 5, 1, 10, 1};
    plan.ruleRows = {true, 3, 1, 10, 1};
    return plan;
}

TEST(WindowMasks, WrittenPixelsFollowTheWindowsEachRowWrites) {
    const WindowPlan plan = smallPlan();
    WindowMasks masks(plan);
    ASSERT_EQ(masks.bytes(), 2u);
    const uint8_t* none = masks.written(0);
    EXPECT_EQ(none[0], 0x00);
    EXPECT_EQ(none[1], 0x00);
    const uint8_t* first = masks.written(1);
    EXPECT_EQ(first[0], 0x70);  // .xxx....
    EXPECT_EQ(first[1], 0x00);
    const uint8_t* both = masks.written(2);
    EXPECT_EQ(both[0], 0x70);
    EXPECT_EQ(both[1], 0x70);  // 9-11: .xxx....
    // Asked again, the first mask is the same.
    EXPECT_EQ(masks.written(1)[1], 0x00);
}

TEST(WindowMasks, RulesAreTheRuleColumnsOrAWholeRuleRow) {
    const WindowPlan plan = smallPlan();
    const WindowMasks masks(plan);
    EXPECT_EQ(masks.rules(0)[0], 0x04);  // .....x..
    EXPECT_EQ(masks.rules(0)[1], 0x00);
    EXPECT_EQ(masks.rules(3)[0], 0xFF);
    EXPECT_EQ(masks.rules(3)[1], 0xFF);
}

TEST(WindowMasks, ForEachBitGivesThePixelsOfAByte) {
    std::vector<int64_t> xs;
    forEachBit(0xA1, 2, [&](int64_t x) { xs.push_back(x); });
    EXPECT_EQ(xs, (std::vector<int64_t>{16, 18, 23}));
}

}  // namespace
