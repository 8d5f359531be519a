/*
 * Corrects the pitch of row and column grids that have already been found, by comparing how alike
 * the glyphs sit in their cells under nearby pitches. Three steps work on one SheetSearch and
 * write their grids back into it: whole cells are tried a line longer and shorter, wide windows
 * are split, and spaced grids are compared with pitches up to three lines away. Each step measures
 * one axis through the cells of the other, so both grids must be found, and the axis handled
 * second is measured with the first one's new grid.
 */
#include "grid/pitch_settling.h"

#include <algorithm>

#include "grid/cell_bands.h"
#include "grid/line_ink.h"
#include "grid/sheet_search.h"

namespace {

// Ink lines of `ink` that lie in a window of `grid`.
int64_t coveredLines(const std::vector<uint64_t>& ink, const AxisGrid& grid) {
    int64_t covered = 0;
    // A line counts once however much ink it holds; ink between the windows or outside the grid
    // adds nothing.
    for (size_t i = 0; i < ink.size(); ++i) covered += ink[i] > 0 && inGridWindow(static_cast<int64_t>(i), grid);
    return covered;
}

// The sheet's width: as drawn when known, else as stored.
int64_t widthToFill(const SheetSearch& s) { return s.width > 0 ? s.width : widthOf(*s.searched); }

}  // namespace

std::vector<uint64_t> withoutInkApart(std::vector<uint64_t> ink, const AxisGrid& grid) {
    // With a pitch of 10 and a size of 8 the gap is 2, so a block must stand 4 blank lines off to
    // be removed.
    const int64_t lines = static_cast<int64_t>(ink.size()), apart = grid.pitch - grid.size + 2;
    const int64_t first = std::max<int64_t>(grid.start, 0);
    const int64_t end = std::min(grid.end(), lines);
    // Both scans start just outside the grid, clipped to the sheet, and stop at the nearest ink. A
    // scan that meets none ends at -1 or at `lines`, and that side is left as it is.
    int64_t before = first - 1, after = end;
    while (before >= 0 && ink[static_cast<size_t>(before)] == 0) --before;
    while (after < lines && ink[static_cast<size_t>(after)] == 0) ++after;
    if (before >= 0 && first - 1 - before >= apart) std::fill(ink.begin(), ink.begin() + before + 1, 0);
    if (after < lines && after - end >= apart) std::fill(ink.begin() + after, ink.end(), 0);
    return ink;
}

AxisGrid truerPitch(AxisGrid grid, const BandProfile& profile, const std::vector<uint64_t>& ink, int64_t lines) {
    const int64_t first = firstInkOf(ink), last = lastInkOf(ink);
    // The present grid gets a head start of 0.15, so a pitch a line off replaces it only on a
    // clear gain.
    double best = placementAgreement(profile, cellsOf(grid)) + 0.15;
    CellRun better{};
    for (int64_t d : {-1, 1}) {
        const int64_t pitch = grid.pitch + d, span = pitch * grid.count;
        if (pitch < 3) continue;
        const int64_t from = std::max<int64_t>(0, last + 1 - span), to = std::min(first, lines - span);
        for (int64_t start = from; start <= to && start < from + 16; ++start) {
            const double agreement = placementAgreement(profile, {start, pitch, grid.count});
            if (agreement > best) {
                best = agreement;
                better = {start, pitch, grid.count};
            }
        }
    }
    // A pitch of 0 means that no placement beat the margin.
    if (better.pitch == 0) return grid;
    const SeparatorContrast separator = separatorContrast(profile, better);
    grid.start = better.start;
    // Whole cells have no gap, so the size must change along with the pitch.
    grid.pitch = grid.size = better.pitch;
    grid.separatorShare = separator.share;
    grid.separatorLast = separator.lastLine;
    return grid;
}

