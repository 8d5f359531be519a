#include "grid/cell_signals.h"

#include <algorithm>
#include <unordered_map>

std::vector<uint64_t> BandProfile::total() const {
    std::vector<uint64_t> sum(static_cast<size_t>(lines), 0);
    for (int64_t b = 0; b < bands; ++b)
        for (int64_t i = 0; i < lines; ++i) sum[static_cast<size_t>(i)] += at(b, i);
    return sum;
}

BandProfile singleBand(const std::vector<uint32_t>& counts) {
    return {static_cast<int64_t>(counts.size()), 1, counts};
}

int64_t firstCellOnSheet(const CellRun& cells) {
    if (cells.pitch <= 0 || cells.start >= 0) return 0;
    return std::min(-cells.start / cells.pitch, std::max<int64_t>(cells.count, 0));
}

namespace {

// Calls f(band, cell, firstInk, lastInk) for every cell and band holding
// ink, the lines counted from the cell's start.
template <typename F>
void forEachInkedCell(const BandProfile& profile, const CellRun& cells, F f) {
    if (cells.pitch <= 0) return;
    // Cells past the end hold nothing, however many were asked for.
    for (int64_t k = firstCellOnSheet(cells); k < cells.count && cells.start + k * cells.pitch < profile.lines; ++k) {
        const int64_t from = cells.start + k * cells.pitch;
        const int64_t lo = std::max<int64_t>(from, 0);
        const int64_t hi = std::min<int64_t>(from + cells.pitch, profile.lines);
        for (int64_t b = 0; b < profile.bands; ++b) {
            int64_t first = -1, last = -1;
            for (int64_t i = lo; i < hi; ++i) {
                if (profile.at(b, i) == 0) continue;
                if (first < 0) first = i;
                last = i;
            }
            if (first >= 0) f(b, k, first - from, last - from);
        }
    }
}

}  // namespace

double separatorShare(const BandProfile& profile, const CellRun& cells, bool lastLine) {
    if (cells.pitch <= 1) return 0;
    uint64_t inked = 0, separated = 0;
    forEachInkedCell(profile, cells, [&](int64_t, int64_t, int64_t first, int64_t last) {
        ++inked;
        separated += lastLine ? last < cells.pitch - 1 : first > 0;
    });
    return inked ? static_cast<double>(separated) / static_cast<double>(inked) : 0;
}

std::vector<double> blankShares(const BandProfile& profile, const CellRun& cells) {
    // A cell longer than the profile is no cell of it.
    if (cells.pitch <= 0 || cells.pitch > profile.lines) return {};
    std::vector<double> shares(static_cast<size_t>(cells.pitch), 0);
    std::vector<uint64_t> blank(shares.size(), 0);
    uint64_t inked = 0;
    for (int64_t k = firstCellOnSheet(cells); k < cells.count && cells.start + k * cells.pitch < profile.lines; ++k) {
        const int64_t from = cells.start + k * cells.pitch;
        for (int64_t b = 0; b < profile.bands; ++b) {
            bool any = false;
            for (int64_t r = 0; r < cells.pitch && !any; ++r) {
                const int64_t i = from + r;
                any = i >= 0 && i < profile.lines && profile.at(b, i) > 0;
            }
            if (!any) continue;
            ++inked;
            for (int64_t r = 0; r < cells.pitch; ++r) {
                const int64_t i = from + r;
                blank[static_cast<size_t>(r)] += i < 0 || i >= profile.lines || profile.at(b, i) == 0;
            }
        }
    }
    for (size_t r = 0; r < shares.size() && inked; ++r)
        shares[r] = static_cast<double>(blank[r]) / static_cast<double>(inked);
    return shares;
}

SeparatorContrast separatorContrast(const BandProfile& profile, const CellRun& cells) {
    SeparatorContrast result;
    std::vector<double> shares = blankShares(profile, cells);
    if (shares.size() < 2) return result;
    result.lastLine = shares.back() >= shares.front();
    result.share = std::max(shares.back(), shares.front());
    std::nth_element(shares.begin(), shares.begin() + static_cast<long>(shares.size() / 2), shares.end());
    result.contrast = result.share - shares[shares.size() / 2];
    return result;
}

