#include "grid/sheet_rules.h"

#include "grid/line_ink.h"

namespace {

// Given values decide: a glyph's full edge line is no rule when the given
// pitch differs or the given glyph would cover it.
bool fitsGiven(const RuleLines& rules, const AxisGiven& given) {
    return (given.pitch <= 0 || given.pitch == rules.pitch) &&
           (given.size <= 0 || given.size <= rules.pitch - rules.width);
}

// Only a single line of cells, with lines between them and none around,
// has rules one way: then three or more, each running the whole length of
// the ink, which is one unbroken band across them.
bool betweenOnly(const RuleLines& rules, const std::vector<uint64_t>& ink, const std::vector<uint64_t>& across) {
    if (!rules.found || rules.count < 3) return false;
    const int64_t length = spanOf(across);
    for (int64_t i = firstInkOf(across); i <= lastInkOf(across); ++i)
        if (across[static_cast<size_t>(i)] == 0) return false;
    for (int64_t k = 0; k < rules.count; ++k)
        for (int64_t i = rules.first + k * rules.pitch; i < rules.first + k * rules.pitch + rules.width; ++i)
            if (ink[static_cast<size_t>(i)] != static_cast<uint64_t>(length)) return false;
    return true;
}

// A row of glyphs under 16 lines tall is searched for rules again, as
// short as 6 lines: they must then cross both ways, or lie between the
// cells only as above.
RuleLines again(const RuleLines& found, const std::vector<uint64_t>& ink, const std::vector<uint64_t>& across,
                const AxisGiven& given) {
    if (found.found) return found;
    const RuleLines rules = findRuleLines(ink, spanOf(across), 6);
    return fitsGiven(rules, given) ? rules : RuleLines{};
}

}  // namespace

SheetRules findSheetRules(const std::vector<uint64_t>& rowInk, const std::vector<uint64_t>& columnInk,
                          const AxisGiven& rowGiven, const AxisGiven& columnGiven) {
    SheetRules result;
    result.rows = findRuleLines(rowInk, spanOf(columnInk));
    result.columns = findRuleLines(columnInk, spanOf(rowInk));
    if (!fitsGiven(result.rows, rowGiven)) result.rows = RuleLines{};
    if (!fitsGiven(result.columns, columnGiven)) result.columns = RuleLines{};
    // Grid lines cross both ways; nearly full lines one way only are glyphs
    // (underlined letters, a row of box-drawing bars).
    if (result.rows.found && result.columns.found) return result;
    const RuleLines shortRows = again(result.rows, rowInk, columnInk, rowGiven);
    const RuleLines shortColumns = again(result.columns, columnInk, rowInk, columnGiven);
    const bool both = shortRows.found && shortColumns.found;
    const bool keepColumns = both || (!shortRows.found && betweenOnly(shortColumns, columnInk, rowInk));
    const bool keepRows = both || (!shortColumns.found && betweenOnly(shortRows, rowInk, columnInk));
    result.columns = keepColumns ? shortColumns : RuleLines{};
    result.rows = keepRows ? shortRows : RuleLines{};
    return result;
}
