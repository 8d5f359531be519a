#pragma once

#include <cstdint>
#include <vector>

#include "grid/components.h"
#include "grid/grid_finder.h"

// One measure of how well a grid explains a sheet, as a sum of named terms,
// each a cost from about 0 (the grid explains the sheet) up. Each direction
// is scored on its own, from the pieces of ink projected onto it, so that
// every candidate of one direction is scored once; the priors alone look at
// both directions together.

// A piece of ink seen along one direction: the lines it covers, and its
// weight (its pixels, up to the median piece's, so that a few large pieces
// of box drawing do not outweigh many glyphs).
struct PieceSpan {
    int64_t first = 0, last = 0;
    uint64_t weight = 0;
    int64_t pieces = 1;  // how many pieces cover these same lines, `weight` their sum
};

// One direction of the sheet as the score sees it.
struct ScoreAxis {
    bool rows = false;
    std::vector<PieceSpan> pieces;  // stray marks left out; one entry for each span of lines
    std::vector<uint64_t> ink;      // ink pixels on each line
    // Pairs of ink pixels, side by side across each line and the one
    // before it (sheet_signals' rowBridges, columnBridges); none: unread.
    std::vector<uint64_t> bridges;
    uint64_t totalWeight = 0;
};

// `rows` true: pieces seen top to bottom; else left to right.
ScoreAxis scoreAxisOf(const std::vector<InkComponent>& pieces, std::vector<uint64_t> ink, bool rows);

// The terms, each multiplied by its weight in total(). Shares are of the
// pieces' weight unless said otherwise.
struct AxisScore {
    // Pieces that a window's edge cuts apart: a glyph lies in one cell.
    double cut = 0;
    int64_t cutPieces = 0;
    // Whole cells whose edges glyphs join across more thinly than they
    // join across their own lines (edgeJoins at most kThinJoins), and no
    // finer grid within them as thinly (thinWithin): the pieces they cut
    // are glyphs that touch (box drawing, strokes run to the cell's edge),
    // and weigh as such, whatever their share; `cut` is then 0.
    double joined = 0;
    double joins = 1;  // edgeJoins
    // Pieces that no window reaches: ink between the windows counts in
    // full, a block before the first window or after the last (a title,
    // labels) a quarter, as it is likelier not part of the font, unless it
    // lies farther than a few pitches on (glyph rows the windows left out),
    // or such blocks lie on both sides (a title or labels lie on one).
    double outside = 0;
    // The share of the weight that no window reaches and that is no block
    // set apart: glyphs the windows leave out.
    double leftOut = 0;
    // Whole cells: the ink of each inked cell's lighter edge line against
    // its mean line, as glyphs leave a line of their cell blank. Windows
    // with lines between them: the ink of those lines against the mean.
    double edges = 0;
    // How unalike the pieces sit in their windows: one minus the larger
    // share of pieces that begin (or end) at the most common place.
    double placement = 0;
    // Inked windows whose ink falls in two parts with blank lines between
    // (two glyphs in one window, or the halves of a taller glyph): 0 up to
    // half of them, 1 when all do.
    double split = 0;
    int64_t splitWindows = 0;
    double splitShare = 0;  // of the inked windows, before chance is allowed for
    // Windows holding a piece whole: the glyphs the grid writes (a window
    // whose ink is all cut by its edges holds none).
    int64_t glyphWindows = 0;
    // The lightest line inside the windows (neither first nor last), summed
    // over every window, against their mean line: near 1 when nearly blank.
    // Touching glyph rows leave no blank line between them, yet the line
    // each leaves blank at its edge shows in the middle of a window of two.
    double innerGap = 0;
    // Rows only: how much alike the glyph rows stacked in each window look
    // (repeatedRows), past what the lines of a single glyph row share.
    double repeat = 0;
    double cutCost() const;
    double total() const;
};

