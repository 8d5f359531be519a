#include "grid/grid_finder.h"

#include <algorithm>
#include <tuple>

std::vector<InkRun> findInkRuns(const std::vector<bool>& blank) {
    std::vector<InkRun> runs;
    const int64_t n = static_cast<int64_t>(blank.size());
    for (int64_t i = 0; i < n;) {
        if (blank[i]) {
            ++i;
            continue;
        }
        InkRun run{i, i};
        while (run.last + 1 < n && !blank[run.last + 1]) ++run.last;
        runs.push_back(run);
        i = run.last + 1;
    }
    return runs;
}

namespace {

// One pitch and phase that leaves every kept ink run inside a window.
struct Fold {
    int64_t pitch = 0;
    int64_t windowResidue = 0;  // where a window starts, modulo the pitch
    int64_t size = 0;           // the lines of the period that hold ink
    size_t firstRun = 0, lastRun = 0;  // the runs it explains
    int64_t inkCells = 0;
    int64_t blankCells = 0;
    int64_t inkLines = 0;
    int64_t firstCell = 0, lastCell = 0;

    // More cells with ink, then (at one pitch) more ink explained when a
    // glyph's worth of lines is at stake, then the tighter window (a mark of a few lines or
    // a title left out is better than windows stretched around it), then
    // more ink explained, then fewer blank cells; among equals the smaller
    // pitch, which is tried first, stays.
    bool betterThan(const Fold& other) const {
        if (inkCells != other.inkCells) return inkCells > other.inkCells;
        if (pitch == other.pitch && std::abs(inkLines - other.inkLines) >= kGlyphLines)
            return inkLines > other.inkLines;
        return std::make_tuple(-size, inkLines, -blankCells) >
               std::make_tuple(-other.size, other.inkLines, -other.blankCells);
    }
    static constexpr int64_t kGlyphLines = 4;
};

// The residues that runs[first..last] cover at `pitch`, as sorted spans
// that neither overlap nor touch; false when a run is a period long.
// Spans, not a mark for each residue: every pitch up to the sheet's length
// (or 4096 lines) is folded, and a residue a step made that quadratic.
bool residueSpans(const std::vector<InkRun>& runs, size_t first, size_t last, int64_t pitch,
                  std::vector<InkRun>& spans) {
    spans.clear();
    for (size_t r = first; r <= last; ++r) {
        const int64_t length = runs[r].last - runs[r].first + 1;
        if (length >= pitch) return false;
        const int64_t from = runs[r].first % pitch, to = from + length - 1;
        if (to < pitch) {
            spans.push_back({from, to});
        } else {
            spans.push_back({from, pitch - 1});
            spans.push_back({0, to - pitch});
        }
    }
    std::sort(spans.begin(), spans.end(), [](const InkRun& a, const InkRun& b) { return a.first < b.first; });
    size_t kept = 0;
    for (const InkRun& span : spans) {
        if (kept > 0 && span.first <= spans[kept - 1].last + 1)
            spans[kept - 1].last = std::max(spans[kept - 1].last, span.last);
        else
            spans[kept++] = span;
    }
    spans.resize(kept);
    return true;
}

// Folds runs[first..last] at `pitch`; false when every line of the period
// holds ink somewhere.
bool foldRuns(const std::vector<InkRun>& runs, size_t first, size_t last, int64_t pitch,
              std::vector<InkRun>& spans, Fold& fold) {
    if (!residueSpans(runs, first, last, pitch, spans)) return false;
    int64_t inkLines = 0;
    for (size_t r = first; r <= last; ++r) inkLines += runs[r].last - runs[r].first + 1;
    // The longest stretch of blank residues, from the first inked residue
    // on and round the end of the period, is the space between cells (the
    // first of equals); the window starts right after it.
    int64_t bestGap = 0, gapEnd = 0;
    for (size_t k = 0; k < spans.size(); ++k) {
        const bool wraps = k + 1 == spans.size();
        const int64_t next = wraps ? spans[0].first + pitch : spans[k + 1].first;
        const int64_t gap = next - spans[k].last - 1;
        if (gap > bestGap) {
            bestGap = gap;
            gapEnd = (next - 1) % pitch;
        }
    }
    if (bestGap == 0) return false;
    fold.pitch = pitch;
    fold.windowResidue = (gapEnd + 1) % pitch;
    fold.size = pitch - bestGap;
    fold.firstRun = first;
    fold.lastRun = last;
    fold.inkLines = inkLines;
    fold.inkCells = 0;
    int64_t previous = 0;
    for (size_t r = first; r <= last; ++r) {
        const int64_t cell = floorDiv(runs[r].first - fold.windowResidue, pitch);
        if (fold.inkCells == 0 || cell != previous) ++fold.inkCells;
        if (r == first) fold.firstCell = cell;
        previous = cell;
    }
    fold.lastCell = previous;
    fold.blankCells = fold.lastCell - fold.firstCell + 1 - fold.inkCells;
    return true;
}

// A lone mark at either end, a whole blank cell away from the glyphs and
// smaller than half a glyph, is a stray mark rather than a row or column of
// glyphs of its own.
void dropLoneEnds(const std::vector<InkRun>& runs, std::vector<InkRun>& spans, Fold& fold) {
    for (bool changed = true; changed && fold.firstRun < fold.lastRun;) {
        changed = false;
        const auto cellOf = [&](size_t r) {
            return floorDiv(runs[r].first - fold.windowResidue, fold.pitch);
        };
        const auto lone = [&](size_t r, size_t neighbour) {
            const int64_t length = runs[r].last - runs[r].first + 1;
            const int64_t distance = std::abs(cellOf(r) - cellOf(neighbour));
            return distance >= 2 && 2 * length < fold.size;
        };
        Fold trimmed;
        if (lone(fold.lastRun, fold.lastRun - 1) &&
            foldRuns(runs, fold.firstRun, fold.lastRun - 1, fold.pitch, spans, trimmed)) {
            fold = trimmed;
            changed = true;
        } else if (lone(fold.firstRun, fold.firstRun + 1) &&
                   foldRuns(runs, fold.firstRun + 1, fold.lastRun, fold.pitch, spans, trimmed)) {
            fold = trimmed;
            changed = true;
        }
    }
}

}  // namespace

