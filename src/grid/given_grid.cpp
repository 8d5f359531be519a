#include "grid/given_grid.h"

#include <algorithm>
#include <cstdlib>
#include <tuple>

namespace {

uint64_t at(const std::vector<uint64_t>& v, int64_t i) {
    return i >= 0 && i < static_cast<int64_t>(v.size()) ? v[static_cast<size_t>(i)] : 0;
}

// The first window that ends on or after line 0: those before hold
// nothing, however far before the sheet a given offset starts them.
int64_t firstOnSheet(int64_t start, int64_t size, int64_t pitch) {
    return std::max<int64_t>(ceilDiv(-start - size, pitch), 0);
}

// The windows of one phase, from its first line on the sheet: the ink in
// each and the touching pairs its edges cut, as running sums, so that any
// run of windows is read at once.
struct PhaseWindows {
    std::vector<uint64_t> inkBefore{0}, cutBefore{0};
    std::vector<int64_t> ends;
};

PhaseWindows phaseWindows(const AxisGiven& given, int64_t phase, const std::vector<uint64_t>& inkBefore,
                          const std::vector<uint64_t>& bridges) {
    const int64_t lines = static_cast<int64_t>(bridges.size());
    PhaseWindows w;
    for (int64_t from = phase; from < lines; from += given.pitch) {
        const int64_t to = std::min(from + given.size, lines);
        w.inkBefore.push_back(w.inkBefore.back() + inkBefore[static_cast<size_t>(to)] -
                              inkBefore[static_cast<size_t>(from)]);
        w.cutBefore.push_back(w.cutBefore.back() + at(bridges, from) + (given.size < given.pitch ? at(bridges, to) : 0));
        w.ends.push_back(to);
    }
    return w;
}

// Ink inside the `count` windows from window `i` of a phase, and the
// touching pairs their edges cut.
std::pair<uint64_t, uint64_t> measure(const AxisGiven& given, const PhaseWindows& w, int64_t i,
                                      const std::vector<uint64_t>& bridges) {
    const int64_t windows = static_cast<int64_t>(w.ends.size());
    const size_t from = static_cast<size_t>(std::min(i, windows));
    const size_t to = static_cast<size_t>(std::min(i + given.count, windows));
    uint64_t cut = w.cutBefore[to] - w.cutBefore[from];
    // Whole cells hand on what crosses an edge to the next, but not past the last.
    if (given.size >= given.pitch && i + given.count <= windows)
        cut += at(bridges, w.ends[static_cast<size_t>(i + given.count - 1)]);
    return {w.inkBefore[to] - w.inkBefore[from], cut};
}

// Where the first cell begins, from a pitch before the first ink line to
// the last: most ink less the pairs of touching pixels cut (a window that
// takes in a few more lines of a glyph row by cutting through the glyphs
// of touching cells does not hold them), then on the sheet, then the
// fewest pairs cut, then nearest the first ink line. A title or labels above or left of the glyphs
// are ink too, but the given count leaves fewer glyphs in windows that
// hold them. Leading glyph rows may be blank (the control codes), so each
// start may move back by whole cells where that keeps the ink and brings
// the given count onto the sheet: a user who counts those rows means them.
int64_t bestStart(const AxisGiven& given, int64_t firstInk, int64_t lastInk, const std::vector<uint64_t>& inkBefore,
                  const std::vector<uint64_t>& bridges) {
    const int64_t lines = static_cast<int64_t>(bridges.size());
    const int64_t span = (given.count - 1) * given.pitch + given.size;
    const int64_t lo = std::max<int64_t>(firstInk - given.pitch + 1, 0);
    std::tuple<int64_t, bool, int64_t, int64_t, int64_t> best;
    int64_t start = -1;
    for (int64_t first = lo; first < lo + given.pitch && first <= lastInk; ++first) {
        const int64_t phase = first % given.pitch;
        const PhaseWindows w = phaseWindows(given, phase, inkBefore, bridges);
        for (int64_t s = first; s <= lastInk; s += given.pitch) {
            const int64_t i = (s - phase) / given.pitch;
            const auto [inside, cut] = measure(given, w, i, bridges);
            const int64_t back = span <= lines ? ceilDiv(s + span - lines, given.pitch) : 0;
            const bool moves = back > 0 && back <= i && measure(given, w, i - back, bridges).first == inside;
            const int64_t t = moves ? s - back * given.pitch : s;
            const std::tuple<int64_t, bool, int64_t, int64_t, int64_t> score{
                static_cast<int64_t>(inside) - static_cast<int64_t>(cut), t + span <= lines, -static_cast<int64_t>(cut),
                -std::abs(s - firstInk), -s};
            if (start < 0 || score > best) best = score, start = t;
        }
    }
    return start;
}

}  // namespace

AxisGrid givenGrid(const AxisGiven& given, const std::vector<uint64_t>& ink, const std::vector<uint64_t>& bridges) {
    AxisGrid grid;
    grid.found = true;
    grid.size = given.size;
    grid.pitch = given.pitch;
    grid.count = given.count;
    const int64_t lines = static_cast<int64_t>(ink.size());
    std::vector<uint64_t> inkBefore(ink.size() + 1, 0);
    int64_t firstInk = -1, lastInk = -1;
    for (size_t i = 0; i < ink.size(); ++i) {
        inkBefore[i + 1] = inkBefore[i] + ink[i];
        if (ink[i] == 0) continue;
        if (firstInk < 0) firstInk = static_cast<int64_t>(i);
        lastInk = static_cast<int64_t>(i);
    }
    grid.start = given.startGiven ? given.start : std::max<int64_t>(firstInk, 0);
    if (!given.startGiven && firstInk >= 0) grid.start = bestStart(given, firstInk, lastInk, inkBefore, bridges);
    for (int64_t k = firstOnSheet(grid.start, grid.size, grid.pitch); k < grid.count; ++k) {
        const int64_t from = grid.start + k * grid.pitch;
        if (from >= lines) break;
        // Windows taller than their pitch that each hold the whole sheet
        // count at once: there may be as many as the given offset is lines.
        if (from <= 0 && from + grid.size >= lines) {
            const int64_t last = std::min(grid.count - 1, floorDiv(-grid.start, grid.pitch));
            if (inkBefore[static_cast<size_t>(lines)] > 0) grid.inkCells += last - k + 1;
            k = last;
            continue;
        }
        if (inkBefore[static_cast<size_t>(std::clamp<int64_t>(from + grid.size, 0, lines))] >
            inkBefore[static_cast<size_t>(std::max<int64_t>(from, 0))])
            ++grid.inkCells;
    }
    return grid;
}
