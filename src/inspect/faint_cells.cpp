/*
 * Walks the cells of a window plan and reports those planned without ink whose window holds some
 * faint pixels. findFaintCells chooses the cells and judges the share of faint pixels; scanWindow
 * counts them and finds their bounding box and the level nearest the ink. Boxes are in image
 * pixels from the top left, right and bottom inclusive.
 */
#include "inspect/faint_cells.h"

#include <algorithm>

namespace {

// The faint pixels of one window, clipped to the image.
FaintCell scanWindow(const ShadeSplit& shades, const std::vector<uint8_t>& levels, int64_t width,
                     int64_t height, int64_t left, int64_t top, int64_t right, int64_t bottom) {
    FaintCell cell;
    // Starts just outside the levels on the paper side, so the first faint level always replaces
    // it.
    cell.inkiest = shades.inkBelow ? kLevels : -1;
    for (int64_t y = std::max<int64_t>(top, 0); y <= std::min(bottom, height - 1); ++y) {
        for (int64_t x = std::max<int64_t>(left, 0); x <= std::min(right, width - 1); ++x) {
            const int level = levels[static_cast<size_t>(y * width + x)];
            if (!shades.faint(level)) continue;
            if (cell.pixels++ == 0) cell.left = x, cell.top = y, cell.right = x, cell.bottom = y;
            cell.left = std::min(cell.left, x), cell.right = std::max(cell.right, x);
            // Rows are visited downwards, so the first pixel fixed the top and the latest gives
            // the bottom.
            cell.bottom = y;
            cell.inkiest = shades.inkBelow ? std::min(cell.inkiest, level) : std::max(cell.inkiest, level);
        }
    }
    return cell;
}

}  // namespace

std::vector<FaintCell> findFaintCells(const WindowPlan& plan, const ShadeSplit& shades,
                                      const std::vector<uint8_t>& levels, int64_t width) {
    std::vector<FaintCell> found;
    // A range such as 0 to -1 holds no faint level; a width of zero would break the division
    // below.
    if (levels.empty() || width <= 0 || shades.faintTo < shades.faintFrom) return found;
    const int64_t height = static_cast<int64_t>(levels.size()) / width;
    for (size_t g = 0; g < plan.glyphRows.size(); ++g) {
        const WindowPlan::GlyphRow& row = plan.glyphRows[g];
        // The last glyph row ends at its first blank cell, which is named too.
        const uint64_t cells = std::min(plan.columns, row.written + (row.last ? 1 : 0));
        for (uint64_t j = 0; j < cells; ++j) {
            const size_t index = g * plan.columns + j;
            if (index >= plan.cellInk.size() || plan.cellInk[index]) continue;
            const int64_t left = plan.windowLeft + static_cast<int64_t>(j) * plan.pitchX;
            const int64_t right = left + plan.glyphWidth - 1;
            FaintCell cell = scanWindow(shades, levels, width, height, left, row.top, right,
                                        row.top + row.lines - 1);
            const int64_t area = int64_t{plan.glyphWidth} * row.lines;
            // In a 3 x 3 window, 4 faint pixels (8 <= 9) are reported and 5 (10 > 9) are not.
            if (cell.pixels == 0 || static_cast<int64_t>(cell.pixels) * 2 > area) continue;
            cell.glyphRow = g;
            cell.column = j;
            found.push_back(cell);
        }
    }
    return found;
}
