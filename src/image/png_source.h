#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/ink_plane.h"

// Whether the bytes start like a PNG file (the first four signature bytes;
// libpng itself tells a signature damaged further on).
bool looksLikePng(const uint8_t* data, size_t size);

// Decodes a PNG of any colour type, bit depth and interlacing into `plane`.
// "" on success, kImageTooLarge when the declared size would not fit (checked
// as soon as the IHDR chunk is read), else libpng's reason.
std::string decodePng(const uint8_t* data, size_t size, uint64_t maxPixelStore, InkPlane& plane);
