#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "image/ink_plane.h"

// Decodes every other format the inspector accepts (BMP of any depth and row
// order, GIF, TGA, JPEG) with stb_image into `plane`. "" on success,
// kImageTooLarge when the declared size would not fit, else stb's reason.
std::string decodeWithStb(const uint8_t* data, size_t size, uint64_t maxPixelStore, InkPlane& plane);
