#include "image/shades.h"

#include <algorithm>
#include <cmath>

namespace {

struct Side {
    uint64_t pixels = 0, shades = 0;
    int from = 0, to = -1;
};

// One side of the threshold, `boundary` levels; its levels rise toward the
// boundary below it and fall toward it above.
Side sideOf(const uint64_t h[kLevels], bool belowSide, double boundary) {
    Side side;
    for (int l = 0; l < kLevels; ++l) side.pixels += h[l];
    if (side.pixels == 0) return side;
    int edge = -1;
    for (int l = 0; l < kLevels; ++l) {
        if (h[l] * 10 < side.pixels) continue;
        if (edge < 0 || (belowSide ? l > edge : l < edge)) edge = l;
    }
    // Spread over many levels with none of a tenth: the most common one.
    if (edge < 0) edge = static_cast<int>(std::max_element(h, h + kLevels) - h);
    const double gap = belowSide ? boundary - edge : edge - boundary;
    if (gap <= 1) return side;
    const double quarter = std::max(1.0, gap / 4);
    if (belowSide) {
        side.from = static_cast<int>(std::ceil(edge + quarter));
        side.to = kLevels - 1;
    } else {
        side.from = 0;
        side.to = static_cast<int>(std::floor(edge - quarter));
    }
    for (int l = std::max(side.from, 0); l <= std::min(side.to, kLevels - 1); ++l) side.shades += h[l];
    return side;
}

}  // namespace

ShadeSplit splitShades(const uint64_t below[kLevels], const uint64_t above[kLevels], bool inkBelow,
                       int threshold) {
    const double boundary = 2.55 * threshold;
    const Side low = sideOf(below, true, boundary);
    const Side high = sideOf(above, false, boundary);
    const Side& ink = inkBelow ? low : high;
    const Side& paper = inkBelow ? high : low;
    ShadeSplit split;
    split.threshold = threshold;
    split.inkBelow = inkBelow;
    split.inkPixels = ink.pixels;
    split.paperPixels = paper.pixels;
    split.inkShades = ink.shades;
    split.paperShades = paper.shades;
    if (paper.shades > 0) {
        split.faintFrom = paper.from;
        split.faintTo = paper.to;
    }
    return split;
}

int thresholdTaking(int level, bool inkBelow) {
    // A level holds the values level x 10,000 up to 9,999 more; ink below
    // the threshold needs each under 25,500 x threshold, ink above it each
    // at or over.
    if (inkBelow) return std::min(100, ((level + 1) * 10000 + 25499) / 25500);
    return level * 10000 / 25500;
}
