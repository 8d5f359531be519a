#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "sheet/big_buffer.h"

// A one-bit image exactly as a BMP file stores it: bottom row first,
// leftmost pixel in the most significant bit of a byte.
class MonoBitmap {
public:
    // The pixel store must stay below 2^32 bytes; callers that feed untrusted
    // bytes in bulk (the fuzzers) pass a smaller ceiling.
    static constexpr uint64_t kMaxPixelStore = (uint64_t{1} << 32) - 1;

    std::string sourcePath;
    int32_t rowStride = 0;
    int32_t height = 0;
    BigVector<uint8_t> pixels;

    // Prints its one message on standard output and returns false when the
    // file is refused.
    bool loadBitmap(const std::string& path, uint64_t maxPixelStore = kMaxPixelStore);
    // The same loader over bytes already in memory; `path` only names them.
    bool loadBitmap(const std::string& path, const uint8_t* data, size_t size,
                    uint64_t maxPixelStore = kMaxPixelStore);

    // Stored row s (0 is the bottom row of the image).
    const uint8_t* storedRow(int64_t s) const { return pixels.data() + s * rowStride; }
};
