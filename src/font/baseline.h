#pragma once

#include <cstdint>
#include <vector>

#include "font/glyph_cell.h"

// The window line the letters stand on (their bottom pixels lie on it),
// found from the ink in two ways.
struct BaselineFinding {
    int32_t fromLetters = -1;  // -1: no letter or digit without a descender among the codes
    int32_t fromInkDrop = -1;
    int32_t line = 0;          // what the font takes: from the letters when there are any

    bool disagree() const { return fromLetters >= 0 && fromLetters != fromInkDrop; }
};

// Whether the letters find the baseline from this code point: A-Z, 0-9 and
// the lower-case letters with neither descender nor ascender.
bool standsOnBaseline(uint32_t code);

// The most common bottom line of the glyphs whose codes stand on the
// baseline (box i has code firstCode + i); a tie goes to the lower line.
// -1 when there is no such glyph with ink.
int32_t baselineFromLetters(const std::vector<InkBox>& boxes, uint32_t firstCode);

// The line after which the ink per line drops most (below the last line
// there is none); a tie goes to the lower line. Needs no code points.
int32_t baselineFromInkDrop(const std::vector<uint64_t>& inkPerLine);

BaselineFinding findBaseline(const std::vector<InkBox>& boxes, uint32_t firstCode,
                             const std::vector<uint64_t>& inkPerLine);
