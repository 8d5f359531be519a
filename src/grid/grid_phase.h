#pragma once

#include "grid/grid_finder.h"
#include "grid/grid_score.h"

// Whole cells inside a margin may begin a line earlier or later and hold
// all the ink either way: the blank lines beside the glyphs do not say on
// which side of each cell its separating line lies. The pieces of ink can:
// glyphs that reach one edge of their cell (a text block's wide letters)
// are cut by the cells a line off. The phase is taken when its cells
// explain the ink and cut clearly fewer pieces than those a line either
// side; else the grid stays refused. A given start is where the cells
// begin, whatever the pieces say.
AxisGrid settleHiddenPhase(const ScoreAxis& axis, const AxisGrid& hidden, const AxisGiven& given);

// The hidden grid made whole at `start`.
AxisGrid phaseAt(const AxisGrid& hidden, int64_t start);