double placementAgreement(const BandProfile& profile, const CellRun& cells) {
    std::unordered_map<int64_t, uint64_t> firsts, lasts;
    uint64_t inked = 0;
    forEachInkedCell(profile, cells, [&](int64_t, int64_t, int64_t first, int64_t last) {
        ++inked;
        ++firsts[first];
        ++lasts[last];
    });
    if (inked == 0) return 0;
    const auto most = [](const std::unordered_map<int64_t, uint64_t>& counts) {
        uint64_t best = 0;
        for (const auto& entry : counts) best = std::max(best, entry.second);
        return best;
    };
    return static_cast<double>(most(firsts) + most(lasts)) / (2.0 * static_cast<double>(inked));
}

double periodMatch(const std::vector<uint64_t>& ink, int64_t pitch) {
    const int64_t n = static_cast<int64_t>(ink.size());
    if (pitch <= 0 || pitch >= n) return 0;
    uint64_t smaller = 0, larger = 0;
    for (int64_t i = 0; i + pitch < n; ++i) {
        const uint64_t a = ink[static_cast<size_t>(i)], b = ink[static_cast<size_t>(i + pitch)];
        smaller += std::min(a, b);
        larger += std::max(a, b);
    }
    return larger ? static_cast<double>(smaller) / static_cast<double>(larger) : 0;
}

RuleLines findRuleLines(const std::vector<uint64_t>& ink, int64_t across, int64_t minAcross) {
    RuleLines rules;
    const int64_t n = static_cast<int64_t>(ink.size());
    if (across < minAcross) return rules;
    // Runs of nearly full lines; across a short row a glyph's stroke is
    // nearly full too, so there only full lines.
    const uint64_t full = static_cast<uint64_t>(across);
    const auto isRule = [&](uint64_t lineInk) { return across < 16 ? lineInk >= full : 4 * lineInk >= 3 * full; };
    struct Run {
        int64_t first, width;
    };
    std::vector<Run> runs;
    for (int64_t i = 0; i < n; ++i) {
        if (!isRule(ink[static_cast<size_t>(i)])) continue;
        if (!runs.empty() && runs.back().first + runs.back().width == i)
            ++runs.back().width;
        else
            runs.push_back({i, 1});
    }
    if (runs.size() < 2) return rules;
    // The spacing most runs keep, then the longest chain of runs at it.
    std::unordered_map<int64_t, int> spacings;
    for (size_t r = 1; r < runs.size(); ++r) ++spacings[runs[r].first - runs[r - 1].first];
    int64_t pitch = 0;
    int votes = 0;
    for (const auto& [spacing, count] : spacings)
        if (count > votes || (count == votes && spacing < pitch)) pitch = spacing, votes = count;
    // A glyph that runs along a rule (a box-drawing line) widens that run;
    // the rule still lies at its place in it.
    size_t bestFirst = 0, bestCount = 0;
    for (size_t r = 0; r < runs.size(); ++r) {
        size_t count = 1;
        for (size_t e = r + 1; e < runs.size(); ++e) {
            const int64_t expected = runs[r].first + static_cast<int64_t>(count) * pitch;
            if (runs[e].first > expected) break;
            if (runs[e].first + runs[e].width > expected) ++count;
        }
        if (count > bestCount) bestFirst = r, bestCount = count;
    }
    const int64_t width = runs[bestFirst].width;
    // A last rule that the sheet's edge cuts thinner is no whole rule.
    while (bestCount > 0 &&
           runs[bestFirst].first + static_cast<int64_t>(bestCount - 1) * pitch + width > n)
        --bestCount;
    if (bestCount < 2 || width > 4 || pitch < width + 2) return rules;
    // Two rules only frame a single line of cells: at both ends of the ink.
    if (bestCount == 2) {
        int64_t firstInk = 0, lastInk = n - 1;
        while (firstInk < n && ink[static_cast<size_t>(firstInk)] == 0) ++firstInk;
        while (lastInk > 0 && ink[static_cast<size_t>(lastInk)] == 0) --lastInk;
        if (runs[bestFirst].first != firstInk || runs[bestFirst].first + pitch + width - 1 != lastInk)
            return rules;
    }
    // Between rules lie glyphs: lines lighter than two thirds of a rule on
    // average (the other way's rules cross them too).
    uint64_t between = 0, lines = 0;
    for (int64_t k = 0; k + 1 < static_cast<int64_t>(bestCount); ++k)
        for (int64_t i = runs[bestFirst].first + k * pitch + width; i < runs[bestFirst].first + (k + 1) * pitch; ++i)
            between += ink[static_cast<size_t>(i)], ++lines;
    if (lines == 0 || 3 * between >= 2 * static_cast<uint64_t>(across) * lines) return rules;
    rules.found = true;
    rules.first = runs[bestFirst].first;
    rules.width = width;
    rules.pitch = pitch;
    rules.count = static_cast<int64_t>(bestCount);
    return rules;
}

