#include "grid/grid_check.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int64_t, int64_t>;  // glyph row, column

// Each piece with the windows it reaches both ways, worked out once: every
// check below reads them, and a sheet of 65,536 glyphs holds as many pieces.
struct Placed {
    const InkComponent* piece;
    WindowReach down, across;
};

std::vector<Placed> placedPieces(const std::vector<InkComponent>& pieces, const AxisGrid& rows,
                                 const AxisGrid& columns) {
    std::vector<Placed> placed;
    placed.reserve(pieces.size());
    for (const InkComponent& piece : pieces)
        placed.push_back({&piece, windowReach(rows, piece.top, piece.bottom),
                          windowReach(columns, piece.left, piece.right)});
    return placed;
}

// A glyph drawn in its cell reaches an edge from inside it, so the part of
// a piece past a column edge is hardly ever one line along that edge: of
// the console fonts of 8 columns or fewer, one glyph in one font is drawn
// so (2 pixels). Where that line is all the ink of the cell past the edge,
// it is the glyph beside reaching into a blank cell, as outline fonts
// rounded to whole pixels overhang their advance by a line. Above and below
// an edge a line proves nothing: underscores and macrons lie along them.
std::vector<std::pair<Cell, Cell>> overhangCandidates(const std::vector<Placed>& placed, const AxisGrid& columns) {
    std::vector<std::pair<Cell, Cell>> found;  // the cell reached into, and the glyph's own
    if (!columns.found || columns.size != columns.pitch) return found;
    for (const Placed& p : placed) {
        const InkComponent& piece = *p.piece;
        const WindowReach &down = p.down, &across = p.across;
        if (piece.pixels <= kStrayPixels) continue;
        if (down.from != down.to || across.to != across.from + 1) continue;
        const int64_t edge = columns.start + across.to * columns.pitch;
        if (piece.right == edge) found.push_back({{down.from, across.to}, {down.from, across.from}});
        if (piece.left == edge - 1) found.push_back({{down.from, across.from}, {down.from, across.to}});
    }
    return found;
}

// The cells reached into that no piece but the one reaching in holds,
// and the cells of the glyphs that reach into them.
std::set<Cell> overhangCells(const std::vector<Placed>& placed, const AxisGrid& columns) {
    const std::vector<std::pair<Cell, Cell>> candidates = overhangCandidates(placed, columns);
    std::set<Cell> overhang;
    if (candidates.empty()) return overhang;
    std::set<Cell> reachedInto;
    for (const auto& c : candidates) reachedInto.insert(c.first);
    // How many pieces reach each of those cells: one is the piece itself.
    // Marks count too: a glyph of dots is all marks.
    std::set<Cell> shared, seen;
    for (const Placed& p : placed) {
        const WindowReach &down = p.down, &across = p.across;
        for (int64_t r = down.from; r <= down.to; ++r)
            for (auto it = reachedInto.lower_bound({r, across.from}); it != reachedInto.end() && *it <= Cell{r, across.to};
                 ++it)
                if (!seen.insert(*it).second) shared.insert(*it);
    }
    for (const auto& c : candidates)
        if (!shared.count(c.first)) {
            overhang.insert(c.first);
            overhang.insert(c.second);
        }
    return overhang;
}

