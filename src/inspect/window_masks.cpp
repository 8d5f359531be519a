/*
 * Builds the rule masks once, up front, and each written-window mask on first request; rows with
 * equal window counts then share it.
 */
#include "inspect/window_masks.h"

#include "inspect/window_plan.h"

namespace {

void setBit(std::vector<uint8_t>& mask, size_t x) { mask[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8)); }

}  // namespace

// Keeps a reference to the plan, which must outlive this object.
WindowMasks::WindowMasks(const WindowPlan& plan)
    : plan_(plan), ruleColumns_((plan.windowOfColumn.size() + 7) / 8, 0), allRule_(ruleColumns_.size(), 0xFF) {
    for (size_t x = 0; x < plan.windowOfColumn.size(); ++x)
        if (plan.ruleColumns.isRule(static_cast<int64_t>(x))) setBit(ruleColumns_, x);
}

const uint8_t* WindowMasks::rules(int64_t y) const {
    return plan_.ruleRows.isRule(y) ? allRule_.data() : ruleColumns_.data();
}

const uint8_t* WindowMasks::written(int64_t y) {
    const uint64_t windows = plan_.writtenInRow[static_cast<size_t>(y)];
    // Map nodes never move, so pointers returned for other counts stay valid.
    auto [it, added] = written_.try_emplace(windows);
    std::vector<uint8_t>& mask = it->second;
    if (added) {
        mask.assign(ruleColumns_.size(), 0);
        for (size_t x = 0; x < plan_.windowOfColumn.size(); ++x) {
            const int64_t w = plan_.windowOfColumn[x];
            // With 3 windows written, columns of windows 0 to 2 are set; negative indices stay
            // clear.
            if (w >= 0 && static_cast<uint64_t>(w) < windows) setBit(mask, x);
        }
    }
    return mask.data();
}
