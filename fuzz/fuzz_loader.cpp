// The BMP loader fed arbitrary bytes.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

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

// Every message a load from memory can print.
bool isLoaderMessage(const std::string& text) {
    static const char* const messages[] = {
        "Illegal file format.",
        "Illegal file format. Must be 1bit/pixel file.\n",
        "Illegal file format.\n",
        "Illegal file format. Width must be a multiple of 32.\n",
        "Illegal file format. Image too large.\n",
        "Not enough memory for <fuzz.bmp>.\n",
    };
    for (const char* m : messages)
        if (text == m) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // What the loader prints is caught in memory (glibc lets stdout be
    // replaced), so the message itself can be checked.
    static char printed[256];
    std::FILE* console = fmemopen(printed, sizeof printed, "w");
    FUZZ_CHECK(console != nullptr);
    std::FILE* const realStdout = stdout;
    stdout = console;
    MonoBitmap image;
    const bool ok = image.loadBitmap("fuzz.bmp", data, size, kFuzzStoreLimit);
    std::fflush(console);
    const std::string message(printed, static_cast<size_t>(std::ftell(console)));
    stdout = realStdout;
    std::fclose(console);
    if (!ok) {
        FUZZ_CHECK(isLoaderMessage(message));
        return 0;
    }
    FUZZ_CHECK(message.empty());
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
