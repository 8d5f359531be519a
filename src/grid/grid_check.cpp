#include "grid/grid_check.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The windows of `grid` that lines first ... last reach, as [from, to]
// (from > to: none), and whether one window holds them all.
struct Reach {
    int64_t from = 0, to = -1;
    bool within = false;
};

Reach reach(const AxisGrid& grid, int64_t first, int64_t last) {
    Reach r;
    if (!grid.found || grid.pitch <= 0 || grid.size <= 0 || grid.count <= 0) return r;
    r.from = std::max<int64_t>(ceilDiv(first - grid.start - grid.size + 1, grid.pitch), 0);
    r.to = std::min<int64_t>(floorDiv(last - grid.start, grid.pitch), grid.count - 1);
    const int64_t begin = grid.start + r.from * grid.pitch;
    r.within = r.from == r.to && begin <= first && last < begin + grid.size;
    return r;
}

}  // namespace

GridCheck checkGrid(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns) {
    GridCheck check;
    std::set<std::pair<int64_t, int64_t>> crossing;
    const auto written = [&](const InkComponent& piece, Reach& down, Reach& across) {
        down = reach(rows, piece.top, piece.bottom);
        across = reach(columns, piece.left, piece.right);
        // Pieces no window reaches are never written: ink left out.
        return piece.pixels > kStrayPixels && down.from <= down.to && across.from <= across.to;
    };
    std::vector<uint64_t> sizes;
    Reach down, across;
    for (const InkComponent& piece : pieces)
        if (written(piece, down, across)) sizes.push_back(piece.pixels);
    if (sizes.empty()) return check;
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(sizes.size() / 2), sizes.end());
    const uint64_t most = sizes[sizes.size() / 2];
    for (const InkComponent& piece : pieces) {
        if (!written(piece, down, across)) continue;
        const uint64_t weight = std::min(piece.pixels, most);
        check.checkedPixels += piece.pixels;
        check.checkedWeight += weight;
        if (!down.within) check.rowCutPixels += piece.pixels, check.rowCutWeight += weight, ++check.rowCutPieces;
        if (!across.within)
            check.columnCutPixels += piece.pixels, check.columnCutWeight += weight, ++check.columnCutPieces;
        // Whole cells that touch hand on what crosses their edge to the
        // next; windows with paper between them lose it.
        const bool intoPaper = (!down.within && rows.size < rows.pitch) || (!across.within && columns.size < columns.pitch);
        if (!intoPaper) continue;
        for (int64_t r = down.from; r <= down.to; ++r)
            for (int64_t c = across.from; c <= across.to; ++c) crossing.insert({r, c});
    }
    check.crossingCells = static_cast<int64_t>(crossing.size());
    return check;
}
