#pragma once

#include <cstdint>

// The output forms: the plain array of glyph lines, and the fonts that display
// libraries read (Adafruit GFX, BDF, display pages).
enum class FontForm : int32_t { plain, gfx, bdf, pages };

// Everything the command line can set. Zero in one of the first six fields
// means "derive it from the sheet".
struct ConversionOptions {
    int32_t charWidth = 0;
    int32_t charHeight = 0;
    int32_t rasterX = 0;
    int32_t rasterY = 0;
    int32_t numRows = 0;
    int32_t numColumns = 0;
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    int32_t flat = 1;
    int32_t invert = -1;
    int32_t littleEndian = 1;
    int32_t compress = 0;

    // The library forms' keys. The plain form reads none of them.
    FontForm form = FontForm::plain;
    int32_t firstCode = 32;     // -cp: code point of the first glyph
    int32_t letterSpacing = 1;  // -sp: blank columns after a proportional glyph's ink
    int32_t proportional = 0;   // -pw: non-zero gives each glyph its ink's width
    int32_t spaceAdvance = 0;   // -sw: the space's advance
    int32_t baseline = 0;       // -bl: window line the letters stand on, 0 the top line
    // Whether the command line gave them; otherwise the form's default applies.
    bool proportionalGiven = false;
    bool spaceAdvanceGiven = false;
    bool baselineGiven = false;
};
