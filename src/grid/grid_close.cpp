#include "grid/grid_close.h"

#include <string>

#include "grid/grid_labels.h"

void labelsDecide(const FontSheet& sheet, GridDecision& d) {
    if (d.rowsClose && !chartLabels(sheet, d.rowsRunnerUp.axis.grid, d.columns.grid).found) d.rowsClose = false;
    if (d.columnsClose && !chartLabels(sheet, d.rows.grid, d.columnsRunnerUp.axis.grid).found)
        d.columnsClose = false;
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
        if (other.grid.pitch == best.grid.pitch) {
            axis.found = false;
            axis.phaseHidden = true;
            axis.failure = "cells from " + std::to_string(best.grid.start) + " or from " +
                           std::to_string(other.grid.start) + " explain the sheet nearly equally well";
        } else if (!g.tie.found) {
            g.tie = GridTie{true, rows, other.grid, 1 - best.score.placement, 1 - other.score.placement};
        }
    }
}
