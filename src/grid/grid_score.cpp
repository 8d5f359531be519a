#include "grid/grid_score.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

constexpr double share(uint64_t part, uint64_t whole) {
    return whole == 0 ? 0.0 : static_cast<double>(part) / static_cast<double>(whole);
}

// Windows whose own pieces leave blank lines between ink. `cover` counts,
// as differences from the line before, the pieces within a window over
// each line; `inked` marks the windows that hold any. Linear in the lines,
// as every candidate is scored so.
int64_t splitWindows(const AxisGrid& grid, const std::vector<int32_t>& cover, const std::vector<uint8_t>& inked) {
    const int64_t lines = static_cast<int64_t>(cover.size());
    std::vector<int32_t> covered(cover.size());
    int32_t running = 0;
    for (size_t i = 0; i < cover.size(); ++i) covered[i] = running += cover[i];
    int64_t split = 0;
    for (int64_t k = 0; k < grid.count; ++k) {
        if (!inked[static_cast<size_t>(k)]) continue;
        const int64_t begin = std::max<int64_t>(grid.start + k * grid.pitch, 0);
        const int64_t end = std::min(grid.start + k * grid.pitch + grid.size, lines);
        int state = 0;  // 0 before ink, 1 in ink, 2 in a gap after ink
        for (int64_t i = begin; i < end && state < 3; ++i) {
            const bool ink = covered[static_cast<size_t>(i)] > 0;
            state = state == 0 ? (ink ? 1 : 0) : state == 1 ? (ink ? 1 : 2) : (ink ? 3 : 2);
        }
        split += state == 3 ? 1 : 0;
    }
    return split;
}

// The larger share of weight at the most common offset of the pieces'
// first lines in their windows, or of their last lines.
double commonPlace(const std::vector<uint64_t>& tops, const std::vector<uint64_t>& bottoms, uint64_t weight) {
    if (weight == 0) return 1;
    const uint64_t top = *std::max_element(tops.begin(), tops.end());
    const uint64_t bottom = *std::max_element(bottoms.begin(), bottoms.end());
    return share(std::max(top, bottom), weight);
}

// The ink of the windows' lines summed over all windows, line by line.
std::vector<uint64_t> foldedWindows(const std::vector<uint64_t>& ink, const AxisGrid& grid) {
    const int64_t lines = static_cast<int64_t>(ink.size());
    std::vector<uint64_t> folded(static_cast<size_t>(grid.size));
    const WindowReach over = windowReach(grid, 0, lines - 1);
    for (int64_t k = over.from; k <= over.to; ++k)
        for (int64_t o = 0; o < grid.size; ++o) {
            const int64_t i = grid.start + k * grid.pitch + o;
            if (i >= 0 && i < lines) folded[static_cast<size_t>(o)] += ink[static_cast<size_t>(i)];
        }
    return folded;
}

// A line counts as nearly blank below a quarter of the mean line, and as
// inside the windows with a quarter of their ink or more on either side:
// the blank lines a glyph keeps above and below it are no gap. `folded`:
// the windows' ink summed line by line (foldedWindows).
double innerGapOf(const std::vector<uint64_t>& folded) {
    if (folded.size() < 3) return 0;
    uint64_t sum = 0;
    for (const uint64_t line : folded) sum += line;
    if (sum == 0) return 0;
    uint64_t before = 0, lightest = UINT64_MAX;
    for (size_t o = 0; o + 1 < folded.size(); ++o) {
        if (4 * before >= sum && 4 * (sum - before - folded[o]) >= sum) lightest = std::min(lightest, folded[o]);
        before += folded[o];
    }
    if (lightest == UINT64_MAX) return 0;
    const double mean = static_cast<double>(sum) / static_cast<double>(folded.size());
    return std::max(0.0, 1 - 4 * static_cast<double>(lightest) / mean);
}

