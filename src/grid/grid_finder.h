#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

// A grid finder for real sheets. Unlike the converter's own detection, which
// takes the pitch from the sheet's size, it folds the whole blank profile of
// one direction at every candidate pitch and keeps the pitch at which some
// lines of the period never hold ink: those are the blank lines between the
// cells. Margins, padding, glyph rows that share a blank line and blank cells
// therefore do not matter. Plain functions over a profile (true = blank).

// Consecutive ink lines first ... last.
struct InkRun {
    int64_t first = 0;
    int64_t last = 0;
};

std::vector<InkRun> findInkRuns(const std::vector<bool>& blank);

// What the user fixed for one direction; 0 leaves a value to be found.
struct AxisGiven {
    int64_t size = 0;
    int64_t pitch = 0;
    int64_t count = 0;
    // Where the first cell begins, from a given offset.
    bool startGiven = false;
    int64_t start = 0;
    bool complete() const { return size > 0 && pitch > 0 && count > 0; }
};

// `count` windows of `size` lines, the k-th starting at start + k * pitch.
struct AxisGrid {
    bool found = false;
    std::string failure;  // why nothing was found, for a person
    int64_t start = 0;
    int64_t size = 0;
    int64_t pitch = 0;
    int64_t count = 0;
    int64_t inkCells = 0;  // windows with ink in this direction
    bool noSeparator = false;  // no blank line between cells: the pitch was given
    // Cells that fill the sheet without a line blank across it (a dense
    // tileset): the window is the whole cell, and `separatorShare` of the
    // cells leave their first (or last) line blank.
    bool wholeCells = false;
    bool separatorLast = true;
    double separatorShare = 0;
    // Cells before the first ink that are taken as cells, not margin,
    // because the grid continued to the sheet's edges fills it exactly.
    int64_t leadingBlankCells = 0;
    // Non-zero when the sheet does not fill to its edges but with those
    // cells holds this many glyphs, a whole font.
    int64_t leadingBlankFont = 0;
    // Set when a single row inside a margin holds 16 or 32 glyphs with them.
    bool leadingBlankRow = false;
    // Not found because a margin around whole cells leaves it open whether
    // they begin a line earlier or later: no value given to the finder
    // decides that, only cutting the margin off.
    bool phaseHidden = false;
    // The line just past the last window.
    int64_t end() const { return start + (count - 1) * pitch + size; }
};

// Finds the grid of one direction. Pitches up to `maxPitch` lines are tried.
AxisGrid findAxisGrid(const std::vector<bool>& blank, const AxisGiven& given,
                      int64_t maxPitch = 4096);

// floor(a / b) and ceil(a / b) for b > 0.
inline int64_t floorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
inline int64_t ceilDiv(int64_t a, int64_t b) { return -floorDiv(-a, b); }

// The first of `count` windows of `size` lines, `pitch` apart from `start`,
// that holds line `line`; -1 when none does.
inline int64_t firstWindowOf(int64_t line, int64_t start, int64_t size, int64_t pitch,
                             int64_t count) {
    if (pitch <= 0 || size <= 0 || count <= 0) return -1;
    const int64_t offset = line - start;
    const int64_t first = std::max<int64_t>(ceilDiv(offset - size + 1, pitch), 0);
    const int64_t last = std::min<int64_t>(floorDiv(offset, pitch), count - 1);
    return first <= last ? first : -1;
}
