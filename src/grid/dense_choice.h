#pragma once

#include <cstdint>
#include <vector>

#include "grid/grid_finder.h"

struct SheetSearch;

// Whether a direction is made of whole cells (dense_cells.h) rather than of
// the windows lines blank across the sheet fold into.

// Glyphs that touch their neighbours make one long cell. A single cell
// both ways, or one more than four pitches of the other direction long,
// is not taken for a font; nor is a grid whose pitch only the user gave.
bool weak(const AxisGrid& grid, const AxisGiven& given, const AxisGrid& other);

// A fold that whole cells may explain better: it leaves ink out, or ink
// between its windows, or holds fewer than eight cells of ink.
bool doubtful(const AxisGrid& grid, const AxisGiven& given, const std::vector<uint64_t>& ink);

// The same cells as whole cells of `dense`, the fold's windows inside them,
// with the ink it leaves out only before its first window, less than two
// cells of it, and set apart from the glyphs by more blank lines than lie
// between them: a title, not glyphs. Ink it leaves out after its last
// window is never set apart.
bool setApart(const AxisGrid& folded, const AxisGrid& dense, const std::vector<uint64_t>& ink);

// A fold's pitch of two or more whole cells, or a line short of it.
bool twoForOne(int64_t cellPitch, int64_t foldPitch);

// No lines blank across the sheet, or only doubtful ones: the cells of a
// dense sheet fill it. Takes whole cells in the search's rows and
// columns where they explain the sheet better than the fold; the sheet
// searched may become a copy without stray marks.
void chooseWholeCells(SheetSearch& search);

// Blank lines that fold into three cells or more, with the first one
// cut by the edge, beside spaced cells the other way: the glyphs are
// spaced both ways, and whole cells that happen to fill the sheet would
// cut them. The fold's refusal, which says what to add, stands.
void keepRefusalAtEdge(SheetSearch& search);
