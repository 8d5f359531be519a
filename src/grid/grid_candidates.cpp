#include "grid/grid_candidates.h"

#include <algorithm>
#include <cstdint>

#include "grid/grid_score.h"
#include "grid/repeat_grids.h"

namespace {

// Cells of fewer lines hold no glyph anyone draws; more are pictures.
constexpr int64_t kLeastPitch = 4, kMostPitch = 64;
// Multiples of a pitch repeat as well as it does: a few peaks hold it.
constexpr size_t kRepeatingPitches = 3;

bool sameWindows(const AxisGrid& a, const AxisGrid& b) {
    return a.start == b.start && a.size == b.size && a.pitch == b.pitch && a.count == b.count;
}

// Blank cells at either end of a candidate are margin: only the rules
// tell a blank glyph (the space) from it.
void trimBlankEnds(AxisGrid& grid, const std::vector<uint64_t>& ink) {
    const InkedWindows inked = inkedWindowsOf(grid, ink);
    if (inked.count == 0) {
        grid.count = 0;
        return;
    }
    grid.start += inked.first * grid.pitch;
    grid.count = inked.last - inked.first + 1;
}

void add(std::vector<AxisCandidate>& list, AxisGrid grid, const std::vector<uint64_t>& ink, const AxisGiven& given,
         bool fromRules = false) {
    if (!grid.found || grid.pitch <= 0 || grid.size <= 0) return;
    if (!fromRules) trimBlankEnds(grid, ink);
    if (grid.count <= 0 || !honoursGiven(grid, given)) return;
    for (const AxisCandidate& c : list)
        if (sameWindows(c.grid, grid)) return;
    grid.inkCells = inkedWindows(grid, ink);
    list.push_back({grid, fromRules});
}

// The finder's grid with its pitch doubled or halved, or its windows a line
// wider.
void addNeighbours(std::vector<AxisCandidate>& list, const AxisGrid& g, const std::vector<uint64_t>& ink,
                   const AxisGiven& given) {
    AxisGrid doubled = g;
    doubled.pitch = 2 * g.pitch;
    doubled.size = g.pitch + g.size;
    doubled.count = (g.count + 1) / 2;
    doubled.wholeCells = doubled.size >= doubled.pitch;
    add(list, doubled, ink, given);
    // Windows a line wider, on either side: glyphs that reach into the
    // line their font mostly leaves blank cross the rules' windows there.
    if (g.size < g.pitch)
        for (const int64_t before : {0, 1}) {
            AxisGrid wider = g;
            wider.size = g.size + 1;
            wider.start = g.start - before;
            wider.wholeCells = wider.size >= wider.pitch;
            add(list, wider, ink, given);
        }
    if (g.pitch % 2 == 0 && g.size > g.pitch / 2) {
        AxisGrid halved = g;
        halved.pitch = g.pitch / 2;
        halved.size = g.size - g.pitch / 2;
        halved.count = 2 * g.count;
        add(list, halved, ink, given);
    }
}

}  // namespace

InkedWindows inkedWindowsOf(const AxisGrid& grid, const std::vector<uint64_t>& ink) {
    InkedWindows inked;
    // Only the windows over the lines of `ink`: the others hold nothing,
    // however many a given count or start makes.
    const WindowReach over = windowReach(grid, 0, static_cast<int64_t>(ink.size()) - 1);
    if (over.from > over.to) return inked;
    // The windows holding each inked line are a run whose ends only move
    // forward line by line, so one pass counts their union: windows far
    // larger than their pitch are not read one by one.
    int64_t counted = over.from - 1;
    for (int64_t i = 0; i < static_cast<int64_t>(ink.size()); ++i) {
        if (ink[static_cast<size_t>(i)] == 0) continue;
        const int64_t lo = std::max(ceilDiv(i - grid.start - grid.size + 1, grid.pitch), counted + 1);
        const int64_t hi = std::min(floorDiv(i - grid.start, grid.pitch), over.to);
        if (hi < lo) continue;
        if (inked.count == 0) inked.first = lo;
        inked.count += hi - lo + 1;
        inked.last = counted = hi;
    }
    return inked;
}

int64_t inkedWindows(const AxisGrid& grid, const std::vector<uint64_t>& ink) {
    return inkedWindowsOf(grid, ink).count;
}

AxisGrid wholeCells(int64_t start, int64_t pitch, int64_t count, const std::vector<uint64_t>& ink) {
    AxisGrid grid;
    grid.found = true;
    grid.start = start;
    grid.size = pitch;
    grid.pitch = pitch;
    grid.count = count;
    grid.wholeCells = true;
    grid.inkCells = inkedWindows(grid, ink);
    return grid;
}

bool honoursGiven(const AxisGrid& grid, const AxisGiven& given) {
    return (given.size <= 0 || grid.size == given.size) && (given.pitch <= 0 || grid.pitch == given.pitch) &&
           (given.count <= 0 || grid.count == given.count) && (!given.startGiven || grid.start == given.start);
}

std::vector<AxisCandidate> axisCandidates(const AxisGrid& fromRules, const std::vector<AxisGrid>& others,
                                          const std::vector<uint64_t>& ink, int64_t lines, const AxisGiven& given) {
    std::vector<AxisCandidate> list;
    add(list, fromRules, ink, given, true);
    for (const AxisGrid& other : others) add(list, other, ink, given);
    if (fromRules.found) addNeighbours(list, fromRules, ink, given);
    // Whole cells filling the sheet, or the span of its ink.
    int64_t firstInk = 0, lastInk = static_cast<int64_t>(ink.size()) - 1;
    while (firstInk <= lastInk && ink[static_cast<size_t>(firstInk)] == 0) ++firstInk;
    while (lastInk >= firstInk && ink[static_cast<size_t>(lastInk)] == 0) --lastInk;
    if (firstInk > lastInk) return list;
    const int64_t spans[][2] = {{0, lines}, {firstInk, lastInk + 1 - firstInk}};
    for (const auto& span : spans)
        for (int64_t pitch = kLeastPitch; pitch <= std::min(kMostPitch, span[1]); ++pitch)
            if (span[1] % pitch == 0) add(list, wholeCells(span[0], pitch, span[1] / pitch, ink), ink, given);
    return list;
}

std::vector<AxisCandidate> withRepetition(std::vector<AxisCandidate> list, const std::vector<uint64_t>& ink,
                                          const AxisGiven& given, const BandProfile& repeating) {
    // Seen as one band, a title across the gaps between the cells looks
    // like glyphs that touch: only lines blank across it tell the windows.
    // Read in place: a band profile of a large sheet is megabytes.
    const bool oneBand = repeating.bands == 0;
    BandProfile single;
    if (oneBand) {
        single = BandProfile{static_cast<int64_t>(ink.size()), 1, {}};
        for (const uint64_t line : ink) single.ink.push_back(static_cast<uint32_t>(std::min<uint64_t>(line, UINT32_MAX)));
    }
    const BandProfile& bands = oneBand ? single : repeating;
    for (const int64_t pitch : repeatingPitches(bands.total(), kLeastPitch, kMostPitch, kRepeatingPitches))
        for (const AxisGrid& grid : foldedGrids(bands, pitch))
            if (!oneBand || !grid.wholeCells) add(list, grid, ink, given);
    return list;
}
