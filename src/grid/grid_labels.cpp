/*
 * Decides whether the first row and column of a grid's cells are labels, by turning each cell's
 * ink into a text key and comparing keys. labelLines collects the keys of the first row, then
 * counts how many keys of the first column occur among them. chartLabels runs that test on the
 * grid moved down by zero, one or two rows, and measures how far the labels reach at the first
 * offset that passes.
 */
#include "grid/grid_labels.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "sheet/font_sheet.h"

namespace {

bool inkAt(const FontSheet& sheet, int64_t x, int64_t y) {
    if (x < 0 || y < 0 || y >= sheet.height || x >= int64_t{sheet.rowStride} * 8) return false;
    // Rows are stored bottom up, so y counted from the top is flipped; the leftmost pixel of a
    // byte is its highest bit.
    return sheet.storedRow(sheet.height - 1 - y)[x >> 3] & (0x80 >> (x & 7));
}

// The ink of cell (r, c) cut to its box, as text; empty for a blank cell.
std::string cellInk(const FontSheet& sheet, const AxisGrid& rows, const AxisGrid& columns, int64_t r, int64_t c) {
    const int64_t top = rows.start + r * rows.pitch, left = columns.start + c * columns.pitch;
    const int64_t bottom = std::min<int64_t>(top + rows.size, sheet.height);
    const int64_t right = std::min<int64_t>(left + columns.size, int64_t{sheet.rowStride} * 8);
    int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = -1, y1 = -1;
    for (int64_t y = std::max<int64_t>(top, 0); y < bottom; ++y)
        for (int64_t x = std::max<int64_t>(left, 0); x < right; ++x)
            if (inkAt(sheet, x, y)) x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    if (x1 < 0) return {};
    // The size keeps apart boxes with the same pixels in another shape: three in a row give
    // 3x1:###, three in a column 1x3:###.
    std::string key = std::to_string(x1 - x0 + 1) + "x" + std::to_string(y1 - y0 + 1) + ":";
    for (int64_t y = y0; y <= y1; ++y)
        for (int64_t x = x0; x <= x1; ++x) key += inkAt(sheet, x, y) ? '#' : '.';
    return key;
}

// Cells past the sheet hold nothing, however many a given count makes.
int64_t cellsOver(const AxisGrid& grid, int64_t lines) {
    return std::min(grid.count, ceilDiv(lines - grid.start, grid.pitch));
}

// Title rows a chart may hold before its labels, at the grid's pitch.
constexpr int64_t kMostTitleRows = 2;

}  // namespace

bool labelLines(const FontSheet& sheet, const AxisGrid& rows, const AxisGrid& columns) {
    if (!rows.found || !columns.found || rows.count < 3 || columns.count < 5) return false;
    if (!cellInk(sheet, rows, columns, 0, 0).empty()) return false;
    const int64_t across = cellsOver(columns, int64_t{sheet.rowStride} * 8);
    const int64_t down = cellsOver(rows, sheet.height);
    std::vector<std::string> above;
    for (int64_t c = 1; c < across; ++c) {
        std::string ink = cellInk(sheet, rows, columns, 0, c);
        if (!ink.empty()) above.push_back(std::move(ink));
    }
    const std::set<std::string> distinct(above.begin(), above.end());
    // Five inked cells need four different keys: 4 * 4 >= 3 * 5, while three give only 12.
    if (above.size() < 4 || 4 * distinct.size() < 3 * above.size()) return false;
    size_t beside = 0, again = 0;
    for (int64_t r = 1; r < down; ++r) {
        const std::string ink = cellInk(sheet, rows, columns, r, 0);
        if (ink.empty()) continue;
        ++beside;
        again += distinct.count(ink);
    }
    // With two or three labels beside the rows all must recur above; with four, one may differ.
    return beside >= 2 && 4 * again >= 3 * beside;
}

ChartLabels chartLabels(const FontSheet& sheet, const AxisGrid& rows, const AxisGrid& columns) {
    ChartLabels labels;
    for (int64_t title = 0; title <= kMostTitleRows && title + 3 <= rows.count; ++title) {
        AxisGrid below = rows;
        below.start += title * rows.pitch;
        below.count -= title;
        if (!labelLines(sheet, below, columns)) continue;
        labels.found = true;
        labels.titleRows = title;
        const int64_t across = cellsOver(columns, int64_t{sheet.rowStride} * 8);
        const int64_t down = cellsOver(below, sheet.height);
        // The last inked index wins, so a blank label in between still counts: ink in cells 1, 2,
        // 3 and 5 gives 5.
        for (int64_t c = 1; c < across; ++c)
            if (!cellInk(sheet, below, columns, 0, c).empty()) labels.columns = c;
        for (int64_t r = 1; r < down; ++r)
            if (!cellInk(sheet, below, columns, r, 0).empty()) labels.rows = r;
        return labels;
    }
    return labels;
}
