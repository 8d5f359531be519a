#include "grid/grid_choice.h"

#include "grid/components.h"
#include "grid/sheet_signals.h"
#include "sheet/font_sheet.h"

namespace {

// The score takes a grid against the rules (or where they found none)
// only when it explains nearly all the ink by itself: between grids that
// all cut glyphs (given values that do), the rules' grid is the one the
// report explains.
// A single window explains nothing: all the ink in one cell is what the
// finder refuses as glyphs that touch.
bool explainsTheInk(const ScoredAxis& s) {
    return s.grid.inkCells >= 2 && s.score.cut < 0.02 && s.score.splitShare < 0.1 && s.score.outside < 0.1;
}

// Takes the decision's grid for one direction, where the score chose it
// clearly. A tie the rules saw in that direction is settled with it.
bool take(const ScoredAxis& chosen, bool overruled, bool rows, SheetGrid& grid) {
    AxisGrid& axis = rows ? grid.rows : grid.columns;
    if (!overruled || !explainsTheInk(chosen)) return false;
    axis = chosen.grid;
    if (grid.tie.found && grid.tie.rows == rows) grid.tie = GridTie{};
    return true;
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
    const std::vector<InkComponent> pieces = inkComponents(searched);
    std::vector<uint64_t> rowLines = rowInk(searched), columnLines = columnInk(searched);
    const int64_t across = width > 0 ? std::min<int64_t>(width, static_cast<int64_t>(columnLines.size()))
                                     : static_cast<int64_t>(columnLines.size());
    columnLines.resize(static_cast<size_t>(across));
    std::vector<AxisGrid> otherRows, otherColumns;
    if (g.tie.found) (g.tie.rows ? otherRows : otherColumns).push_back(g.tie.other);
    const auto rowCandidates =
        axisCandidates(g.rows, otherRows, rowLines, static_cast<int64_t>(rowLines.size()), rowGiven);
    const auto columnCandidates = axisCandidates(g.columns, otherColumns, columnLines, across, columnGiven);
    const ScoreAxis rowAxis = scoreAxisOf(pieces, std::move(rowLines), true);
    const ScoreAxis columnAxis = scoreAxisOf(pieces, std::move(columnLines), false);
    chosen.decision = decideGrid(scoreCandidates(rowAxis, rowCandidates), scoreCandidates(columnAxis, columnCandidates));
    chosen.scored = true;
    // From here on, overruled says the score's grid was taken.
    GridDecision& d = chosen.decision;
    const bool decided = d.rows.grid.found && d.columns.grid.found;
    d.rowsOverruled = decided && !d.rowsClose && take(d.rows, d.rowsOverruled, true, g);
    d.columnsOverruled = decided && !d.columnsClose && take(d.columns, d.columnsOverruled, false, g);
    return chosen;
}
