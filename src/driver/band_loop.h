#pragma once

#include <cstdint>

#include "driver/grid_plan.h"
#include "sheet/conversion_options.h"

#include <vector>

class FontSheet;
class TextSink;

// Receives each glyph the band loop cuts, in order, and leaves the buffer
// empty for the next glyph row.
class GlyphTaker {
public:
    virtual ~GlyphTaker() = default;
    virtual void take(std::vector<uint8_t>& glyph) = 0;
};

// Writes each glyph to the plain font file and its art to the console.
class PlainGlyphWriter : public GlyphTaker {
public:
    PlainGlyphWriter(FontSheet& sheet, const ConversionOptions& options, TextSink& file,
                     TextSink& console)
        : sheet_(sheet), options_(options), file_(file), console_(console) {}
    void take(std::vector<uint8_t>& glyph) override;

private:
    FontSheet& sheet_;
    const ConversionOptions& options_;
    TextSink& file_;
    TextSink& console_;
};

// Cuts the sheet into glyphs and hands them on; returns the pixel rows taken
// for the last glyph row, which tells whether it was complete.
uint32_t runBandLoop(FontSheet& sheet, const GridPlan& grid, const ConversionOptions& options,
                     GlyphTaker& taker);