// The ink of each inked cell's lighter edge line against its mean line:
// glyphs leave a line of their cell blank. Windows with paper between
// them leave that paper out: there the ink of the lines between them,
// against the windows' mean line, as windows that leave a glyph's light
// edge out are no better than whole cells that hold it.
double edgesOf(const std::vector<uint64_t>& ink, const AxisGrid& grid) {
    const int64_t lines = static_cast<int64_t>(ink.size());
    const auto at = [&](int64_t i) { return i >= 0 && i < lines ? ink[static_cast<size_t>(i)] : 0; };
    if (grid.size < grid.pitch) {
        uint64_t gap = 0, inside = 0;
        // Only the lines on the sheet: a given pitch may be billions.
        for (int64_t k = 0; k < grid.count; ++k) {
            const int64_t from = grid.start + k * grid.pitch;
            for (int64_t i = std::max<int64_t>(from, 0); i < std::min(from + grid.pitch, lines); ++i) {
                if (i - from < grid.size) inside += at(i);
                else if (k + 1 < grid.count) gap += at(i);
            }
        }
        const uint64_t gapLines = static_cast<uint64_t>((grid.count - 1) * (grid.pitch - grid.size));
        return gapLines == 0 ? 0 : share(gap * static_cast<uint64_t>(grid.count * grid.size), inside * gapLines);
    }
    uint64_t edge = 0, mean = 0;
    for (int64_t k = 0; k < grid.count; ++k) {
        const int64_t first = grid.start + k * grid.pitch, last = first + grid.size - 1;
        uint64_t sum = 0;
        for (int64_t i = first; i <= last; ++i) sum += at(i);
        if (sum == 0) continue;
        edge += std::min(at(first), at(last)) * static_cast<uint64_t>(grid.size);
        mean += sum;
    }
    return share(edge, mean);
}

}  // namespace

namespace {

// repeatedRows, from the windows' ink summed line by line.
double repeatedRowsOf(std::vector<uint64_t> folded) {
    constexpr int64_t kLeastPart = 6, kMostParts = 4;
    if (static_cast<int64_t>(folded.size()) < 2 * kLeastPart || folded.size() > 4096) return 0;
    // Blank lines at either end (past the sheet, or paper a window holds
    // beyond its glyphs) belong to no glyph row.
    while (!folded.empty() && folded.back() == 0) folded.pop_back();
    const auto first = std::find_if(folded.begin(), folded.end(), [](uint64_t line) { return line > 0; });
    folded.erase(folded.begin(), first);
    const int64_t size = static_cast<int64_t>(folded.size());
    double likest = 0;
    for (int64_t parts = 2; parts <= kMostParts; ++parts) {
        const int64_t part = ceilDiv(size, parts);
        if (part < kLeastPart) break;
        // Each part's share of its ink on each line against the next
        // part's; the least alike pair counts, as every glyph row stacked
        // in a window looks alike, where the parts of one glyph row differ
        // at its top or bottom.
        double least = 1;
        for (int64_t from = 0; from + part < size; from += part) {
            uint64_t a = 0, b = 0;
            for (int64_t i = from; i < from + part && i + part < size; ++i)
                a += folded[static_cast<size_t>(i)], b += folded[static_cast<size_t>(i + part)];
            double alike = 0;
            for (int64_t i = from; i < from + part && i + part < size && a > 0 && b > 0; ++i)
                alike += std::min(static_cast<double>(folded[static_cast<size_t>(i)]) / static_cast<double>(a),
                                  static_cast<double>(folded[static_cast<size_t>(i + part)]) / static_cast<double>(b));
            least = std::min(least, alike);
        }
        likest = std::max(likest, least);
    }
    return likest;
}

}  // namespace

double repeatedRows(const std::vector<uint64_t>& ink, const AxisGrid& grid) {
    if (!grid.found || grid.pitch <= 0 || grid.size <= 0 || grid.size > 4096) return 0;
    return repeatedRowsOf(foldedWindows(ink, grid));
}

WindowReach windowReach(const AxisGrid& grid, int64_t first, int64_t last) {
    WindowReach r;
    if (!grid.found || grid.pitch <= 0 || grid.size <= 0 || grid.count <= 0) return r;
    r.from = std::max<int64_t>(ceilDiv(first - grid.start - grid.size + 1, grid.pitch), 0);
    r.to = std::min<int64_t>(floorDiv(last - grid.start, grid.pitch), grid.count - 1);
    const int64_t begin = grid.start + r.from * grid.pitch;
    r.within = r.from == r.to && begin <= first && last < begin + grid.size;
    return r;
}