AxisGrid splitWindows(const AxisGrid& grid, const BandProfile& byCell, const AxisGiven& given, int64_t lines) {
    // A given pitch or size is never split, and below 8 lines not even two cells of 4 would fit.
    if (!grid.found || given.pitch > 0 || given.size > 0 || grid.pitch < 8) return grid;
    const std::vector<double> shares = blankShares(byCell, {grid.start, grid.pitch, grid.count});
    if (shares.size() != static_cast<size_t>(grid.pitch)) return grid;
    // A copy, since nth_element reorders it while `shares` is still read by line position below.
    std::vector<double> inside(shares.begin(), shares.begin() + grid.size);
    std::nth_element(inside.begin(), inside.begin() + static_cast<long>(inside.size() / 2), inside.end());
    const double median = inside[inside.size() / 2];
    // Tries the finest split first, so four glyphs to a window are not taken for two pairs.
    for (int64_t k = 4; k >= 2; --k) {
        const int64_t q = grid.pitch / k;
        if (grid.pitch % k != 0 || q < 4 || q >= grid.size) continue;
        double least = 1;
        for (int64_t j = 1; j < k; ++j) least = std::min(least, shares[static_cast<size_t>(j * q - 1)]);
        // With a median of 0.3 the borders need a share of at least 0.65; a low median still
        // leaves the floor of 0.5.
        if (least < 0.5 || least < median + 0.35) continue;
        AxisGrid split = grid;
        split.pitch = split.size = q;
        split.count = grid.count * k;
        split.inkCells = grid.inkCells * k;
        split.wholeCells = true;
        split.separatorLast = true;
        split.separatorShare = least;
        split.leadingBlankCells = 0;
        // Cells that would run past the edge begin where cells of the
        // sheet's own size do.
        if (split.start + split.count * q > lines && lines % q == 0) split.start -= split.start % q;
        // If cells still run past the edge after the shift, those that don't fit whole are cut
        // off, but one is kept.
        if (split.start + split.count * q > lines) split.count = std::max<int64_t>((lines - split.start) / q, 1);
        // The grid begins at the first cell with ink, as a fold's does.
        const std::vector<uint64_t> ink = byCell.total();
        const auto blankCell = [&](int64_t from) {
            // Lines off either end are skipped, so a cell wholly outside counts as blank.
            for (int64_t i = std::max<int64_t>(from, 0); i < std::min(from + q, byCell.lines); ++i)
                if (ink[static_cast<size_t>(i)] > 0) return false;
            return true;
        };
        while (split.count > 1 && blankCell(split.start)) {
            split.start += q;
            --split.count;
        }
        return split;
    }
    return grid;
}

AxisGrid settlePitch(const AxisGrid& found, const std::vector<uint64_t>& sheetInk, const AxisGiven& given,
                     const BandProfile& byCell, AxisGrid& runnerUp, double& bestAgreement,
                     double& runnerUpAgreement) {
    // Reset before the early returns, because settleSpacedPitches passes the same variables for
    // both axes and reads `runnerUp.found` afterwards.
    runnerUp = AxisGrid{};
    bestAgreement = runnerUpAgreement = 0;
    if (!found.found || found.wholeCells || found.inkCells < 2 || found.pitch < 3) return found;
    const std::vector<uint64_t> ink = withoutInkApart(sheetInk, found);
    // Ink left out is worse than any placement: a pitch that holds more
    // ink lines wins outright, and only equals are told by placement.
    std::vector<AxisGrid> candidates{found};
    // Runs parallel to `candidates`, with the found grid at index 0; both must grow together.
    std::vector<int64_t> covered{coveredLines(ink, found)};
    for (int64_t delta : {-3, -2, -1, 1, 2, 3}) {
        if (found.pitch + delta < 2) continue;
        AxisGiven other = given;
        other.pitch = found.pitch + delta;
        std::vector<bool> blank = blankOf(ink);
        dropStrays(blank, ink);
        AxisGrid grid = findAxisGrid(blank, other);
        // A longer pitch may need one window less for the same glyph rows,
        // the last one only a stray line of the shorter pitch's window.
        const bool same = grid.inkCells == found.inkCells && grid.count == found.count;
        // Each remaining window must hold ink here, so a longer pitch can't pass by dropping a
        // glyph row and keeping an empty window.
        const bool oneLess = delta > 0 && grid.count == found.count - 1 && grid.inkCells == grid.count;
        if (grid.found && !grid.noSeparator && grid.start >= 0 && (same || oneLess)) {
            candidates.push_back(grid);
            covered.push_back(coveredLines(ink, grid));
        }
    }
    if (candidates.size() == 1) return found;
    const int64_t most = *std::max_element(covered.begin(), covered.end());
    // A candidate that covers fewer ink lines gets -1, which also keeps it out of the tie test
    // below.
    std::vector<double> agreement;
    for (size_t k = 0; k < candidates.size(); ++k)
        agreement.push_back(covered[k] == most ? placementAgreement(byCell, cellsOf(candidates[k])) : -1);
    // Only a strictly higher agreement replaces the found grid, so it wins when equal.
    size_t best = 0;
    for (size_t k = 1; k < candidates.size(); ++k)
        if (agreement[k] > agreement[best]) best = k;
    // Any index other than `best` will do as a start; there are at least two candidates here.
    size_t second = best == 0 ? 1 : 0;
    for (size_t k = 0; k < candidates.size(); ++k)
        if (k != best && agreement[k] > agreement[second]) second = k;
    bestAgreement = agreement[best];
    if (agreement[second] >= 0 && agreement[best] - agreement[second] < kTieMargin) {
        runnerUp = candidates[second];
        runnerUpAgreement = agreement[second];
    }
    // A given pitch stays; the caller names it as what decided.
    return given.pitch > 0 ? found : candidates[best];
}

