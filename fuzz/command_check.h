#pragma once

// What the inspector promises of its command, checked by running the
// converter: where it says every ink pixel will be written (and no window
// overlaps another or repeats an edge row), the converter, run with the
// command's options on the sheet the command names, writes exactly the
// sheet's ink pixels; and a prepared sheet that promised a quiet conversion
// gets one.
#include <algorithm>
#include <cstdio>
#include <string>

#include "fuzz_check.h"
#include "inspect/inspection.h"
#include "sheet/font_sheet.h"

// Where the checked conversions write their font, in a directory of their own.
inline const std::string& scratchFont() {
    static const std::string path = fuzzScratchDirectory() + "/font.h";
    return path;
}

inline uint64_t inkPixels(const FontSheet& sheet) {
    uint64_t n = 0;
    for (uint8_t b : sheet.pixels)
        for (; b; b &= static_cast<uint8_t>(b - 1)) ++n;
    return n;
}

// The 'x' of the art comments of a plain font file.
inline uint64_t writtenInk(const std::string& path) {
    uint64_t n = 0;
    for (const std::string& line : fileLines(path)) {
        const size_t art = line.find(" // ");
        if (art != std::string::npos) n += std::count(line.begin() + art, line.end(), 'x');
    }
    return n;
}

// `sheet` is the inspected sheet (the prepared one, when one is needed);
// `load` loads the drawing as the converter would read it when none is.
template <typename Load>
void checkCommand(const FontSheet& sheet, const InspectArgs& args, const Inspection& inspection,
                  const std::string& destination, Load load) {
    if (!inspection.analysis.ok || !inspection.refusal.empty()) return;
    const CommandGrid& grid = inspection.grid;
    const WindowPlan& windows = inspection.windows;
    uint64_t glyphs = 0;
    for (const WindowPlan::GlyphRow& row : windows.glyphRows) glyphs += row.written;
    FUZZ_CHECK(glyphs == windows.glyphs);

    // Sizes are unsigned to the converter: -1 is a glyph as tall as the sheet.
    const bool disjoint = static_cast<uint32_t>(grid.rasterX) >= static_cast<uint32_t>(grid.charWidth) &&
                          static_cast<uint32_t>(grid.rasterY) >= static_cast<uint32_t>(grid.charHeight);
    if (windows.lostPixels != 0 || windows.repeatedInkRows != 0 || !disjoint) return;
    // Work of the conversion is bounded by the windows, which do not overlap.
    // The converter reads the drawing, or the prepared sheet as it is written
    // (ink as clear bits when the command says -i 1).
    const Preparation& preparation = inspection.preparation;
    FontSheet converted;
    if (preparation.needed) {
        static_cast<MonoBitmap&>(converted) = sheet;
        if (preparation.inkClear) converted.invertPixels();
    } else {
        FUZZ_CHECK(load(converted));
    }
    std::remove(destination.c_str());
    FUZZ_CHECK(converted.convert(destination, commandOptions(args, inspection)));
    // Grid lines are left out on purpose; every other ink pixel is written.
    FUZZ_CHECK(writtenInk(destination) == inkPixels(sheet) - windows.rulePixels);
    if (preparation.needed && preparation.quiet) {
        for (const std::string& line : fileLines(destination))
            FUZZ_CHECK(line != "// possibly incomplete conversion");
    }
}
