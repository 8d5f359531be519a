#pragma once

#include <cstdint>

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
};