int64_t halfRowPairOf(const std::vector<Placed>& placed, const AxisGrid& rows) {
    // The first and last inked line of each row window, from the pieces it
    // holds whole.
    std::map<int64_t, std::pair<int64_t, int64_t>> inked;
    for (const Placed& p : placed) {
        const InkComponent& piece = *p.piece;
        const WindowReach &down = p.down, &across = p.across;
        if (piece.pixels <= kStrayPixels || !down.within || across.from > across.to) continue;
        const auto [at, fresh] = inked.try_emplace(down.from, piece.top, piece.bottom);
        if (fresh) continue;
        at->second.first = std::min(at->second.first, piece.top);
        at->second.second = std::max(at->second.second, piece.bottom);
    }
    const auto small = [&](const std::pair<int64_t, int64_t>& ink) {
        return 3 * (ink.second - ink.first + 1) <= rows.size;
    };
    int64_t first = -1, pairs = 0;
    for (auto it = inked.begin(); it != inked.end(); ++it) {
        const auto next = std::next(it);
        if (next == inked.end() || next->first != it->first + 1) continue;
        const int64_t upperMiddle = rows.start + it->first * rows.pitch + rows.size / 2;
        const int64_t lowerMiddle = rows.start + next->first * rows.pitch + (rows.size + 1) / 2;
        if ((small(it->second) && it->second.first >= upperMiddle) ||
            (small(next->second) && next->second.second < lowerMiddle)) {
            if (first < 0) first = it->first;
            ++pairs;
        }
    }
    // Rows cut in two make such a pair of every glyph row; a row of
    // accents alone among many (combining marks) is a row of glyphs.
    return 3 * pairs >= static_cast<int64_t>(inked.size()) ? first : -1;
}

bool holdsTwoRows(const std::vector<std::pair<int64_t, std::pair<int64_t, int64_t>>>& inCells, int64_t size) {
    // inCells: column, and a piece's first and last line within the window.
    // Lines are counted from the window's first inked line to its last, never
    // over the whole window: a window given far taller than the sheet would
    // otherwise cost memory in its height for every cell.
    int64_t top = size, bottom = -1;
    for (const auto& [column, span] : inCells) top = std::min(top, span.first), bottom = std::max(bottom, span.second);
    if (bottom < top) return false;
    const auto height = static_cast<size_t>(bottom - top + 1);
    std::map<int64_t, std::vector<bool>> covered;
    for (const auto& [column, span] : inCells) {
        std::vector<bool>& lines = covered.try_emplace(column, height, false).first->second;
        for (int64_t y = span.first; y <= span.second; ++y) lines[static_cast<size_t>(y - top)] = true;
    }
    const int64_t cells = static_cast<int64_t>(covered.size());
    if (cells < 4) return false;
    std::vector<int64_t> through(height, 0);
    for (const auto& [column, lines] : covered)
        for (size_t y = 0; y < height; ++y) through[y] += lines[y];
    const auto nearlyBlank = [&](int64_t y) { return 8 * through[static_cast<size_t>(y - top)] <= cells; };
    // One run of such lines inside the ink: a sheet drawn with blank scan
    // lines has one between every two lines of its glyphs.
    int64_t first = top, last = bottom, runs = 0, gapFrom = 0, gapTo = -1;
    while (first < last && nearlyBlank(first)) ++first;
    while (last > first && nearlyBlank(last)) --last;
    for (int64_t y = first + 1; y < last; ++y) {
        if (!nearlyBlank(y)) continue;
        if (!nearlyBlank(y - 1)) ++runs, gapFrom = y;
        gapTo = y;
    }
    const int64_t gap = std::max(gapFrom, size / 3);
    if (runs != 1 || gap > gapTo || gap >= size - size / 3) return false;
    int64_t above = 0, below = 0;
    for (const auto& [column, lines] : covered) {
        bool up = false, down = false;
        for (int64_t y = top; y <= bottom; ++y) {
            if (!lines[static_cast<size_t>(y - top)]) continue;
            up |= y < gap;
            down |= y > gap;
        }
        above += up;
        below += down;
    }
    return 4 * above >= 3 * cells && 4 * below >= 3 * cells;
}

int64_t stackedRowWindowOf(const std::vector<Placed>& placed, const AxisGrid& rows, const AxisGrid& columns) {
    if (!rows.found || !columns.found || rows.size < 6) return -1;
    std::map<int64_t, std::vector<std::pair<int64_t, std::pair<int64_t, int64_t>>>> byRow;
    for (const Placed& p : placed) {
        const InkComponent& piece = *p.piece;
        const WindowReach &down = p.down, &across = p.across;
        if (piece.pixels <= kStrayPixels || !down.within || across.from != across.to) continue;
        const int64_t top = rows.start + down.from * rows.pitch;
        byRow[down.from].push_back({across.from, {piece.top - top, piece.bottom - top}});
    }
    int64_t first = -1, stacked = 0;
    for (const auto& [row, inCells] : byRow)
        if (holdsTwoRows(inCells, rows.size)) {
            if (first < 0) first = row;
            ++stacked;
        }
    return 2 * stacked >= static_cast<int64_t>(byRow.size()) ? first : -1;
}

