#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font/baseline.h"
#include "font/glyph_cell.h"

// How the glyphs become a font, from the command line.
struct FontSettings {
    uint32_t firstCode = 32;
    bool proportional = true;
    int32_t letterSpacing = 1;
    bool spaceGiven = false;
    int32_t spaceAdvance = 0;
    bool baselineGiven = false;
    int32_t baseline = 0;
    int32_t lineHeight = 0;  // the sheet's vertical pitch
};

struct FontGlyph {
    uint32_t code = 0;
    InkBox ink;    // where the ink lies in the window
    InkBox box;    // what the font stores: the ink, or the whole window when fixed; empty: no bitmap
    int32_t advance = 0;  // pen advance; the box starts at the pen (xOffset 0)
};

struct FontModel {
    uint32_t windowWidth = 0;
    uint32_t windowHeight = 0;
    int32_t lineHeight = 0;
    bool proportional = true;
    int32_t letterSpacing = 1;
    int32_t spaceAdvance = 0;  // every glyph without ink advances this far
    int32_t baseline = 0;
    BaselineFinding finding;   // what the ink said, whether or not the baseline was given
    int32_t ascent = 0;        // lines from the highest box top down to the baseline, inclusive
    int32_t descent = 0;       // lines below the baseline down to the lowest box bottom
    std::vector<GlyphCell> cells;
    std::vector<FontGlyph> glyphs;
};

// The space's advance when none is given: the whole window when fixed, half
// the window (rounded up) when proportional.
int32_t defaultSpaceAdvance(uint32_t windowWidth, bool proportional);

// Why these settings cannot make a font in a window this high, or "" when
// they can: a baseline outside the window, a negative spacing or space.
std::string settingsRefusal(const FontSettings& settings, uint32_t windowHeight);

// Glyph i gets code firstCode + i. Blank cells keep their codes and get the
// space's advance.
FontModel buildFontModel(std::vector<GlyphCell> cells, uint32_t windowWidth,
                         uint32_t windowHeight, const FontSettings& settings);
