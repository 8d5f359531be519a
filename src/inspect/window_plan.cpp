/*
 * Replays how the converter cuts windows out of a sheet and records what it writes, which glyphs
 * are blank and what ink it misses. planWindows fills one WindowPlan that each step reads and
 * extends, so the order matters: the band walk gives the glyph rows, these and the window of each
 * column give the ink cells, the ink cells give the glyphs each row writes, and those counts give
 * the windows written in each sheet row. Lost ink comes last, because it is the ink outside all
 * written windows and rules.
 */
#include "inspect/window_plan.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <map>

#include "grid/bit_tally.h"
#include "grid/profiles.h"
#include "inspect/lost_ink_kind.h"
#include "inspect/window_masks.h"
#include "sheet/font_sheet.h"

namespace {

constexpr size_t kCellsListed = 12;

// Needs a height of at least 1, or the bounds of std::clamp cross. With height 12, row -1 becomes
// 0 and row 12 becomes 11.
int64_t clampRow(int64_t y, int64_t height) { return std::clamp<int64_t>(y, 0, height - 1); }

// Stored rows run from the bottom up, so the top row is stored row height - 1.
const uint8_t* rowFromTop(const FontSheet& sheet, int64_t y) { return sheet.storedRow(sheet.height - 1 - y); }

// The band loop, line by line, as the converter runs it: the glyph rows it
// reads, and whether it warns "possibly incomplete conversion".
void walkBands(const CommandGrid& grid, int64_t gridTop, int64_t height, WindowPlan& plan) {
    // A negative count sign-extends to a huge unsigned one, so in practice the bottom of the sheet
    // ends the loop.
    const uint64_t rowCount = static_cast<uint64_t>(int64_t{grid.numRows});
    const uint32_t glyphHeight = static_cast<uint32_t>(grid.charHeight);
    int64_t currentRow = gridTop;
    uint32_t linesDone = 0;
    uint64_t rowsDone = 0;
    int64_t top = currentRow;
    while (currentRow < height && rowsDone < rowCount) {
        if (linesDone == 0) top = currentRow;
        ++linesDone;
        // The bottom sheet row cuts a glyph row short: with height 12 and 3-line glyphs, a start
        // at row 10 gives 2 lines.
        if (linesDone < glyphHeight && currentRow != height - 1) {
            ++currentRow;
            continue;
        }
        ++rowsDone;
        plan.glyphRows.push_back({top + grid.offsetY, static_cast<int64_t>(linesDone), 0, rowsDone >= rowCount});
        currentRow = static_cast<int64_t>(rowsDone) * grid.rasterY + gridTop;
        // linesDone keeps its value when the sheet ends, and the check after the loop relies on
        // that. With height 12, starts 1, 5, 9 and 3-line glyphs, a count of 4 ends with 3 lines
        // and is complete; a count of 2 resets to 0 because row 9 is still on the sheet, and is
        // incomplete.
        if (currentRow < height) linesDone = 0;
    }
    plan.incomplete = linesDone < glyphHeight;
}

// Which cells hold ink: the lines of each glyph row are OR-ed together, and
// each column with ink marks its window.
void markInkCells(const FontSheet& sheet, WindowPlan& plan) {
    const uint64_t cells = plan.glyphRows.size() * plan.columns;
    std::vector<uint8_t>& cellInk = plan.cellInk;
    // Capped at 2^26 cells. Glyph rows that do not fit whole get no ink marks, and countWritten
    // takes them as fully written.
    cellInk.assign(static_cast<size_t>(std::min<uint64_t>(cells, 1u << 26)), 0);
    const size_t stride = static_cast<size_t>(sheet.rowStride);
    std::vector<uint8_t> any(stride);
    for (size_t g = 0; g < plan.glyphRows.size(); ++g) {
        const WindowPlan::GlyphRow& glyphRow = plan.glyphRows[g];
        if ((g + 1) * plan.columns > cellInk.size()) break;
        std::fill(any.begin(), any.end(), 0);
        for (int64_t i = 0; i < glyphRow.lines; ++i) {
            const uint8_t* row = rowFromTop(sheet, clampRow(glyphRow.top + i, sheet.height));
            for (size_t b = 0; b < stride; ++b) any[b] |= row[b];
        }
        for (size_t b = 0; b < stride; ++b)
            forEachBit(any[b], static_cast<int64_t>(b), [&](int64_t x) {
                const int64_t j = plan.windowOfColumn[static_cast<size_t>(x)];
                if (j >= 0) cellInk[g * plan.columns + static_cast<size_t>(j)] = 1;
            });
    }
}

// The glyphs each glyph row writes: all its windows, but the last glyph row
// stops at its first blank one.
void countWritten(WindowPlan& plan) {
    const std::vector<uint8_t>& cellInk = plan.cellInk;
    for (size_t g = 0; g < plan.glyphRows.size(); ++g) {
        WindowPlan::GlyphRow& glyphRow = plan.glyphRows[g];
        const bool known = (g + 1) * plan.columns <= cellInk.size();
        glyphRow.written = plan.columns;
        for (uint64_t j = 0; known && j < plan.columns; ++j) {
            if (cellInk[g * plan.columns + j]) continue;
            // With 4 columns, a count of 3 and blank cells (1, 3) and (2, 1), rows 0 and 1 write 4
            // glyphs each, one of them blank. Row 2 is the last and writes 1, so glyphs is 9 and
            // inked cells 2 and 3 count as after the stop.
            if (glyphRow.last) {
                glyphRow.written = j;
                plan.lastRowStops = true;
                plan.lastRowStopsAt = j;
                for (uint64_t k = j; k < plan.columns; ++k) plan.inkCellsAfterStop += cellInk[g * plan.columns + k];
                break;
            }
            ++plan.blankGlyphs;
            if (plan.blankCells.size() < kCellsListed) plan.blankCells.emplace_back(g, j);
        }
        plan.glyphs += glyphRow.written;
    }
}

// The windows written in each sheet row. Rows read past the edge repeat
// the edge row: data the sheet does not hold.
void markWrittenRows(const FontSheet& sheet, WindowPlan& plan) {
    const int64_t height = sheet.height;
    plan.writtenInRow.assign(static_cast<size_t>(height), 0);
    for (const WindowPlan::GlyphRow& glyphRow : plan.glyphRows) {
        for (int64_t i = 0; i < glyphRow.lines; ++i) {
            const int64_t y = glyphRow.top + i;
            const int64_t source = clampRow(y, height);
            if (y != source) {
                // A repeated line does not make the edge row written; only a line that really lies
                // on that row does.
                plan.repeatedInkRows += !isAllZero(rowFromTop(sheet, source), static_cast<size_t>(sheet.rowStride));
                continue;
            }
            uint64_t& written = plan.writtenInRow[static_cast<size_t>(y)];
            // Glyph rows overlap when rasterY is less than the glyph height, so the larger count
            // must win.
            written = std::max(written, glyphRow.written);
        }
    }
}

// Calls f(i, bits) for each byte i of a row whose ink lies outside `kept`,
// skipping words that hold none.
template <typename F>
void forEachOutside(const uint8_t* row, const uint8_t* kept, size_t n, F f) {
    size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        uint64_t ink, in;
        // memcpy allows any alignment, and byte order does not matter because the word is only
        // compared with zero.
        std::memcpy(&ink, row + i, 8);
        std::memcpy(&in, kept + i, 8);
        if ((ink & ~in) == 0) continue;
        for (size_t k = i; k < i + 8; ++k)
            if (const uint8_t out = static_cast<uint8_t>(row[k] & ~kept[k])) f(k, out);
    }
    for (; i < n; ++i)
        if (const uint8_t out = static_cast<uint8_t>(row[i] & ~kept[i])) f(i, out);
}

