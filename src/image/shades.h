#pragma once

#include <cstdint>

// Levels of a pixel from 0 to 255 on one scale for both ways of telling
// ink: its luminance, or for an image with transparency its transparency
// (255 - alpha), so that ink lies below the threshold when it is dark, or
// opaque.
constexpr int kLevels = 256;

// How an image's pixels fell about the threshold. Each side has its main
// colours (levels that hold a tenth of its pixels or more); a level at least
// a quarter of the way from the main colour nearest the threshold to the
// threshold is an intermediate shade. On the paper side such shades are
// faint ink: anti-aliased edges, or glyphs drawn only in grey.
struct ShadeSplit {
    int threshold = 50;  // per cent
    bool inkBelow = true;  // ink lies below the threshold (dark, or opaque)
    uint64_t inkPixels = 0, paperPixels = 0;
    uint64_t inkShades = 0;    // intermediate shades taken as ink
    uint64_t paperShades = 0;  // intermediate shades taken as paper: faint ink
    int faintFrom = 0, faintTo = -1;  // the levels of faint ink, inclusive

    bool faint(int level) const { return level >= faintFrom && level <= faintTo; }
    // Intermediate shades make up a twentieth or more of what is not paper.
    bool many() const {
        const uint64_t shades = inkShades + paperShades;
        return shades > 0 && shades * 20 >= inkPixels + paperShades;
    }
};

// From the pixels per level below and at or above the threshold (per cent).
ShadeSplit splitShades(const uint64_t below[kLevels], const uint64_t above[kLevels], bool inkBelow,
                       int threshold);

// The smallest threshold that takes every pixel of `level` as ink, for ink below
// the threshold; the largest such for ink above it.
int thresholdTaking(int level, bool inkBelow);