int64_t tallRowWindowOf(const std::vector<Placed>& placed, const AxisGrid& rows, const AxisGrid& columns) {
    const bool touching = columns.size == columns.pitch;
    const auto tooTall = [&](int64_t lines) {
        return touching ? 2 * lines > 5 * columns.size : lines > 5 * columns.size;
    };
    if (!rows.found || !columns.found || !tooTall(rows.size)) return -1;
    // Each row window's pieces as the lines they cover.
    std::map<int64_t, std::vector<std::pair<int64_t, int64_t>>> spans;
    for (const Placed& p : placed)
        if (p.piece->pixels > kStrayPixels && p.down.within) spans[p.down.from].push_back({p.piece->top, p.piece->bottom});
    int64_t first = -1, tall = 0;
    for (auto& [row, lines] : spans) {
        std::sort(lines.begin(), lines.end());
        int64_t reach = lines.front().second;
        bool gap = false;
        for (const auto& [top, bottom] : lines) {
            gap |= top > reach + 1;
            reach = std::max(reach, bottom);
        }
        // Short glyphs in a tall window are one row, whatever the window.
        if (gap || !tooTall(reach - lines.front().first + 1)) continue;
        if (first < 0) first = row;
        ++tall;
    }
    return 2 * tall >= static_cast<int64_t>(spans.size()) ? first : -1;
}

}  // namespace

int64_t tallRowWindow(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns) {
    return tallRowWindowOf(placedPieces(pieces, rows, columns), rows, columns);
}

int64_t halfRowPair(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns) {
    return halfRowPairOf(placedPieces(pieces, rows, columns), rows);
}

int64_t stackedRowWindow(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns) {
    return stackedRowWindowOf(placedPieces(pieces, rows, columns), rows, columns);
}

bool cellsFarWiderThanTall(const AxisGrid& rows, const AxisGrid& columns) {
    return rows.found && columns.found && 2 * columns.size > 5 * rows.size;
}

GridCheck checkGrid(const std::vector<InkComponent>& pieces, const AxisGrid& rows, const AxisGrid& columns,
                    const std::vector<uint64_t>& rowBridges, const std::vector<uint64_t>& columnBridges) {
    GridCheck check;
    check.rowsTouch = edgeJoins(rowBridges, rows) <= kThinJoins;
    check.columnsTouch = edgeJoins(columnBridges, columns) <= kThinJoins;
    const std::vector<Placed> placed = placedPieces(pieces, rows, columns);
    check.stackedRow = stackedRowWindowOf(placed, rows, columns);
    check.halfRows = halfRowPairOf(placed, rows);
    check.tallRow = tallRowWindowOf(placed, rows, columns);
    check.wideColumns = cellsFarWiderThanTall(rows, columns);
    std::set<Cell> crossing;
    // Pieces no window reaches are never written: ink left out.
    const auto written = [](const Placed& p) {
        return p.piece->pixels > kStrayPixels && p.down.from <= p.down.to && p.across.from <= p.across.to;
    };
    std::vector<uint64_t> sizes;
    for (const Placed& p : placed)
        if (written(p)) sizes.push_back(p.piece->pixels);
    if (sizes.empty()) return check;
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(sizes.size() / 2), sizes.end());
    const uint64_t most = sizes[sizes.size() / 2];
    for (const Placed& p : placed) {
        if (!written(p)) continue;
        const InkComponent& piece = *p.piece;
        const WindowReach &down = p.down, &across = p.across;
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
    const std::set<Cell> overhang = overhangCells(placed, columns);
    check.overhangCells = static_cast<int64_t>(overhang.size());
    crossing.insert(overhang.begin(), overhang.end());
    check.crossedCells = static_cast<int64_t>(crossing.size());
    return check;
}
