#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "image/shades.h"

// Where the sheet in memory came from. A one-bit BMP that the converter
// reads as it stands keeps the converter's own polarity rule; any other
// image has had its colours turned into ink already.
struct SheetSource {
    bool converterBmp = true;
    int64_t width = 0;    // pixels as drawn (the sheet in memory may be padded)
    std::string colours;  // how the colours became ink, for an image
    ShadeSplit shades;    // how an image's pixels fell about the threshold
    std::vector<uint8_t> levels;  // each pixel's level, when there is faint ink
};
