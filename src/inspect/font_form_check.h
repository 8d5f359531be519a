#pragma once

#include <string>

#include "inspect/inspect_args.h"
#include "inspect/inspection.h"

class FontSheet;

// What the printed command's library form (-fmt gfx, bdf or pages) will
// hold: the font cut from the sheet exactly as the converter will cut it.
struct FontFormCheck {
    bool asked = false;     // a library form was asked for
    std::string refusal;    // why the converter would refuse the font, or ""
    int32_t baseline = -1;  // window line the letters stand on
    std::string report;     // the converter's own lines on the font
};

FontFormCheck checkFontForm(const FontSheet& sheet, const InspectArgs& args,
                            const Inspection& inspection);

// The file the printed command writes: STEM.bdf for BDF, STEM.h for C.
std::string fontDestination(const std::string& stem, const InspectArgs& args);
