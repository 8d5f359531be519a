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

// Whether cells that cut `best` pieces cut clearly fewer than cells of the
// same pitch a line or so off that cut `other`.
bool cutsClearlyFewer(int64_t best, int64_t other);

// Whether `shifted` explains the ink no worse than `chosen`: it leaves
// out, cuts and splits no more (glyphs joined across cells may cut more
// than explainsTheInk allows in every phase).
bool explainsNoWorse(const AxisScore& shifted, const AxisScore& chosen);

// Whole cells found (by the rules or the score) where light edge lines or
// placement outweighed the pieces: the cells a line earlier or later are
// taken when they explain the ink no worse and cut clearly fewer of the
// pieces a window could hold whole (piecesCutWithin; longer ones are cut
// by every phase, and the check of the grid flags ink that overhangs its
// cells). A given start stays.
AxisGrid settleCutPhase(const ScoreAxis& axis, const AxisGrid& grid, const AxisGiven& given);

// The hidden grid made whole at `start`.
AxisGrid phaseAt(const AxisGrid& hidden, int64_t start);
