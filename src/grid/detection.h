#pragma once

#include <cstdint>
#include <vector>

// Counts the runs of clear (ink) flags and the longest of them. Flags that
// are all blank count as one run over all of them, so the count is never 0.
void measureInkRuns(const std::vector<bool>& flags, uint64_t& count, uint32_t& longest);

// True when the line before each inner cell boundary of the grid is blank.
// The boundary before the last cell is not tested; a line past the end of the
// flags is not blank.
bool separatorsAreBlank(const std::vector<bool>& flags, uint64_t count, int64_t offset,
                        int32_t pitch);

// Moves `start` to the largest offset from start + 3 down to start - pitch / 2
// (never below 0) whose separators are blank. False, with `start` unchanged,
// when none is.
bool alignGridPhase(const std::vector<bool>& flags, int32_t& start, int32_t pitch,
                    uint64_t count);

// The whole detection of one direction over `lines` flags, without any
// message: glyph size, pitch and count are written, and `start` moves to the
// grid's phase. False when no phase fits.
bool measureAxis(const std::vector<bool>& flags, int64_t lines, int32_t& start,
                 uint32_t& glyphSize, int32_t& pitch, uint64_t& count);
