#pragma once

#include <cstdint>
#include <string>

// Where the sheet in memory came from. A one-bit BMP that the converter
// reads as it stands keeps the converter's own polarity rule; any other
// image has had its colours turned into ink already.
struct SheetSource {
    bool converterBmp = true;
    int64_t width = 0;    // pixels as drawn (the sheet in memory may be padded)
    std::string colours;  // how the colours became ink, for an image
};
