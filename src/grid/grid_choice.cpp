#include "grid/grid_choice.h"

#include <algorithm>

#include "grid/components.h"
#include "grid/grid_check.h"
#include "grid/grid_close.h"
#include "grid/grid_edges.h"
#include "grid/grid_phase.h"
#include "grid/grid_labels.h"
#include "grid/sheet_signals.h"
#include "sheet/font_sheet.h"

namespace {

// A chart's labels confirm its pitch: its glyphs may touch, and fall in
// parts (accents above letters), as far as the score allows for.
bool explainsTheChart(const ScoredAxis& s) {
    return s.grid.inkCells >= 2 && s.score.cut < kTouchingShare && s.score.split <= 0 && s.score.outside < 0.1;
}

// A strip of glyphs: a single row of windows that holds every piece whole,
// in one part, beside columns that explain the ink in cells about as wide
// as the row is tall. All the ink in one window explains nothing by
// itself, but a row of glyph cells does. A row twice as tall as the cells
// are wide, or more, may as well be two rows of glyphs that touch: the
// user says which.
bool isStrip(const ScoredAxis& rows, const ScoredAxis& columns) {
    const AxisGrid &row = rows.grid, &cells = columns.grid;
    return row.count == 1 && row.inkCells == 1 && rows.score.cut <= 0 && rows.score.splitWindows == 0 &&
           rows.score.outside < 0.1 && explainsTheInk(columns) && 4 * row.size >= 3 * cells.pitch &&
           row.size < 2 * cells.pitch;
}

// What the rules say of one direction: found or not, and if found,
// whether the score sees a fault in their grid.
struct RulesVerdict {
    bool found = false, faulty = true;
    int64_t count = 0;
    const ScoredAxis* axis = nullptr;
};

RulesVerdict rulesVerdict(const std::vector<ScoredAxis>& scored) {
    for (const ScoredAxis& s : scored)
        if (s.fromRules)
            return {true, rulesAtFault(s.score), s.grid.count, &s};
    return {};
}

// The share of the pieces' weight a grid may cut beside rows of glyphs
// that may hold a title (see below).
constexpr double kTitleCut = 0.05;

// Whether the score's grid is taken, one way or both, as a whole: a grid
// it chose jointly is never half taken, beside a rules' grid it did not
// choose. Where the rules found one direction only, the score finds the
// other beside a single line of cells (a strip of glyphs that touch);
// beside more, the direction the rules found may hold a title taken for
// glyphs, which is what kept them from the other, unless the score's grid
// cuts next to no piece: a title's letters, set at a pitch of their own,
// cross the cells' edges. A chart whose first
// row and column of cells are labels (`labelled`) holds no such title:
// its labels and the glyph lines the rules left out with them (as a
// block set apart) are what kept the rules from the grid, and its glyphs
// may touch as the score allows for. A strip's single row, whose glyphs
// leave no line blank above or below them, is taken beside any columns.
// `evenClose`: whether it would be taken if it won clearly where it is close.
bool takesScore(const GridDecision& d, const RulesVerdict& rows, const RulesVerdict& columns, bool labelled,
                bool evenClose = false) {
    if (!d.rows.grid.found || !d.columns.grid.found || (!d.rowsOverruled && !d.columnsOverruled)) return false;
    // Cells the self-check refuses are no grid to take.
    if (cellsFarWiderThanTall(d.rows.grid, d.columns.grid)) return false;
    const bool strip = isStrip(d.rows, d.columns);
    const auto fine = [labelled, evenClose](bool overruled, bool close, const ScoredAxis& chosen,
                                            const RulesVerdict& rules, bool otherOverruled, const RulesVerdict& other,
                                            bool strip) {
        if (!overruled) return true;
        const bool outdone = rules.axis != nullptr && dominates(chosen, *rules.axis);
        if ((close && !evenClose) || !(rules.faulty || outdone || labelled) ||
            !(strip || (labelled ? explainsTheChart(chosen) : explainsTheInk(chosen))))
            return false;
        return rules.found || !other.found || otherOverruled || other.count == 1 || labelled || strip ||
               chosen.score.cut < kTitleCut;
    };
    return fine(d.rowsOverruled, d.rowsClose, d.rows, rows, d.columnsOverruled, columns, strip) &&
           fine(d.columnsOverruled, d.columnsClose, d.columns, columns, d.rowsOverruled, rows, false);
}

// Labels at the grid's own pitch above the columns and beside the rows
// are left out as labels, with any title rows above them, unless a count
// or an offset was given, which say where the glyphs are; so are the cells
// past the last label. A glyph size or pitch given leaves them labels: the
// cells they head are the same.
void leaveOutLabels(const FontSheet& sheet, const AxisGiven& rowGiven, const AxisGiven& columnGiven, SheetGrid& g) {
    const auto free = [](const AxisGiven& given) { return given.count <= 0 && !given.startGiven; };
    if (!free(rowGiven) || !free(columnGiven)) return;
    const ChartLabels labels = chartLabels(sheet, g.rows, g.columns);
    if (!labels.found) return;
    const auto leaveOut = [](AxisGrid& axis, int64_t before, int64_t named) {
        axis.start += before * axis.pitch;
        axis.count = named;
        axis.inkCells = std::min(std::max<int64_t>(axis.inkCells - before, 0), named);
    };
    leaveOut(g.rows, labels.titleRows + 1, labels.rows);
    leaveOut(g.columns, 1, labels.columns);
}

// The ink of each line of one direction in the windows the rules found
// the other way, a band each (a title or labels beside them left out, or
// told apart); no bands, for the ink of the whole sheet as one, where they
// found none.
BandProfile inkWithin(const FontSheet& sheet, const AxisGrid& other, bool rows, int64_t lines) {
    if (!other.found || other.pitch <= 0 || other.size <= 0) return {};
    const int64_t across = rows ? int64_t{sheet.rowStride} * 8 : sheet.height;
    std::vector<int32_t> band(static_cast<size_t>(across), -1);
    // Numbered from the first window over the sheet: a given start far
    // before it makes no bands of nothing.
    int32_t bands = 0;
    int64_t last = -1;
    for (int64_t i = 0; i < across; ++i) {
        const int64_t k = firstWindowOf(i, other.start, other.size, other.pitch, other.count);
        if (k < 0) continue;
        if (k != last) ++bands, last = k;
        band[static_cast<size_t>(i)] = bands - 1;
    }
    BandProfile profile = rows ? rowInkByBand(sheet, band, bands) : columnInkByBand(sheet, band, bands);
    if (profile.lines > lines) {
        BandProfile cut{lines, profile.bands, {}};
        for (int64_t b = 0; b < profile.bands; ++b)
            for (int64_t i = 0; i < lines; ++i) cut.ink.push_back(profile.at(b, i));
        return cut;
    }
    return profile;
}

// One direction's candidates scored, with the grids at the pitches its ink
// repeats at within the cheapest of the other direction's `others`: where
// the rules found no grid that way, a title across whole cells hides the
// pitch in the sheet's ink as one, but not within the cells.
std::vector<ScoredAxis> scoredWithin(const FontSheet& searched, const ScoreAxis& axis,
                                     const std::vector<AxisCandidate>& list, const AxisGiven& given,
                                     const std::vector<ScoredAxis>& others, int64_t lines) {
    const ScoredAxis* best = nullptr;
    for (const ScoredAxis& s : others)
        if (best == nullptr || s.cost < best->cost) best = &s;
    if (best == nullptr) return scoreCandidates(axis, list);
    return scoreCandidates(axis, withRepetition(list, axis.ink, given, inkWithin(searched, best->grid, axis.rows, lines)));
}

// The pieces and the lines' ink each way, as the score reads them: the
// columns as far as the `width` the converter reads (all, where 0).
struct ScoreAxes {
    ScoreAxis rows, columns;
};

ScoreAxes scoreAxes(const FontSheet& searched, const std::vector<InkComponent>& pieces, int64_t width) {
    std::vector<uint64_t> rowLines = rowInk(searched), columnLines = columnInk(searched);
    const int64_t across = width > 0 ? std::min<int64_t>(width, static_cast<int64_t>(columnLines.size()))
                                     : static_cast<int64_t>(columnLines.size());
    columnLines.resize(static_cast<size_t>(across));
    ScoreAxes axes{scoreAxisOf(pieces, std::move(rowLines), true), scoreAxisOf(pieces, std::move(columnLines), false)};
    // Glyphs that touch across one way's cell edges are told from glyphs
    // cut only where the cells touch the other way too.
    if (touchesThrough(axes.columns.ink)) axes.rows.bridges = rowBridges(searched);
    if (touchesThrough(axes.rows.ink)) {
        axes.columns.bridges = columnBridges(searched);
        axes.columns.bridges.resize(static_cast<size_t>(across));
    }
    return axes;
}

// The candidates of each direction scored, and the grid they decide.
struct Scored {
    std::vector<ScoredAxis> rows, columns;
    GridDecision decision;
};

// The same for the first `rows` and `columns` of them only.
Scored firstOf(const Scored& all, size_t rows, size_t columns) {
    Scored s;
    s.rows.assign(all.rows.begin(), all.rows.begin() + static_cast<long>(std::min(rows, all.rows.size())));
    s.columns.assign(all.columns.begin(),
                     all.columns.begin() + static_cast<long>(std::min(columns, all.columns.size())));
    s.decision = decideGrid(s.rows, s.columns);
    return s;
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
    const ScoreAxes axes = scoreAxes(searched, chosen.pieces, width);
    const ScoreAxis &rowAxis = axes.rows, &columnAxis = axes.columns;
    const int64_t down = static_cast<int64_t>(rowAxis.ink.size()), across = static_cast<int64_t>(columnAxis.ink.size());
    g.rows = settleHiddenPhase(rowAxis, g.rows, rowGiven);
    g.columns = settleHiddenPhase(columnAxis, g.columns, columnGiven);
    std::vector<AxisGrid> otherRows, otherColumns;
    if (g.tie.found) (g.tie.rows ? otherRows : otherColumns).push_back(g.tie.other);
    const auto rowCandidates = axisCandidates(g.rows, otherRows, rowAxis.ink, down, rowGiven);
    const auto columnCandidates = axisCandidates(g.columns, otherColumns, columnAxis.ink, across, columnGiven);
    // The pitches the ink repeats at find the grid of a chart whose labels
    // hide the lines between its cells; elsewhere they give the rules'
    // other candidates rivals the score cannot always tell from them.
    const auto rowsRepeating =
        withRepetition(rowCandidates, rowAxis.ink, rowGiven, inkWithin(searched, g.columns, true, down));
    const auto columnsRepeating =
        withRepetition(columnCandidates, columnAxis.ink, columnGiven, inkWithin(searched, g.rows, false, across));
    Scored s;
    s.rows = scoreCandidates(rowAxis, rowsRepeating);
    s.columns = scoreCandidates(columnAxis, columnsRepeating);
    if (!g.columns.found) s.rows = scoredWithin(searched, rowAxis, rowsRepeating, rowGiven, s.columns, down);
    if (!g.rows.found) s.columns = scoredWithin(searched, columnAxis, columnsRepeating, columnGiven, s.rows, across);
    s.decision = decideGrid(s.rows, s.columns);
    // The rules' own candidates come first in each list.
    const bool labelled = chartLabels(searched, s.decision.rows.grid, s.decision.columns.grid).found;
    if (!labelled) s = firstOf(s, rowCandidates.size(), columnCandidates.size());
    else {
        labelsDecide(searched, s.decision);
        labelsLeaveOutTitle(searched, rowAxis, s.decision);
    }
    piecesDecidePhase(s.decision, rowAxis, columnAxis);
    chosen.decision = s.decision;
    if (scoreSettlesTie(g.tie, s.decision, g.tie.rows ? s.rows : s.columns)) g.tie = GridTie{};
    // From here on, overruled says the score's grid was taken.
    GridDecision& d = chosen.decision;
    const RulesVerdict rowRules = rulesVerdict(s.rows), columnRules = rulesVerdict(s.columns);
    if (outgrownRulesStand(d, down, across)) {
        askWhereClose(d, g);
        return chosen;
    }
    if (!takesScore(d, rowRules, columnRules, labelled)) {
        // Close to another grid, where the rules' grid leaves glyphs out:
        // the user decides, as neither grid is safe to write.
        if ((rulesLeaveGlyphsOut(s.rows) || rulesLeaveGlyphsOut(s.columns)) &&
            takesScore(d, rowRules, columnRules, labelled, true)) {
            askWhereClose(d, g);
            return chosen;
        }
        d.rowsOverruled = d.columnsOverruled = false;
    } else {
        for (const bool rows : {true, false}) {
            if (!(rows ? d.rowsOverruled : d.columnsOverruled)) continue;
            (rows ? g.rows : g.columns) = (rows ? d.rows : d.columns).grid;
            if (g.tie.found && g.tie.rows == rows) g.tie = GridTie{};
        }
        // The score's candidates leave blank cells at the ends out, as
        // margin: where the grid fills the sheet both ways they are cells.
        if (width > 0) fillBlankEdges(g.rows, g.columns, g.tie, sheet.height, width, rowGiven, columnGiven);
    }
    g.rows = settleCutPhase(rowAxis, g.rows, rowGiven);
    g.columns = settleCutPhase(columnAxis, g.columns, columnGiven);
    leaveOutLabels(searched, rowGiven, columnGiven, g);
    return chosen;
}
