#pragma once

#include <cstdint>
#include <vector>

#include "grid/components.h"
#include "grid/grid_finder.h"
#include "grid/grid_score.h"

// A check of a chosen grid, whichever way it was chosen: a written window
// must not cut a piece of glyph ink apart. Pieces of a pixel or two are
// stray marks and left out; the rest weigh by their pixels, so that a few
// small pieces do not decide, up to the median piece's: glyphs that touch
// across many cells (box drawing) make a few large pieces, which must not
// outweigh the many glyphs.
struct GridCheck {
    uint64_t checkedPixels = 0;  // ink of the pieces that reach a written cell
    // Of those, the ink of pieces that a row window's edge (or a column
    // window's) crosses, and how many pieces that is.
    uint64_t rowCutPixels = 0, columnCutPixels = 0;
    int64_t rowCutPieces = 0, columnCutPieces = 0;
    // The same weighed as above.
    uint64_t checkedWeight = 0, rowCutWeight = 0, columnCutWeight = 0;
    // Cells whose glyph ink runs past their window into paper the windows
    // leave out (not into the next cell of whole cells that touch).
    int64_t crossingCells = 0;
    // The first of two neighbouring glyph rows that hold the parts of one
    // taller glyph row (accents set apart from their letters by a blank
    // line): -1 when no two do.
    int64_t halfRows = -1;
    // The first row window that holds two rows of glyphs, one above the
    // other: -1 when none does.
    int64_t stackedRow = -1;
    // The first row window whose ink leaves no line blank and runs over 2.5
    // times as tall as the cells side by side are wide (5 times, with paper
    // between them): -1 when none is.
    int64_t tallRow = -1;
    // The column windows are far wider than the row windows are tall
    // (cellsFarWiderThanTall).
    bool wideColumns = false;
    // Cells of whole cells that touch where a glyph reaches one line into
    // the next cell, which holds nothing else: that ink is written, but to
    // the wrong glyph. And the cells of both kinds, each counted once.
    int64_t overhangCells = 0, crossedCells = 0;
    // The written edges one way join glyphs more thinly than their own
    // lines do (grid_score's edgeJoins): the pieces they cut are glyphs
    // that touch (box drawing), not glyphs sliced.
    bool rowsTouch = false, columnsTouch = false;
    // More than half the weight is cut apart one way, where the edges are
    // no thin joins: the grid slices the glyphs, and that direction's grid
    // is wrong.
    bool slices(bool rows) const {
        return !(rows ? rowsTouch : columnsTouch) && 2 * (rows ? rowCutWeight : columnCutWeight) > checkedWeight;
    }
};

// The first of two neighbouring inked row windows of which one holds ink
// in no more than a third of its lines, all in the half that faces the
// other: glyph rows hold glyphs of about the height of their windows (a
// row of glyphs that sit low still spans half its window), so such a
// row is the top (or the bottom) of the row beside it, cut off by a blank
// line. -1 when no two rows are so, or when such pairs are fewer than a
// third of the inked rows: every glyph row cut in two makes a pair.
int64_t halfRowPair(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns);

// The first row window in which most inked cells hold ink on both sides
// of a line that is blank in nearly all of them, each side a third of the
// window tall at least: two glyph rows in one window, held apart by lines
// that a descender or two crosses. Accents over letters are shorter than
// that. -1 when no window is so, or when such windows are fewer than half
// the inked ones: a glyph row cut at twice its pitch makes every window so.
int64_t stackedRowWindow(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns);

// The first inked row window whose pieces cover every line from its first
// ink to its last, and run over 2.5 times as tall as the columns' cells are
// wide, where those touch (over 5 times, where paper lies between them).
// Fonts are drawn up to about twice as tall as wide (the tallest console
// font, 8 x 18), so such a window likelier holds glyph rows that touch, one
// above the other, than one row of glyphs; no font is five times as tall
// as wide, however far apart its glyphs stand across.
// -1 when none is, or when such windows are fewer than half the inked ones.
int64_t tallRowWindow(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns);

// Found cells over 2.5 times as wide as the glyph rows are tall: no font
// is drawn so wide, so they likelier hold glyphs side by side (a strip whose
// glyphs touch, taken at three times their pitch, cuts fewer of them).
bool cellsFarWiderThanTall(const AxisGrid& rows, const AxisGrid& columns);

// `rowBridges` and `columnBridges` (as in ScoreAxis; none: unread) tell
// whether the edges each way join touching glyphs.
GridCheck checkGrid(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns,
                    const std::vector<uint64_t>& rowBridges = {}, const std::vector<uint64_t>& columnBridges = {});