std::vector<int64_t> fillingPitches(int64_t lines, int64_t lastInk, int64_t minPitch, bool padded) {
    std::vector<int64_t> pitches;
    for (int64_t p = std::max<int64_t>(minPitch, 2); p <= lines; ++p) {
        // Up to and with the last ink line; past it only when the sheet's
        // own end says so.
        const int64_t cells = padded ? (lastInk + p) / p : lines / p;
        if (cells > 256) continue;
        const int64_t end = cells * p;
        const bool fits = padded ? end <= lines && lines - end < 32 : end == lines;
        if (fits) pitches.push_back(p);
    }
    return pitches;
}

std::pair<int64_t, int64_t> glyphSpan(const std::vector<uint64_t>& ink, bool columns, bool labels) {
    int64_t first = 0, last = static_cast<int64_t>(ink.size()) - 1;
    while (last >= 0 && ink[static_cast<size_t>(last)] == 0) --last;
    if (last < 0) return {0, last};
    while (ink[static_cast<size_t>(first)] == 0) ++first;
    if (last - first < 8) return {first, last};
    // The line after a light run of ink at `from`, going by `step`; `from`
    // itself when the run is no stray mark.
    const auto pastMark = [&](int64_t from, int64_t step) {
        uint64_t sum = 0;
        int64_t i = from;
        for (; i >= first && i <= last && ink[static_cast<size_t>(i)] > 0; i += step) sum += ink[static_cast<size_t>(i)];
        return sum <= 2 ? i : from;
    };
    first = pastMark(first, 1);
    last = pastMark(last, -1);
    while (first < last && ink[static_cast<size_t>(first)] == 0) ++first;
    while (last > first && ink[static_cast<size_t>(last)] == 0) --last;
    if (!labels) return {first, last};
    // Blank stretches inside the span, with the ink before each; the last
    // that is 3 lines wider than any after it ends the title and labels.
    struct Stretch {
        int64_t end, width;
        uint64_t before;
        size_t runsBefore;
    };
    std::vector<Stretch> stretches;
    uint64_t total = 0;
    for (int64_t i = first; i <= last; ++i) {
        const uint64_t n = ink[static_cast<size_t>(i)];
        if (n == 0) {
            if (stretches.empty() || stretches.back().end != i) stretches.push_back({i, 0, total, stretches.size() + 1});
            stretches.back().end = i + 1, ++stretches.back().width;
        }
        total += n;
    }
    int64_t widestAfter = 0;
    for (size_t k = stretches.size(); k-- > 0;) {
        const Stretch& a = stretches[k];
        const int64_t linesBefore = a.end - a.width - first;
        if (a.width >= widestAfter + 3 && 5 * a.before <= total && linesBefore >= 3 &&
            last - a.end + 1 >= 4 * (a.end - first) && a.runsBefore <= (columns ? 5u : 2u))
            return {a.end, last};
        widestAfter = std::max(widestAfter, stretches[k].width);
    }
    return {first, last};
}
