#include "grid/grid_choice.h"

#include <algorithm>

#include "grid/components.h"
#include "grid/grid_phase.h"
#include "grid/grid_labels.h"
#include "grid/sheet_signals.h"
#include "sheet/font_sheet.h"

namespace {

// The rules' grid one way stands unless the score shows a fault in it:
// glyphs cut, or windows that fall in two or hold a nearly blank line.
// Titles and labels the rules left out cost more in the score than taken
// in as glyphs, so ink left out and placement alone overrule nothing.
constexpr double kFaultCost = 0.25;

// What the rules say of one direction: found or not, and if found,
// whether the score sees a fault in their grid.
struct RulesVerdict {
    bool found = false, faulty = true;
    int64_t count = 0;
};

RulesVerdict rulesVerdict(const std::vector<ScoredAxis>& scored) {
    for (const ScoredAxis& s : scored)
        if (s.fromRules)
            return {true,
                    s.score.cutCost() + kSplitWeight * s.score.split + kInnerGapWeight * s.score.innerGap >= kFaultCost,
                    s.grid.count};
    return {};
}

// Whether the score's grid is taken, one way or both, as a whole: a grid
// it chose jointly is never half taken, beside a rules' grid it did not
// choose. Where the rules found one direction only, the score finds the
// other beside a single line of cells (a strip of glyphs that touch);
// beside more, the direction the rules found may hold a title taken for
// glyphs, which is what kept them from the other.
bool takesScore(const GridDecision& d, const RulesVerdict& rows, const RulesVerdict& columns) {
    if (!d.rows.grid.found || !d.columns.grid.found || (!d.rowsOverruled && !d.columnsOverruled)) return false;
    const auto fine = [](bool overruled, bool close, const ScoredAxis& chosen, const RulesVerdict& rules,
                         bool otherOverruled, const RulesVerdict& other) {
        if (!overruled) return true;
        if (close || !rules.faulty || !explainsTheInk(chosen)) return false;
        return rules.found || !other.found || otherOverruled || other.count == 1;
    };
    return fine(d.rowsOverruled, d.rowsClose, d.rows, rows, d.columnsOverruled, columns) &&
           fine(d.columnsOverruled, d.columnsClose, d.columns, columns, d.rowsOverruled, rows);
}

// Labels at the grid's own pitch above the columns and beside the rows
// are left out as labels, unless values were given.
void leaveOutLabels(const FontSheet& sheet, const AxisGiven& rowGiven, const AxisGiven& columnGiven, SheetGrid& g) {
    const auto free = [](const AxisGiven& given) {
        return given.size <= 0 && given.pitch <= 0 && given.count <= 0 && !given.startGiven;
    };
    if (!free(rowGiven) || !free(columnGiven) || !labelLines(sheet, g.rows, g.columns)) return;
    for (AxisGrid* axis : {&g.rows, &g.columns}) {
        axis->start += axis->pitch;
        --axis->count;
        axis->inkCells = std::max<int64_t>(axis->inkCells - 1, 0);
    }
}

}  // namespace

ChosenGrid chooseSheetGrid(const FontSheet& sheet, const AxisGiven& rowGiven, const AxisGiven& columnGiven,
                           int64_t width) {
    ChosenGrid chosen;
    chosen.grid = findSheetGrid(sheet, rowGiven, columnGiven, width);
    SheetGrid& g = chosen.grid;
    if (rowGiven.complete() && columnGiven.complete()) return chosen;
    FontSheet cleaned;
    const FontSheet& searched = withoutRules(sheet, g.ruleRows, g.ruleColumns, cleaned);
    chosen.pieces = inkComponents(searched);
    const std::vector<InkComponent>& pieces = chosen.pieces;
    std::vector<uint64_t> rowLines = rowInk(searched), columnLines = columnInk(searched);
    const int64_t across = width > 0 ? std::min<int64_t>(width, static_cast<int64_t>(columnLines.size()))
                                     : static_cast<int64_t>(columnLines.size());
    columnLines.resize(static_cast<size_t>(across));
    const ScoreAxis rowAxis = scoreAxisOf(pieces, std::move(rowLines), true);
    const ScoreAxis columnAxis = scoreAxisOf(pieces, std::move(columnLines), false);
    g.rows = settleHiddenPhase(rowAxis, g.rows, rowGiven);
    g.columns = settleHiddenPhase(columnAxis, g.columns, columnGiven);
    std::vector<AxisGrid> otherRows, otherColumns;
    if (g.tie.found) (g.tie.rows ? otherRows : otherColumns).push_back(g.tie.other);
    const auto rowCandidates = axisCandidates(g.rows, otherRows, rowAxis.ink,
                                              static_cast<int64_t>(rowAxis.ink.size()), rowGiven);
    const auto columnCandidates = axisCandidates(g.columns, otherColumns, columnAxis.ink, across, columnGiven);
    const std::vector<ScoredAxis> rowScores = scoreCandidates(rowAxis, rowCandidates);
    const std::vector<ScoredAxis> columnScores = scoreCandidates(columnAxis, columnCandidates);
    chosen.decision = decideGrid(rowScores, columnScores);
    // From here on, overruled says the score's grid was taken.
    GridDecision& d = chosen.decision;
    if (!takesScore(d, rulesVerdict(rowScores), rulesVerdict(columnScores))) {
        d.rowsOverruled = d.columnsOverruled = false;
    } else {
        for (const bool rows : {true, false}) {
            if (!(rows ? d.rowsOverruled : d.columnsOverruled)) continue;
            (rows ? g.rows : g.columns) = (rows ? d.rows : d.columns).grid;
            if (g.tie.found && g.tie.rows == rows) g.tie = GridTie{};
        }
    }
    leaveOutLabels(searched, rowGiven, columnGiven, g);
    return chosen;
}
