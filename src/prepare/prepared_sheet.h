#pragma once

#include <cstdint>
#include <string>

#include "sheet/mono_bitmap.h"

// The drawn sheet (ink as set bits) with paper added at the right and the
// bottom, or blank bottom rows left out: `width` x `height` pixels, `width`
// a multiple of 32. No pixel moves.
MonoBitmap extendSheet(const MonoBitmap& drawn, int64_t width, int64_t height);

// True when these bytes begin a sheet that runeplate-inspect wrote: its
// mark sits in the two reserved fields of the BMP file header.
bool isPreparedSheet(const uint8_t* data, size_t size);

// Whether a prepared sheet may be written at `path`.
enum class SheetTarget { kFree, kOurs, kForeign };
SheetTarget sheetTarget(const std::string& path);

// Writes `sheet` as a one-bit BMP the converter reads, marked as ours. With
// `inkClear` the ink is stored as clear bits (the command then says -i 1,
// because the converter takes the minority colour as ink). The file appears
// whole or not at all. False, with errno set, when it cannot be written.
bool writePreparedSheet(const std::string& path, const MonoBitmap& sheet, bool inkClear);
