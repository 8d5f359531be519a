// The BMP loader fed arbitrary bytes.
#include <cstdint>
#include <cstring>

#include "fuzz_check.h"
#include "sheet/mono_bitmap.h"

namespace {

// A header field as the loader sees it: bytes the input lacks keep the
// loader's fallback (all zero for the fields checked here).
int32_t field32(const uint8_t* data, size_t size, size_t at) {
    uint8_t bytes[4] = {};
    for (size_t i = 0; i < 4 && at + i < size; ++i) bytes[i] = data[at + i];
    uint32_t v = uint32_t{bytes[0]} | uint32_t{bytes[1]} << 8 | uint32_t{bytes[2]} << 16 |
                 uint32_t{bytes[3]} << 24;
    int32_t s;
    std::memcpy(&s, &v, sizeof s);
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    MonoBitmap image;
    const bool ok = image.loadBitmap("fuzz.bmp", data, size, kFuzzStoreLimit);
    if (!ok) return 0;
    FUZZ_CHECK(image.height >= 0);
    FUZZ_CHECK(image.rowStride >= 0 && image.rowStride % 4 == 0);
    FUZZ_CHECK(image.pixels.size() == uint64_t(image.height) * uint64_t(image.rowStride));
    FUZZ_CHECK(image.pixels.size() <= kFuzzStoreLimit);
    const int32_t width = field32(data, size, 18);
    const int32_t height = field32(data, size, 22);
    FUZZ_CHECK(width >= 0 && width % 32 == 0 && image.rowStride == width / 8);
    FUZZ_CHECK(height == image.height);
    return 0;
}