ScoreAxis scoreAxisOf(const std::vector<InkComponent>& pieces, std::vector<uint64_t> ink, bool rows) {
    ScoreAxis axis;
    axis.rows = rows;
    axis.ink = std::move(ink);
    std::vector<uint64_t> sizes;
    for (const InkComponent& piece : pieces)
        if (piece.pixels > kStrayPixels) sizes.push_back(piece.pixels);
    if (sizes.empty()) return axis;
    std::nth_element(sizes.begin(), sizes.begin() + static_cast<long>(sizes.size() / 2), sizes.end());
    const uint64_t most = sizes[sizes.size() / 2];
    for (const InkComponent& piece : pieces) {
        if (piece.pixels <= kStrayPixels) continue;
        const uint64_t weight = std::min(piece.pixels, most);
        axis.pieces.push_back(rows ? PieceSpan{piece.top, piece.bottom, weight}
                                   : PieceSpan{piece.left, piece.right, weight});
        axis.totalWeight += weight;
    }
    // Every candidate reads every span: the glyphs of a row share a few
    // spans, so pieces over the same lines are scored as one.
    std::sort(axis.pieces.begin(), axis.pieces.end(), [](const PieceSpan& a, const PieceSpan& b) {
        return a.first != b.first ? a.first < b.first : a.last < b.last;
    });
    size_t kept = 0;
    for (const PieceSpan& span : axis.pieces) {
        if (kept > 0 && axis.pieces[kept - 1].first == span.first && axis.pieces[kept - 1].last == span.last) {
            axis.pieces[kept - 1].weight += span.weight;
            axis.pieces[kept - 1].pieces += span.pieces;
        } else {
            axis.pieces[kept++] = span;
        }
    }
    axis.pieces.resize(kept);
    return axis;
}

double AxisScore::cutCost() const {
    return kTouchingWeight * (std::min(cut, kTouchingShare) + joined) +
           kCutWeight * std::max(0.0, cut - kTouchingShare);
}

bool touchesThrough(const std::vector<uint64_t>& ink) {
    const auto first = std::find_if(ink.begin(), ink.end(), [](uint64_t line) { return line > 0; });
    const auto last = std::find_if(ink.rbegin(), ink.rend(), [](uint64_t line) { return line > 0; }).base();
    if (first >= last) return false;
    const int64_t blank = std::count(first, last, uint64_t{0});
    return kLinesABlank * blank < last - first;
}

double edgeJoins(const std::vector<uint64_t>& bridges, const AxisGrid& grid) {
    const int64_t lines = static_cast<int64_t>(bridges.size());
    if (!grid.found || grid.pitch <= 0 || grid.size != grid.pitch || grid.count < kEdgesToJoin + 1) return 1;
    const WindowReach over = windowReach(grid, 0, lines - 1);
    if (over.to - over.from < kEdgesToJoin) return 1;
    // The span of the windows over the sheet; a line pairs with the one
    // before it, so the span's first line pairs with nothing in it.
    const int64_t first = grid.start + over.from * grid.pitch;
    const int64_t last = std::min(grid.start + (over.to + 1) * grid.pitch, lines);
    uint64_t all = 0, atEdges = 0;
    for (int64_t i = std::max<int64_t>(first + 1, 1); i < last; ++i) all += bridges[static_cast<size_t>(i)];
    int64_t edges = 0;
    for (int64_t k = over.from + 1; k <= over.to; ++k) {
        const int64_t edge = grid.start + k * grid.pitch;
        if (edge <= 0 || edge >= lines) continue;
        atEdges += bridges[static_cast<size_t>(edge)];
        ++edges;
    }
    if (edges < kEdgesToJoin || all == 0) return 1;
    const int64_t spanned = last - std::max<int64_t>(first + 1, 1);
    return static_cast<double>(atEdges) * static_cast<double>(spanned) /
           (static_cast<double>(all) * static_cast<double>(edges));
}

double AxisScore::total() const {
    return cutCost() + kOutsideWeight * outside + kEdgeWeight * edges + kPlacementWeight * placement +
           kSplitWeight * split + kInnerGapWeight * innerGap + kRepeatWeight * repeat;
}

bool thinWithin(const std::vector<uint64_t>& bridges, const AxisGrid& grid) {
    for (int64_t parts = 2; parts <= 4; ++parts) {
        if (grid.pitch % parts != 0) continue;
        bool thin = true;
        for (int64_t k = 1; k < parts && thin; ++k) {
            AxisGrid within = grid;
            within.start += k * grid.pitch / parts;
            thin = edgeJoins(bridges, within) <= kThinJoins;
        }
        if (thin) return true;
    }
    return false;
}

