#pragma once

#include <cstdint>
#include <vector>

// One distinct glyph line, bytes in pixel order (leftmost pixels first,
// most significant bit leftmost), whatever byte order the output uses.
struct LineEntry {
    std::vector<uint8_t> lineBytes;
};