// Every ink pixel that no written window holds, by the cell of the found
// grid it lies in; and the pixels of rule lines outside the windows.
void gatherLostInk(const FontSheet& sheet, const AxisGrid& rows, const AxisGrid& columns, const GlyphArea& area,
                   WindowPlan& plan) {
    std::map<std::pair<int64_t, int64_t>, LostInk> lost;
    WindowMasks masks(plan);
    const size_t stride = std::min(static_cast<size_t>(sheet.rowStride), masks.bytes());
    for (int64_t y = 0; y < sheet.height; ++y) {
        const uint8_t* rules = masks.rules(y);
        forEachOutside(rowFromTop(sheet, y), masks.written(y), stride, [&](size_t i, uint8_t outside) {
            plan.rulePixels += bitsIn(static_cast<uint8_t>(outside & rules[i]));
            forEachBit(static_cast<uint8_t>(outside & ~rules[i]), static_cast<int64_t>(i), [&](int64_t x) {
                ++plan.lostPixels;
                // Floor division keeps ink before the grid out of cell 0: with start 1 and pitch
                // 4, row 0 gives -1, where plain division gives 0.
                const int64_t r = rows.pitch > 0 ? floorDiv(y - rows.start, rows.pitch) : 0;
                const int64_t c = columns.pitch > 0 ? floorDiv(x - columns.start, columns.pitch) : 0;
                auto [it, added] = lost.try_emplace({r, c});
                LostInk& group = it->second;
                // Rows are visited from the top down, so the first pixel already fixes the group's
                // top; the other sides may still grow.
                if (added) group = {r, c, 0, x, y, x, y};
                ++group.pixels;
                group.left = std::min(group.left, x);
                group.right = std::max(group.right, x);
                group.bottom = std::max(group.bottom, y);
                if (isGlyphInk(sheet, plan, area, x, y)) ++group.glyphPixels;
            });
        });
    }
    for (const auto& entry : lost) {
        plan.lost.push_back(entry.second);
        // One glyph pixel claims its whole group: 3 pixels with 1 of a glyph add 3.
        if (entry.second.ofGlyphs()) plan.glyphLostPixels += entry.second.pixels;
    }
}

}  // namespace

