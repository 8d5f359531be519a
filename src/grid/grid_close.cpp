/*
 * Settles what the score left close between two grids, in place on the decision and the sheet's
 * grid. Labels rule out runners-up first, then title rows leave the chosen rows, and the ink
 * pieces choose between grids of one pitch. A direction still close after that becomes a question
 * for the user. The close flags carry this state from step to step, so the order of calls matters.
 */
#include "grid/grid_close.h"

#include <algorithm>
#include <string>

#include "grid/grid_candidates.h"
#include "grid/grid_labels.h"
#include "grid/grid_phase.h"

// Each runner-up is tried beside the chosen grid of the other direction; one under which no labels
// are found is no rival.
void labelsDecide(const FontSheet& sheet, GridDecision& d) {
    if (d.rowsClose && !chartLabels(sheet, d.rowsRunnerUp.axis.grid, d.columns.grid).found) d.rowsClose = false;
    if (d.columnsClose && !chartLabels(sheet, d.rows.grid, d.columnsRunnerUp.axis.grid).found)
        d.columnsClose = false;
}

void labelsLeaveOutTitle(const FontSheet& sheet, const ScoreAxis& rowAxis, GridDecision& d) {
    const ChartLabels labels = chartLabels(sheet, d.rows.grid, d.columns.grid);
    if (!labels.found || labels.titleRows <= 0) return;
    AxisGrid rows = d.rows.grid;
    // With start 0, pitch 8, five rows and two title rows, the rows now start at 16 and number
    // three.
    rows.start += labels.titleRows * rows.pitch;
    rows.count -= labels.titleRows;
    // Ink count, score and cost are taken anew, as the old ones still counted the title rows.
    rows.inkCells = inkedWindows(rows, rowAxis.ink);
    d.rows.grid = rows;
    d.rows.score = scoreAxisGrid(rowAxis, rows);
    d.rows.cost = d.rows.score.total();
}

void piecesDecidePhase(GridDecision& d, const ScoreAxis& rowAxis, const ScoreAxis& columnAxis) {
    for (const bool rows : {true, false}) {
        bool& close = rows ? d.rowsClose : d.columnsClose;
        ScoredAxis& best = rows ? d.rows : d.columns;
        const ScoredAxis& other = (rows ? d.rowsRunnerUp : d.columnsRunnerUp).axis;
        // Grids of different pitches stay close here.
        if (!close || other.grid.pitch != best.grid.pitch) continue;
        // Pieces the larger windows could hold: narrower windows that cut
        // a glyph as wide as the larger ones cut it.
        const ScoreAxis& axis = rows ? rowAxis : columnAxis;
        const int64_t longest = std::max(best.grid.size, other.grid.size);
        const int64_t bestCut = piecesCutWithin(axis, best.grid, longest);
        const int64_t otherCut = piecesCutWithin(axis, other.grid, longest);
        // The runner-up must also explain the sheet no worse to take over; the best grid needs
        // only the fewer cuts to stay. If neither cuts clearly fewer, the direction stays close.
        if (cutsClearlyFewer(otherCut, bestCut) && explainsNoWorse(other.score, best.score)) {
            best = other;
            close = false;
        } else if (cutsClearlyFewer(bestCut, otherCut)) {
            close = false;
        }
    }
}

bool scoreSettlesTie(const GridTie& tie, const GridDecision& d, const std::vector<ScoredAxis>& scored) {
    if (!tie.found || (tie.rows ? d.rowsOverruled : d.columnsOverruled)) return false;
    const ScoredAxis& kept = tie.rows ? d.rows : d.columns;
    // The other pitch at its best, wherever its windows begin.
    bool scoredOther = false;
    double other = 0;
    for (const ScoredAxis& s : scored)
        if (s.grid.pitch == tie.other.pitch && s.grid.size == tie.other.size && (!scoredOther || s.cost < other))
            scoredOther = true, other = s.cost;
    // The tie stands if the other pitch was never scored at that size, or costs more by no more
    // than the margin.
    return scoredOther && other - kept.cost > kClearMargin;
}

bool rulesLeaveGlyphsOut(const std::vector<ScoredAxis>& scored) {
    for (const ScoredAxis& s : scored)
        if (s.fromRules) return s.score.leftOut >= kGlyphsLeftOut;
    return false;
}

void askWhereClose(const GridDecision& d, SheetGrid& g) {
    for (const bool rows : {true, false}) {
        const ScoredAxis& best = rows ? d.rows : d.columns;
        AxisGrid& axis = rows ? g.rows : g.columns;
        if (rows ? d.rowsOverruled : d.columnsOverruled) axis = best.grid;
        if (!(rows ? d.rowsClose : d.columnsClose)) continue;
        const ScoredAxis& other = (rows ? d.rowsRunnerUp : d.columnsRunnerUp).axis;
        // At one pitch only the windows' place or size is in doubt, so the direction counts as not
        // found.
        if (other.grid.pitch == best.grid.pitch) {
            axis.found = false;
            axis.phaseHidden = true;
            axis.failure = "cells from " + std::to_string(best.grid.start) + " or from " +
                           std::to_string(other.grid.start) + " explain the sheet nearly equally well";
        } else if (!g.tie.found) {
            // There is room for one tie: an earlier one is kept, and rows go before columns.
            g.tie = GridTie{true, rows, other.grid, 1 - best.score.placement, 1 - other.score.placement};
        }
    }
}
