#pragma once

#include <cstdint>
#include <vector>

// Plain measures of ink counts per line of one direction.

// The last line that holds ink; -1 when none does.
int64_t lastInkOf(const std::vector<uint64_t>& ink);

// The first line that holds ink; the size of `ink` when none does.
int64_t firstInkOf(const std::vector<uint64_t>& ink);

// Lines from the first with ink to the last; 0 when none holds ink.
int64_t spanOf(const std::vector<uint64_t>& ink);

// True when no line from `from` up to `to` (not included) holds ink; lines
// past either end of `ink` hold none.
bool blankLines(const std::vector<uint64_t>& ink, int64_t from, int64_t to);

// True for each line without ink.
std::vector<bool> blankOf(const std::vector<uint64_t>& ink);

// A mark of a pixel or two at either end, far lighter than the glyphs, is
// left to the report as a stray mark: it must not decide the grid. Its
// lines are made blank in `blank` (up to two such runs at each end, while
// three runs of ink at least remain).
void dropStrays(std::vector<bool>& blank, const std::vector<uint64_t>& ink);