void settleTruerPitches(SheetSearch& s) {
    if (!s.rows.found || !s.columns.found) return;
    // Rows go first, and the columns are then measured through the settled rows. A given pitch or
    // size is left alone.
    if (s.rows.wholeCells && s.rowGiven.pitch <= 0 && s.rowGiven.size <= 0)
        s.rows = truerPitch(s.rows, rowsByCell(*s.searched, cellsOf(s.columns)), s.rowLines, s.searched->height);
    if (s.columns.wholeCells && s.columnGiven.pitch <= 0 && s.columnGiven.size <= 0)
        s.columns = truerPitch(s.columns, columnsByCell(*s.searched, cellsOf(s.rows)), s.columnLines, widthToFill(s));
}

// Windows of several glyphs each, split.
void splitWideWindows(SheetSearch& s) {
    if (!s.rows.found || !s.columns.found) return;
    // Columns are split first, so that the rows are profiled through cells of one glyph rather
    // than several.
    s.columns = splitWindows(s.columns, columnsByCell(*s.searched, cellsOf(s.rows)), s.columnGiven, widthToFill(s));
    s.rows = splitWindows(s.rows, rowsByCell(*s.searched, cellsOf(s.columns)), s.rowGiven, s.searched->height);
}

// A pitch one line off, told by where the glyphs sit in their cells.
void settleSpacedPitches(SheetSearch& s) {
    if (!s.rows.found || !s.columns.found) return;
    double agreement = 0, otherAgreement = 0;
    AxisGrid other;
    if (!s.rows.wholeCells && !s.rowsFixed) {
        const BandProfile byCell = rowsByCell(*s.searched, cellsOf(s.columns));
        s.rows = settlePitch(s.rows, rowTotals(*s.unruled, &s.columns), s.rowGiven, byCell, other, agreement,
                             otherAgreement);
        if (other.found) {
            if (s.rowGiven.pitch > 0)
                s.result.rowPitchDecided = other.pitch;
            else
                s.result.tie = {true, true, other, agreement, otherAgreement};
        }
    }
    // A tie among the rows leaves the columns as found, since the result holds one tie and a
    // second would overwrite it.
    if (!s.columns.wholeCells && !s.columnsFixed && !s.result.tie.found) {
        const BandProfile byCell = columnsByCell(*s.searched, cellsOf(s.rows));
        s.columns = settlePitch(s.columns, columnTotals(*s.unruled, &s.rows), s.columnGiven, byCell, other,
                                agreement, otherAgreement);
        if (other.found) {
            if (s.columnGiven.pitch > 0)
                s.result.columnPitchDecided = other.pitch;
            else
                s.result.tie = {true, false, other, agreement, otherAgreement};
        }
    }
}
