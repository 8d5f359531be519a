#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// What the ink of a sheet says about a candidate grid in one direction,
// beyond lines that are blank across the whole sheet. Each measure works on
// ink counts per line, kept apart for each band of the other direction (the
// cells of the other direction), so that a line blank in most cells but not
// all, or a glyph placed the same way in every cell, can be told.

// Ink pixels of each line of one direction, within each band.
struct BandProfile {
    int64_t lines = 0;
    int64_t bands = 0;
    std::vector<uint32_t> ink;  // ink[band * lines + line]
    uint32_t at(int64_t band, int64_t line) const {
        return ink[static_cast<size_t>(band * lines + line)];
    }
    // The ink of every band added up.
    std::vector<uint64_t> total() const;
};

// A one-band profile of ink counts (for tests and one-dimensional use).
BandProfile singleBand(const std::vector<uint32_t>& counts);

// `count` cells of `pitch` lines, the first starting at `start` (which may
// lie before line 0: lines outside the profile are blank).
struct CellRun {
    int64_t start = 0;
    int64_t pitch = 0;
    int64_t count = 0;
};

// The index of the first of `cells` that reaches past line 0: those before
// it hold no line of any sheet, however many a given start puts there.
int64_t firstCellOnSheet(const CellRun& cells);

// The share of cells (cell x band) holding ink whose first line (or last
// line) is blank within the band: near 1 for a line built into every cell,
// 0.14 to 0.88 for the separating line of a dense tileset, low elsewhere.
double separatorShare(const BandProfile& profile, const CellRun& cells, bool lastLine);

// For every line r of the cell, the share of inked cells (cell x band)
// whose line r is blank within the band.
std::vector<double> blankShares(const BandProfile& profile, const CellRun& cells);

// How much more often the first or last line of a cell is blank than its
// lines are in the middle (the median line): near 0 when the cell
// boundary is nothing special, as at a pitch that cuts glyphs apart.
struct SeparatorContrast {
    double contrast = 0;
    double share = 0;      // of the separating line
    bool lastLine = true;  // the separating line is the cell's last
};
SeparatorContrast separatorContrast(const BandProfile& profile, const CellRun& cells);

// How alike the glyphs sit in their cells: the share of inked cells whose
// first ink line lies where most cells' first ink line lies, averaged with
// the same for the last ink line (the baseline of text). A pitch one line
// off shifts each cell row by a line against the one before, so only the
// glyphs of one row agree.
double placementAgreement(const BandProfile& profile, const CellRun& cells);

// How well the ink of each line repeats one pitch further on, from 0 (not
// at all) to 1 (exactly): the sum of the smaller of each pair over the sum
// of the larger.
double periodMatch(const std::vector<uint64_t>& ink, int64_t pitch);

// Lines in the ink colour that cross the grid: a run of lines each inked
// over at least three quarters of `across` pixels (the extent of the ink
// in the other direction; a title beside the grid is shorter), repeating
// at one pitch.
struct RuleLines {
    bool found = false;
    int64_t first = 0;  // first line of the first rule
    int64_t width = 0;  // lines per rule
    int64_t pitch = 0;
    int64_t count = 0;  // rules
    bool isRule(int64_t line) const {
        if (!found || line < first) return false;
        const int64_t k = (line - first) / pitch;
        return k < count && line - first - k * pitch < width;
    }
};

// Finds rule lines in ink counts per line, `across` being the extent of
// the ink in the other direction, `minAcross` lines at least (under 16,
// rules must be full lines). Two rules at least, at most 4 lines wide,
// with room for a glyph between them.
RuleLines findRuleLines(const std::vector<uint64_t>& ink, int64_t across, int64_t minAcross = 16);

// Pitches at which `cells` whole cells fill lines [0, lines) exactly, for
// at least two and at most 256 cells, no smaller than `minPitch`; with
// `padded`, the end may be up to 31 blank lines short of `lines`.
std::vector<int64_t> fillingPitches(int64_t lines, int64_t lastInk, int64_t minPitch, bool padded);

// The first and last lines of the glyphs' ink, from ink counts per line
// ({0, -1} when none). A mark of a pixel or two at either end, apart from
// the rest by a blank line, is left out, and with `labels` so is a title
// or a line of labels before the glyphs: 3 lines at least, a fifth of the
// ink and of the lines at most, set apart by a blank stretch 3 lines wider
// than any between the glyphs, in 2 runs of ink at most (a title and a
// line of labels above), or 5 with `columns` (the digits of labels left of
// the rows).
std::pair<int64_t, int64_t> glyphSpan(const std::vector<uint64_t>& ink, bool columns, bool labels = true);
