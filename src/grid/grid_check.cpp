#include "grid/grid_check.h"

#include <algorithm>
#include <set>
#include <utility>

GridCheck checkGrid(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns) {
    GridCheck check;
    std::set<std::pair<int64_t, int64_t>> crossing;
    const auto written = [&](const InkComponent& piece, WindowReach& down, WindowReach& across) {
        down = windowReach(rows, piece.top, piece.bottom);
        across = windowReach(columns, piece.left, piece.right);
        // Pieces no window reaches are never written: ink left out.
        return piece.pixels > kStrayPixels && down.from <= down.to && across.from <= across.to;
    };
    std::vector<uint64_t> sizes;
    WindowReach down, across;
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
