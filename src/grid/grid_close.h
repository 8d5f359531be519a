#pragma once

#include <vector>

#include "grid/grid_decision.h"
#include "grid/sheet_finder.h"

class FontSheet;

// When the score's grid wins one way by less than a clear margin: what
// else tells the two grids apart, and what the user is asked where nothing
// does.

// A chart's labels at the pitch the score chose tell it from a runner-up
// close to it at whose pitch they are no labels (a window of a pitch twice
// as long holds two): the chart's grid is then no longer close.
void labelsDecide(const FontSheet& sheet, GridDecision& decision);

// A chart's rows of cells before its labels hold its title: they are ink
// set apart, not cells (a title's letters, set at a pitch of their own,
// cross the cells' edges). The score's rows begin at the labels, scored
// again so.
void labelsLeaveOutTitle(const FontSheet& sheet, const ScoreAxis& rowAxis, GridDecision& decision);

// Cells close to cells of the same pitch that begin a line or so off: the
// pieces they cut decide (cutsClearlyFewer), as they do a phase a margin
// hides. The one that cuts clearly fewer is taken, and the call is no
// longer close.
void piecesDecidePhase(GridDecision& decision, const ScoreAxis& rowAxis, const ScoreAxis& columnAxis);

// The rules' two grids of one direction that tie on where the glyphs sit
// in their cells: the score, which weighs every term, tells them apart
// when the grid it keeps (the rules') beats the other (among `scored`,
// that direction's candidates) by a clear margin. Then the user need not
// be asked.
bool scoreSettlesTie(const GridTie& tie, const GridDecision& decision, const std::vector<ScoredAxis>& scored);

// Whether the rules' grid among `scored` (one direction's candidates)
// leaves glyphs out.
bool rulesLeaveGlyphsOut(const std::vector<ScoredAxis>& scored);

// The score's grid both ways, and where it is close, the question for the
// user: a runner-up at the same pitch begins its cells elsewhere, and the
// offset decides (as where a margin hides the cells' phase: the direction
// is not found); one at another pitch ties with it, and the pitch decides.
void askWhereClose(const GridDecision& decision, SheetGrid& grid);
