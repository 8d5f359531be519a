#include "grid/given_grid.h"

#include <algorithm>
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

// Ink inside the windows from `start` and the touching pairs their edges cut.
std::pair<uint64_t, uint64_t> measure(const AxisGiven& given, int64_t start, const std::vector<uint64_t>& inkBefore,
                                      const std::vector<uint64_t>& bridges) {
    const int64_t lines = static_cast<int64_t>(bridges.size());
    uint64_t inside = 0, cut = 0;
    for (int64_t k = firstOnSheet(start, given.size, given.pitch); k < given.count; ++k) {
        const int64_t from = start + k * given.pitch;
        if (from >= lines) break;
        const int64_t to = std::clamp<int64_t>(from + given.size, 0, lines);
        inside += inkBefore[static_cast<size_t>(to)] - inkBefore[static_cast<size_t>(std::max<int64_t>(from, 0))];
        cut += at(bridges, from) + (given.size < given.pitch || k + 1 == given.count ? at(bridges, to) : 0);
    }
    return {inside, cut};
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
    int64_t firstInk = -1;
    for (size_t i = 0; i < ink.size(); ++i) {
        inkBefore[i + 1] = inkBefore[i] + ink[i];
        if (firstInk < 0 && ink[i] > 0) firstInk = static_cast<int64_t>(i);
    }
    grid.start = given.startGiven ? given.start : std::max<int64_t>(firstInk, 0);
    if (!given.startGiven && firstInk >= 0) {
        const int64_t span = (given.count - 1) * given.pitch + given.size;
        // Most ink, then on the sheet, then the fewest pairs cut, then nearest.
        std::tuple<uint64_t, bool, int64_t, int64_t> best{0, false, 0, 0};
        for (int64_t s = firstInk; s >= std::max<int64_t>(firstInk - given.pitch + 1, 0); --s) {
            const auto [inside, cut] = measure(given, s, inkBefore, bridges);
            const std::tuple<uint64_t, bool, int64_t, int64_t> score{inside, s + span <= lines,
                                                                     -static_cast<int64_t>(cut), s};
            if (s == firstInk || score > best) {
                best = score;
                grid.start = s;
            }
        }
    }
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