// Glyphs that touch (box drawing, a descender on the accent below) join
// across a few cell edges of the right grid too: up to this share, cut
// pieces weigh only kTouchingWeight each.
constexpr double kTouchingShare = 0.1;
constexpr double kTouchingWeight = 2;
constexpr double kCutWeight = 8;
constexpr double kOutsideWeight = 2;
constexpr double kApartShare = 0.25;  // of a piece set apart, against one between windows
// How many pitches before the first window or after the last a piece set
// apart may lie: a title above a line of labels and their gaps.
constexpr int64_t kApartPitches = 3;
constexpr double kEdgeWeight = 0.5;
constexpr double kPlacementWeight = 0.5;
constexpr double kSplitWeight = 2;
constexpr double kInnerGapWeight = 2;
constexpr double kRepeatWeight = 2;
// Edges that pair fewer pixels across them than this share of the mean
// line of their windows' span join touching glyphs only.
constexpr double kThinJoins = 0.5;
// The least number of inner edges that tells how thin they are: at
// fewer, a wrong pitch's edges fall on thin lines by chance.
constexpr int64_t kEdgesToJoin = 3;

// How thickly glyphs join across the inner edges of a grid of whole
// cells: the pairs of pixels across each edge (`bridges`, as in
// ScoreAxis), on average, against those across each line of the windows'
// span. Touching glyphs join by a stroke or two at the edges of the right
// grid, where a wrong edge crosses the glyphs' own strokes. 1 (nothing
// told) for windows with paper between them, or with fewer than
// kEdgesToJoin inner edges on the sheet.
double edgeJoins(const std::vector<uint64_t>& bridges, const AxisGrid& grid);

// Whether the lines at a half, each third or each quarter of the pitch
// inside the windows join the glyphs as thinly as well: the windows hold
// two to four cells that touch, and the pieces their edges cut are no
// sign of glyphs that touch.
bool thinWithin(const std::vector<uint64_t>& bridges, const AxisGrid& grid);

// Whether the cells of one direction touch: between its first ink and its
// last, fewer than one line in kLinesABlank is blank across the sheet
// (`ink`, the ink of each line). Glyphs that touch across the other
// direction's edges are told from glyphs cut only then: where blank lines
// set these cells apart, the glyphs were given room, and ink across an
// edge the other way is a glyph reaching past its cell (a render that
// overhangs its advance), which no grid writes right.
constexpr int64_t kLinesABlank = 8;
bool touchesThrough(const std::vector<uint64_t>& ink);

// The likeness (repeatedRows) from which the rows' windows cost more: the
// parts of one tall glyph row share up to about 0.8 (the digits' halves, a
// 28-line font's quarters), glyph rows of 8 x 8 stacked in a window 0.93
// and more.
constexpr double kRepeatFrom = 0.85;

// Glyph rows that touch, stacked two to four in each window of `grid`: the
// likeness of each part of the windows' summed ink to the next (the
// shares of its ink each line holds, the smaller of each pair summed),
// for the likeliest number of parts, the least alike pair counting. A
// part is 6 lines at least: the middle lines of one glyph look alike at a
// shorter lag. 0 when no count of parts fits.
double repeatedRows(const std::vector<uint64_t>& ink, const AxisGrid& grid);

AxisScore scoreAxisGrid(const ScoreAxis& axis, const AxisGrid& grid);

// The pieces no longer than `longest` lines that an edge of a window of
// `grid` cuts: those a window could hold whole. A piece longer than the
// windows is cut by every grid of their size (glyphs joined across cells)
// and says nothing of where the cells begin.
int64_t piecesCutWithin(const ScoreAxis& axis, const AxisGrid& grid, int64_t longest);

// Weak priors that break near ties only: the sizes, counts and shapes of
// the fonts people draw. Negative: a bonus.
double priorCost(const AxisGrid& rows, const AxisGrid& columns);

// The windows of `grid` that lines first ... last reach, as [from, to]
// (from > to: none), and whether a single window holds them all.
struct WindowReach {
    int64_t from = 0, to = -1;
    bool within = false;
};
WindowReach windowReach(const AxisGrid& grid, int64_t first, int64_t last);