WindowPlan planWindows(const FontSheet& sheet, const CommandGrid& grid, int64_t gridTop,
                       int64_t gridLeft, const AxisGrid& rows, const AxisGrid& columns,
                       const RuleLines& ruleRows, const RuleLines& ruleColumns,
                       const AxisGrid& ownRows, const AxisGrid& ownColumns) {
    WindowPlan plan;
    plan.ruleRows = ruleRows;
    plan.ruleColumns = ruleColumns;
    const int64_t height = sheet.height;
    const int64_t width = int64_t{sheet.rowStride} * 8;
    plan.columns = static_cast<uint64_t>(int64_t{grid.numColumns});
    plan.glyphWidth = static_cast<uint32_t>(grid.charWidth);
    plan.pitchX = grid.rasterX;
    // Stops at the sheet's left edge: gridLeft 1 with offsetX 3 gives 0, not -2.
    plan.windowLeft = std::max<int64_t>(gridLeft - grid.offsetX, 0);
    walkBands(grid, gridTop, height, plan);

    // Windows of every sheet column.
    plan.windowOfColumn.resize(static_cast<size_t>(width));
    // A negative numColumns is a huge unsigned count here; the cap keeps it positive when cast
    // back to int64_t.
    for (int64_t x = 0; x < width; ++x)
        plan.windowOfColumn[static_cast<size_t>(x)] =
            firstWindowOf(x, plan.windowLeft, plan.glyphWidth, grid.rasterX,
                          static_cast<int64_t>(std::min<uint64_t>(plan.columns, INT64_MAX)));

    markInkCells(sheet, plan);
    countWritten(plan);
    markWrittenRows(sheet, plan);
    GlyphArea area = glyphArea(plan, width, height);
    area.ownRows = ownRows;
    area.ownColumns = ownColumns;
    gatherLostInk(sheet, rows, columns, area, plan);
    return plan;
}
