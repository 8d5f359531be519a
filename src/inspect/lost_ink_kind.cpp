/*
 * Decides whether ink that the windows leave out still belongs to a glyph. glyphArea boxes in the
 * written windows, and isGlyphInk tries that box, then the sheet's own grid, then the neighbouring
 * pixels. glyphArea leaves ownRows and ownColumns at their defaults, so the grid test needs them
 * filled in separately.
 */
#include "inspect/lost_ink_kind.h"

#include <algorithm>

#include "grid/sheet_finder.h"
#include "inspect/ink_pixels.h"
#include "inspect/window_plan.h"
#include "sheet/font_sheet.h"

GlyphArea glyphArea(const WindowPlan& plan, int64_t width, int64_t height) {
    GlyphArea area;
    if (plan.glyphRows.empty() || plan.columns == 0 || plan.glyphWidth == 0) return area;
    const int64_t lastColumn = static_cast<int64_t>(std::min<uint64_t>(plan.columns, INT32_MAX)) - 1;
    area.left = plan.windowLeft;
    // Inclusive edge: left 1, 4 columns, pitch 8 and width 3 give 1 + 3 * 8 + 3 - 1 = 27.
    area.right = std::min<int64_t>(plan.windowLeft + lastColumn * plan.pitchX + plan.glyphWidth - 1,
                                   width - 1);
    const WindowPlan::GlyphRow& last = plan.glyphRows.back();
    area.top = std::max<int64_t>(plan.glyphRows.front().top, 0);
    area.bottom = std::min<int64_t>(last.top + last.lines - 1, height - 1);
    return area;
}

bool isGlyphInk(const FontSheet& sheet, const WindowPlan& plan, const GlyphArea& area, int64_t x,
                int64_t y) {
    if (x >= area.left && x <= area.right && y >= area.top && y <= area.bottom) return true;
    if (area.ownRows.found && area.ownColumns.found && inGridWindow(y, area.ownRows) &&
        inGridWindow(x, area.ownColumns))
        return true;
    const int64_t width = int64_t{sheet.rowStride} * 8;
    for (int64_t ny = y - 1; ny <= y + 1; ++ny)
        for (int64_t nx = x - 1; nx <= x + 1; ++nx) {
            if (nx < 0 || ny < 0 || nx >= width || ny >= sheet.height || (nx == x && ny == y)) continue;
            // A neighbour that is itself lost, or part of a rule, does not tie this pixel to a
            // glyph.
            if (inkAt(sheet, nx, ny) && !plan.isRule(nx, ny) && !plan.isLost(nx, ny)) return true;
        }
    return false;
}