AxisScore scoreAxisGrid(const ScoreAxis& axis, const AxisGrid& whole) {
    AxisScore score;
    score.outside = 1;
    const int64_t lines = static_cast<int64_t>(axis.ink.size());
    // Only the windows over the sheet hold anything: a given count far past
    // it costs nothing to score, and a window far larger explains nothing.
    if (!whole.found || whole.pitch <= 0 || whole.size <= 0 || whole.count <= 0 || whole.size > 2 * lines + 64)
        return score;
    const WindowReach over = windowReach(whole, 0, lines - 1);
    if (over.from > over.to) return score;
    AxisGrid grid = whole;
    grid.start += over.from * grid.pitch;
    grid.count = over.to - over.from + 1;
    const int64_t end = whole.end();  // past the last window
    uint64_t cut = 0, between = 0, apartBefore = 0, apartAfter = 0, placed = 0;
    std::vector<uint64_t> tops(static_cast<size_t>(grid.size)), bottoms(static_cast<size_t>(grid.size));
    std::vector<int32_t> cover(axis.ink.size() + 1);
    std::vector<uint8_t> inked(static_cast<size_t>(grid.count));
    for (const PieceSpan& piece : axis.pieces) {
        const WindowReach r = windowReach(grid, piece.first, piece.last);
        if (r.from > r.to) {
            // A title or labels lie within a few lines of cells of the
            // grid; ink farther on is glyphs the windows left out.
            const int64_t reach = kApartPitches * whole.pitch;
            const bool before = piece.last < whole.start && piece.first >= whole.start - reach;
            const bool after = piece.first >= end && piece.last < end + reach;
            (before ? apartBefore : after ? apartAfter : between) += piece.weight;
        } else if (!r.within) {
            cut += piece.weight;
            score.cutPieces += piece.pieces;
        } else {
            const int64_t begin = grid.start + r.from * grid.pitch;
            tops[static_cast<size_t>(piece.first - begin)] += piece.weight;
            bottoms[static_cast<size_t>(begin + grid.size - 1 - piece.last)] += piece.weight;
            placed += piece.weight;
            if (static_cast<size_t>(piece.last) + 1 >= cover.size()) cover.resize(static_cast<size_t>(piece.last) + 2);
            ++cover[static_cast<size_t>(piece.first)];
            --cover[static_cast<size_t>(piece.last) + 1];
            inked[static_cast<size_t>(r.from)] = 1;
        }
    }
    score.cut = share(cut, axis.totalWeight);
    score.joins = edgeJoins(axis.bridges, grid);
    if (score.joins <= kThinJoins && !thinWithin(axis.bridges, grid)) std::swap(score.cut, score.joined);
    // A title or labels lie on one side of the glyphs: ink set apart on
    // both is glyphs the windows left out at either end.
    if (apartBefore > 0 && apartAfter > 0) between += apartBefore + apartAfter, apartBefore = apartAfter = 0;
    score.leftOut = share(between, axis.totalWeight);
    score.outside = score.leftOut + kApartShare * share(apartBefore + apartAfter, axis.totalWeight);
    score.placement = 1 - commonPlace(tops, bottoms, placed);
    // Windows with ink, counted once each.
    const auto windows = std::count(inked.begin(), inked.end(), 1);
    score.glyphWindows = windows;
    score.splitWindows = splitWindows(grid, cover, inked);
    score.splitShare = windows == 0 ? 0 : static_cast<double>(score.splitWindows) / static_cast<double>(windows);
    score.split = std::max(0.0, 2 * score.splitShare - 1);
    // The windows' ink line by line, once for both terms that read it.
    std::vector<uint64_t> folded = foldedWindows(axis.ink, grid);
    score.innerGap = innerGapOf(folded);
    score.edges = edgesOf(axis.ink, grid);
    if (axis.rows)
        score.repeat = std::max(0.0, (repeatedRowsOf(std::move(folded)) - kRepeatFrom) / (1 - kRepeatFrom));
    return score;
}

int64_t piecesCutWithin(const ScoreAxis& axis, const AxisGrid& grid, int64_t longest) {
    int64_t cut = 0;
    for (const PieceSpan& piece : axis.pieces) {
        if (piece.last - piece.first >= longest) continue;
        const WindowReach r = windowReach(grid, piece.first, piece.last);
        if (r.from <= r.to && !r.within) cut += piece.pieces;
    }
    return cut;
}

double priorCost(const AxisGrid& rows, const AxisGrid& columns) {
    if (!rows.found || !columns.found) return 0;
    double cost = 0;
    if (columns.count == 16 || columns.count == 32) cost -= 0.02;
    const int64_t total = rows.count * columns.count;
    if (total == 95 || total == 96 || total == 128 || total == 256 || total == 512) cost -= 0.02;
    // Glyph cells about as tall as wide, or up to two and a half times taller.
    if (2 * rows.size < 2 * columns.size || 2 * rows.size > 5 * columns.size) cost += 0.02;
    if (rows.size < 5 || rows.size > 32 || columns.size < 3 || columns.size > 32) cost += 0.01;
    return cost;
}
