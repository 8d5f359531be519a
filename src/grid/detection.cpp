/*
 * Finds the regular grid of glyph cells in one direction from a profile of flags, true where a
 * line is blank. The ink runs give the number of cells and the glyph size, the lines divided by
 * that number give the pitch, and sliding the start until the inner boundaries are blank gives the
 * phase. The FontSheet methods do this for rows and columns, moving gridTop or gridLeft and
 * reporting the outcome.
 */
#include "grid/detection.h"

#include <cstdio>

#include "sheet/font_sheet.h"
#include "trace/debug_trace.h"

void measureInkRuns(const std::vector<bool>& flags, uint64_t& count, uint32_t& longest) {
    enum class State { Start, Blank, Ink } state = State::Start;
    count = 0;
    longest = 0;
    uint64_t runStart = 0;
    const uint64_t n = flags.size();
    for (uint64_t i = 0; i < n; ++i) {
        if (flags[i]) {
            if (state == State::Ink) {
                uint32_t length = static_cast<uint32_t>(i - runStart);
                if (length > longest) longest = length;
                ++count;
            }
            state = State::Blank;
        } else {
            if (state != State::Ink) runStart = i;
            state = State::Ink;
        }
    }
    // A run that reaches the last flag has no blank after it to close it, so it is closed here.
    // Without any ink runStart is still 0, and the whole profile becomes the one run.
    if (state == State::Ink || count == 0) {
        ++count;
        uint32_t length = static_cast<uint32_t>(n - runStart);
        if (length > longest) longest = length;
    }
}

bool separatorsAreBlank(const std::vector<bool>& flags, uint64_t count, int64_t offset,
                        int32_t pitch) {
    // Also keeps count - 2 below from wrapping around when count is 0 or 1.
    if (count <= 2) return true;
    const int64_t n = static_cast<int64_t>(flags.size());
    for (uint64_t i = 1; i <= count - 2; ++i) {
        int64_t line = static_cast<int64_t>(pitch) * static_cast<int64_t>(i) + offset - 1;
        if (line < 0 || line >= n || !flags[static_cast<size_t>(line)]) return false;
    }
    return true;
}

bool alignGridPhase(const std::vector<bool>& flags, int32_t& start, int32_t pitch,
                    uint64_t count) {
    if (count <= 1) return true;
    // The largest offset is tried first, so the grid starts as late as its separators allow. With
    // two runs nothing is tested and start + 3 is taken at once, unless it is negative.
    const int64_t lowest = int64_t{start} - pitch / 2;
    for (int64_t candidate = int64_t{start} + 3; candidate >= lowest; --candidate) {
        if (candidate < 0) return false;
        if (separatorsAreBlank(flags, count, candidate, pitch)) {
            start = static_cast<int32_t>(candidate);
            return true;
        }
    }
    return false;
}

bool measureAxis(const std::vector<bool>& flags, int64_t lines, int32_t& start,
                 uint32_t& glyphSize, int32_t& pitch, uint64_t& count) {
    measureInkRuns(flags, count, glyphSize);
    // The count is at least 1 here, even for a blank profile. The remainder is dropped: 130 lines
    // with 8 runs give 16.
    pitch = static_cast<int32_t>(lines / static_cast<int64_t>(count));
    return alignGridPhase(flags, start, pitch, count);
}

namespace {

// Measures one profile; on failure reports it on both channels.
bool measureGrid(const std::vector<bool>& flags, int64_t lines, int32_t& start,
                 const char* failure, uint32_t& glyphSize, int32_t& pitch, uint64_t& count) {
    if (measureAxis(flags, lines, start, glyphSize, pitch, count)) return true;
    std::fputs(failure, stdout);
    debugTrace("%s", failure);
    return false;
}

// Subtracts as signed values, so a longest run above the pitch gives a negative spacing instead of
// wrapping.
int32_t spacing(int32_t pitch, uint32_t glyphSize) {
    return static_cast<int32_t>(int64_t{pitch} - int64_t{glyphSize});
}

}  // namespace

bool FontSheet::detectRowGrid(uint32_t& glyphHeight, int32_t& pitch, uint64_t& count) {
    if (!measureGrid(blankRows, height, gridTop, "no row spacing found\n", glyphHeight, pitch,
                     count))
        return false;
    debugTrace("RasterY: %d, rows: %d, charheight: %d, rowspacing %d\n", pitch,
               static_cast<int>(count), static_cast<int>(glyphHeight), spacing(pitch, glyphHeight));
    return true;
}

bool FontSheet::detectColumnGrid(uint32_t& glyphWidth, int32_t& pitch, uint64_t& count) {
    // The stride is counted in groups of eight columns, so any padding at the right enters the
    // pitch too.
    if (!measureGrid(blankColumns, int64_t{rowStride} * 8, gridLeft, "no column spacing found\n",
                     glyphWidth, pitch, count))
        return false;
    debugTrace("RasterX: %d, columns: %d, charwidth: %d, colspacing %d\n", pitch,
               static_cast<int>(count), static_cast<int>(glyphWidth), spacing(pitch, glyphWidth));
    return true;
}