AxisGrid findAxisGrid(const std::vector<bool>& blank, const AxisGiven& given, int64_t maxPitch) {
    AxisGrid grid;
    const std::vector<InkRun> runs = findInkRuns(blank);
    if (runs.empty()) {
        grid.failure = "no line holds ink";
        return grid;
    }
    const int64_t lines = static_cast<int64_t>(blank.size());
    const int64_t span = runs.back().last - runs.front().first + 1;
    const size_t n = runs.size();
    // Up to two runs at either end may be left out (a title, a stray mark).
    const size_t trim = std::min<size_t>(2, n - 1);

    Fold best;
    bool any = false;
    std::vector<InkRun> spans;
    // A given pitch longer than the profile leaves room for one cell only,
    // and nothing to fold.
    const int64_t lowest = given.pitch > 0 ? given.pitch : std::max<int64_t>(2, given.size + 1);
    const int64_t highest = given.pitch > 0 ? std::min(given.pitch, lines) : std::min(lines, maxPitch);
    for (int64_t pitch = lowest; pitch <= highest; ++pitch) {
        // A coarser grid cannot hold more cells than this.
        if (any && span / pitch + 1 < best.inkCells) break;
        // Every fold below holds the runs between the ends it may leave out:
        // when those alone leave no line of the period blank, none can.
        Fold middle;
        if (n > 2 * trim && !foldRuns(runs, trim, n - 1 - trim, pitch, spans, middle)) continue;
        for (size_t first = 0; first <= trim; ++first) {
            for (size_t drop = 0; drop <= trim && first + drop < n; ++drop) {
                Fold fold;
                if (foldRuns(runs, first, n - 1 - drop, pitch, spans, fold) &&
                    (!any || fold.betterThan(best))) {
                    best = fold;
                    any = true;
                }
            }
        }
    }

    // A given glyph size of half the window that holds the ink, or less,
    // means the cells touch; a little smaller only cuts the glyphs.
    if (any && given.pitch <= 0 && given.size > 0 && best.size >= 2 * given.size) any = false;
    if (!any) {
        if (given.pitch <= 0 && given.size <= 0) {
            grid.failure = "no blank line separates the cells";
            return grid;
        }
        // Cells that touch (or a single cell): the pitch is the given one
        // (or the given size), and the grid starts at the first ink line.
        grid.found = true;
        grid.noSeparator = given.pitch <= lines;
        grid.pitch = given.pitch > 0 ? given.pitch : given.size;
        grid.size = given.size > 0 ? given.size : std::min(grid.pitch, span);
        grid.start = runs.front().first;
        grid.count = given.count > 0 ? given.count : (span + grid.pitch - 1) / grid.pitch;
        grid.inkCells = grid.count;
        return grid;
    }

    dropLoneEnds(runs, spans, best);
    grid.found = true;
    grid.pitch = best.pitch;
    grid.size = given.size > 0 ? given.size : best.size;
    grid.start = best.windowResidue + best.firstCell * best.pitch;
    grid.count = given.count > 0 ? given.count : best.lastCell - best.firstCell + 1;
    grid.inkCells = best.inkCells;
    if (grid.start < 0) {
        grid.found = false;
        grid.failure = "the first cell begins " + std::to_string(-grid.start) +
                       (grid.start == -1 ? " line" : " lines") +
                       " before the edge of the sheet; add that many blank lines there";
    }
    return grid;
}
