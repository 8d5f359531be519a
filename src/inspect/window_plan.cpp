#include "inspect/window_plan.h"

#include <algorithm>
#include <climits>
#include <map>

#include "grid/profiles.h"
#include "inspect/ink_pixels.h"
#include "inspect/lost_ink_kind.h"
#include "sheet/font_sheet.h"

namespace {

constexpr size_t kCellsListed = 12;

int64_t clampRow(int64_t y, int64_t height) { return std::clamp<int64_t>(y, 0, height - 1); }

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
    const uint64_t rowCount = static_cast<uint64_t>(int64_t{grid.numRows});
    const uint32_t glyphHeight = static_cast<uint32_t>(grid.charHeight);
    plan.columns = static_cast<uint64_t>(int64_t{grid.numColumns});
    plan.glyphWidth = static_cast<uint32_t>(grid.charWidth);
    plan.pitchX = grid.rasterX;
    plan.windowLeft = std::max<int64_t>(gridLeft - grid.offsetX, 0);

    // The band loop, line by line, as the converter runs it.
    {
        int64_t currentRow = gridTop;
        uint32_t linesDone = 0;
        uint64_t rowsDone = 0;
        int64_t top = currentRow;
        while (currentRow < height && rowsDone < rowCount) {
            if (linesDone == 0) top = currentRow;
            ++linesDone;
            if (linesDone < glyphHeight && currentRow != height - 1) {
                ++currentRow;
                continue;
            }
            ++rowsDone;
            plan.glyphRows.push_back(
                {top + grid.offsetY, static_cast<int64_t>(linesDone), 0, rowsDone >= rowCount});
            currentRow = static_cast<int64_t>(rowsDone) * grid.rasterY + gridTop;
            if (currentRow < height) linesDone = 0;
        }
        plan.incomplete = linesDone < glyphHeight;
    }

    // Windows of every sheet column.
    plan.windowOfColumn.resize(static_cast<size_t>(width));
    for (int64_t x = 0; x < width; ++x)
        plan.windowOfColumn[static_cast<size_t>(x)] =
            firstWindowOf(x, plan.windowLeft, plan.glyphWidth, grid.rasterX,
                          static_cast<int64_t>(std::min<uint64_t>(plan.columns, INT64_MAX)));

    // Which cells hold ink; the last glyph row stops at its first blank one.
    const uint64_t cells = plan.glyphRows.size() * plan.columns;
    std::vector<uint8_t>& cellInk = plan.cellInk;
    cellInk.assign(static_cast<size_t>(std::min<uint64_t>(cells, 1u << 26)), 0);
    for (size_t g = 0; g < plan.glyphRows.size(); ++g) {
        const WindowPlan::GlyphRow& glyphRow = plan.glyphRows[g];
        if ((g + 1) * plan.columns > cellInk.size()) break;
        for (int64_t i = 0; i < glyphRow.lines; ++i) {
            forEachInk(sheet, clampRow(glyphRow.top + i, height), [&](int64_t x) {
                const int64_t j = plan.windowOfColumn[static_cast<size_t>(x)];
                if (j >= 0) cellInk[g * plan.columns + static_cast<size_t>(j)] = 1;
            });
        }
    }
    for (size_t g = 0; g < plan.glyphRows.size(); ++g) {
        WindowPlan::GlyphRow& glyphRow = plan.glyphRows[g];
        const bool known = (g + 1) * plan.columns <= cellInk.size();
        glyphRow.written = plan.columns;
        for (uint64_t j = 0; known && j < plan.columns; ++j) {
            if (cellInk[g * plan.columns + j]) continue;
            if (glyphRow.last) {
                glyphRow.written = j;
                plan.lastRowStops = true;
                plan.lastRowStopsAt = j;
                for (uint64_t k = j; k < plan.columns; ++k)
                    plan.inkCellsAfterStop += cellInk[g * plan.columns + k];
                break;
            }
            ++plan.blankGlyphs;
            if (plan.blankCells.size() < kCellsListed) plan.blankCells.emplace_back(g, j);
        }
        plan.glyphs += glyphRow.written;
    }

    // Rows read past the edge repeat the edge row: data the sheet does not hold.
    plan.writtenInRow.assign(static_cast<size_t>(height), 0);
    for (const WindowPlan::GlyphRow& glyphRow : plan.glyphRows) {
        for (int64_t i = 0; i < glyphRow.lines; ++i) {
            const int64_t y = glyphRow.top + i;
            const int64_t source = clampRow(y, height);
            if (y != source) {
                plan.repeatedInkRows += !isAllZero(sheet.storedRow(height - 1 - source),
                                                   static_cast<size_t>(sheet.rowStride));
                continue;
            }
            uint64_t& written = plan.writtenInRow[static_cast<size_t>(y)];
            written = std::max(written, glyphRow.written);
        }
    }

    // Every ink pixel that no written window holds.
    GlyphArea area = glyphArea(plan, width, height);
    area.ownRows = ownRows;
    area.ownColumns = ownColumns;
    std::map<std::pair<int64_t, int64_t>, LostInk> lost;
    for (int64_t y = 0; y < height; ++y) {
        forEachInk(sheet, y, [&](int64_t x) {
            if (plan.isRule(x, y)) {
                const int64_t w = plan.windowOfColumn[static_cast<size_t>(x)];
                if (w < 0 || static_cast<uint64_t>(w) >= plan.writtenInRow[static_cast<size_t>(y)])
                    ++plan.rulePixels;
            }
            if (!plan.isLost(x, y)) return;
            ++plan.lostPixels;
            const int64_t r = rows.pitch > 0 ? floorDiv(y - rows.start, rows.pitch) : 0;
            const int64_t c = columns.pitch > 0 ? floorDiv(x - columns.start, columns.pitch) : 0;
            auto [it, added] = lost.try_emplace({r, c});
            LostInk& group = it->second;
            if (added) group = {r, c, 0, x, y, x, y};
            ++group.pixels;
            group.left = std::min(group.left, x);
            group.right = std::max(group.right, x);
            group.bottom = std::max(group.bottom, y);
            if (isGlyphInk(sheet, plan, area, x, y)) ++group.glyphPixels;
        });
    }
    for (const auto& entry : lost) {
        plan.lost.push_back(entry.second);
        if (entry.second.ofGlyphs()) plan.glyphLostPixels += entry.second.pixels;
    }
    return plan;
}
