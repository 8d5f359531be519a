#include "grid/repeat_grids.h"

#include <algorithm>

#include "grid/cell_signals.h"

namespace {

// `size` lines from `phase` (mod pitch) on, over lines first ... last.
AxisGrid windowsOver(int64_t phase, int64_t size, int64_t pitch, int64_t first, int64_t last) {
    AxisGrid grid;
    grid.found = true;
    grid.size = size;
    grid.pitch = pitch;
    grid.start = phase + floorDiv(first - phase, pitch) * pitch;
    // Here `first` lies in the gap after that window, which would hold none of the lines.
    if (grid.start + size <= first) grid.start += pitch;
    grid.count = floorDiv(last - grid.start, pitch) + 1;
    grid.wholeCells = size == pitch;
    return grid;
}

// How blank each offset of the fold at `pitch` is, over lines first ...
// last: 2 blank in every band, 1 in all bands but one in eight that hold
// ink, 0 not.
std::vector<int> blankOffsets(const BandProfile& ink, int64_t pitch, int64_t first, int64_t last) {
    std::vector<uint64_t> folded(static_cast<size_t>(pitch * ink.bands));
    for (int64_t b = 0; b < ink.bands; ++b)
        for (int64_t i = first; i <= last; ++i) folded[static_cast<size_t>(b * pitch + i % pitch)] += ink.at(b, i);
    // Counts bands, not ink, so one heavy title weighs no more than a single band. Bands without
    // ink are left out of the total, or they would make offsets look blanker than they are.
    std::vector<int64_t> inkedAt(static_cast<size_t>(pitch));
    int64_t inkedBands = 0;
    for (int64_t b = 0; b < ink.bands; ++b) {
        bool inked = false;
        for (int64_t o = 0; o < pitch; ++o) {
            const bool here = folded[static_cast<size_t>(b * pitch + o)] > 0;
            inkedAt[static_cast<size_t>(o)] += here ? 1 : 0;
            inked = inked || here;
        }
        inkedBands += inked ? 1 : 0;
    }
    std::vector<int> blank(static_cast<size_t>(pitch));
    for (int64_t o = 0; o < pitch; ++o) {
        const int64_t n = inkedAt[static_cast<size_t>(o)];
        // With 8 inked bands, one inked at this offset gives 8 <= 8 and grade 1; two give 16 and
        // grade 0.
        blank[static_cast<size_t>(o)] = n == 0 ? 2 : inkedBands >= 4 && 8 * n <= inkedBands ? 1 : 0;
    }
    return blank;
}

// The longest run of blank offsets, around the end too, as {first offset,
// length, every offset blank in every band}; length 0 when none is.
struct BlankRun {
    int64_t first = 0, length = 0;
    bool strict = true;
};
BlankRun longestBlankRun(const std::vector<int>& blank) {
    const int64_t p = static_cast<int64_t>(blank.size());
    const auto at = [&](int64_t o) { return blank[static_cast<size_t>(o % p)]; };
    BlankRun best;
    for (int64_t o = 0; o < p; ++o) {
        // A run starts only after an inked offset, so one that wraps is measured whole: with
        // offsets 5 and 0 of 6 blank, it starts at 5 with length 2. Adding p - 1 steps back
        // without going negative.
        if (at(o) == 0 || at(o + p - 1) != 0) continue;
        BlankRun run{o, 0, true};
        for (; run.length < p && at(o + run.length) != 0; ++run.length)
            run.strict = run.strict && at(o + run.length) == 2;
        if (run.length > best.length) best = run;
    }
    return best;
}

}  // namespace

std::vector<int64_t> repeatingPitches(const std::vector<uint64_t>& ink, int64_t least, int64_t most, size_t keep) {
    const int64_t lines = static_cast<int64_t>(ink.size());
    // A pitch must fit at least twice into the lines.
    most = std::min(most, lines / 2);
    if (least < 1 || most < least) return {};
    std::vector<double> match(static_cast<size_t>(most + 2), 0.0);
    // One pitch beyond each end is measured too, so that `least` and `most` can be judged as
    // peaks.
    for (int64_t p = std::max<int64_t>(least - 1, 1); p <= most + 1; ++p)
        match[static_cast<size_t>(p)] = periodMatch(ink, p);
    std::vector<int64_t> peaks;
    for (int64_t p = least; p <= most; ++p) {
        const double m = match[static_cast<size_t>(p)];
        // Among equal neighbours only the lowest pitch can pass.
        if (m > 0 && m > match[static_cast<size_t>(p - 1)] && m >= match[static_cast<size_t>(p + 1)]) peaks.push_back(p);
    }
    // Stable, so equally good pitches stay in rising order and a pitch comes before its multiples.
    std::stable_sort(peaks.begin(), peaks.end(),
                     [&](int64_t a, int64_t b) { return match[static_cast<size_t>(a)] > match[static_cast<size_t>(b)]; });
    if (peaks.size() > keep) peaks.resize(keep);
    return peaks;
}

std::vector<AxisGrid> foldedGrids(const BandProfile& ink, int64_t pitch) {
    const std::vector<uint64_t> total = ink.total();
    int64_t first = 0, last = static_cast<int64_t>(total.size()) - 1;
    while (first <= last && total[static_cast<size_t>(first)] == 0) ++first;
    while (last >= first && total[static_cast<size_t>(last)] == 0) --last;
    // Must come before the fold, which sizes its arrays by the pitch and divides by it.
    if (pitch <= 0 || first > last) return {};
    const BlankRun run = longestBlankRun(blankOffsets(ink, pitch, first, last));
    if (run.length >= pitch) return {};
    std::vector<AxisGrid> grids;
    if (run.length > 0) {
        // The windows begin right after the gap: a run from 5 of length 2 at pitch 6 gives phase 1
        // and size 4.
        grids.push_back(windowsOver((run.first + run.length) % pitch, pitch - run.length, pitch, first, last));
        if (run.strict) return grids;
    }
    // Whole cells: at or after the lightest line, or the next lightest.
    std::vector<uint64_t> folded(static_cast<size_t>(pitch));
    for (int64_t i = first; i <= last; ++i) folded[static_cast<size_t>(i % pitch)] += total[static_cast<size_t>(i)];
    std::vector<int64_t> offsets(static_cast<size_t>(pitch));
    for (int64_t o = 0; o < pitch; ++o) offsets[static_cast<size_t>(o)] = o;
    std::stable_sort(offsets.begin(), offsets.end(), [&](int64_t a, int64_t b) {
        return folded[static_cast<size_t>(a)] < folded[static_cast<size_t>(b)];
    });
    // Lightest offsets 0 and 5 of 6 give phases 0, 1, 5 and 0, so the same grid can appear twice.
    for (size_t k = 0; k < std::min<size_t>(2, offsets.size()); ++k)
        for (const int64_t phase : {offsets[k], (offsets[k] + 1) % pitch})
            grids.push_back(windowsOver(phase, pitch, pitch, first, last));
    return grids;
}
