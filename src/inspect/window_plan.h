#pragma once

#include <cstdint>
#include <vector>

#include "grid/cell_signals.h"
#include "grid/grid_finder.h"

class FontSheet;

// The grid values the printed command hands the converter.
struct CommandGrid {
    int32_t charWidth = 0, charHeight = 0, rasterX = 0, rasterY = 0;
    int32_t numRows = 0, numColumns = 0, offsetX = 0, offsetY = 0;
};

// Ink that no written glyph holds, gathered by the cell of the found grid it
// lies in (cell indices outside 0 ... count - 1 lie outside the grid).
struct LostInk {
    int64_t cellRow = 0, cellColumn = 0;
    uint64_t pixels = 0;
    int64_t left = 0, top = 0, right = 0, bottom = 0;
    uint64_t glyphPixels = 0;  // of them, ink of glyphs (see lost_ink_kind.h)
    // Ink of glyphs when any pixel is: the build must never drop it.
    bool ofGlyphs() const { return glyphPixels > 0; }
};

// Which windows the converter's band loop will cut out with that command,
// worked out the way it walks the sheet, and what they leave out or add.
struct WindowPlan {
    int64_t windowLeft = 0;  // sheet column where glyph column 0 starts
    uint64_t columns = 0;
    uint32_t glyphWidth = 0;
    int32_t pitchX = 0;
    struct GlyphRow {
        int64_t top = 0;      // sheet row of its first line (may lie outside the sheet)
        int64_t lines = 0;
        uint64_t written = 0;  // glyphs written from this glyph row
        bool last = false;     // the last one the count allows
    };
    std::vector<GlyphRow> glyphRows;
    uint64_t glyphs = 0;
    uint64_t blankGlyphs = 0;
    std::vector<std::pair<uint64_t, uint64_t>> blankCells;  // (glyph row, column), the first few
    bool lastRowStops = false;  // the last glyph row ends at a blank cell
    uint64_t lastRowStopsAt = 0;
    uint64_t inkCellsAfterStop = 0;
    uint64_t repeatedInkRows = 0;  // lines read past the edge that repeat an inked row
    uint64_t lostPixels = 0;
    uint64_t glyphLostPixels = 0;  // in groups of glyph ink; the rest is set apart
    std::vector<LostInk> lost;
    bool incomplete = false;  // the converter will warn "possibly incomplete conversion"

    // Per sheet column: the first window that holds it, or -1. Per sheet
    // row: how many windows of it are written (the most over the glyph rows
    // that read it). A pixel is written when its window is below that.
    std::vector<int64_t> windowOfColumn;
    std::vector<uint8_t> cellInk;  // per glyph row and column: the window holds ink
    std::vector<uint64_t> writtenInRow;
    // Grid lines in the ink colour: neither glyphs nor lost.
    RuleLines ruleRows, ruleColumns;
    uint64_t rulePixels = 0;  // of them outside every written window
    bool isRule(int64_t x, int64_t y) const { return ruleRows.isRule(y) || ruleColumns.isRule(x); }
    bool isLost(int64_t x, int64_t y) const {
        if (isRule(x, y)) return false;
        const int64_t w = windowOfColumn[static_cast<size_t>(x)];
        return w < 0 || static_cast<uint64_t>(w) >= writtenInRow[static_cast<size_t>(y)];
    }
};

// `gridTop` and `gridLeft` are where the converter starts when all six grid
// values are given: the first row and column with ink. `rows` and `columns`
// name the cells of lost ink; `ownRows` and `ownColumns`, the grid the sheet
// shows with no value given, tell lost ink of glyphs (found false: unknown).
WindowPlan planWindows(const FontSheet& sheet, const CommandGrid& grid, int64_t gridTop,
                       int64_t gridLeft, const AxisGrid& rows, const AxisGrid& columns,
                       const RuleLines& ruleRows = {}, const RuleLines& ruleColumns = {},
                       const AxisGrid& ownRows = {}, const AxisGrid& ownColumns = {});
