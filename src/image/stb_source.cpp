#include "image/stb_source.h"

#include <climits>
#include <cstring>
#include <memory>
#include <exception>

#include "image/stb_image_build.h"

namespace {

// stb_image takes lengths as int; callbacks over the bytes lift that limit.
struct MemoryReader {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

int readInto(void* user, char* into, int n) {
    auto* in = static_cast<MemoryReader*>(user);
    const size_t left = in->size - in->pos;
    const size_t got = static_cast<size_t>(n) < left ? static_cast<size_t>(n) : left;
    if (got == 0) return 0;  // an empty input has no bytes, maybe no pointer
    std::memcpy(into, in->data + in->pos, got);
    in->pos += got;
    return static_cast<int>(got);
}

void skip(void* user, int n) {
    auto* in = static_cast<MemoryReader*>(user);
    if (n < 0) in->pos = static_cast<size_t>(-static_cast<int64_t>(n)) > in->pos ? 0 : in->pos - static_cast<size_t>(-static_cast<int64_t>(n));
    else in->pos = static_cast<size_t>(n) > in->size - in->pos ? in->size : in->pos + static_cast<size_t>(n);
}

int atEnd(void* user) {
    auto* in = static_cast<MemoryReader*>(user);
    return in->pos >= in->size;
}

const stbi_io_callbacks kCallbacks = {readInto, skip, atEnd};

struct StbFree {
    void operator()(stbi_uc* p) const { stbi_image_free(p); }
};

std::string stbReason() {
    const char* reason = stbi_failure_reason();
    return reason ? reason : "unknown error";
}

}  // namespace

std::string decodeWithStb(const uint8_t* data, size_t size, uint64_t maxPixelStore, InkPlane& plane) {
    int width = 0, height = 0, channels = 0;
    MemoryReader header{data, size, 0};
    if (!stbi_info_from_callbacks(&kCallbacks, &header, &width, &height, &channels)) return stbReason();
    // stb_image reports a top-down BMP's height as stored, negative.
    if (!storeFits(width, height < 0 ? -int64_t{height} : height, maxPixelStore)) return kImageTooLarge;

    MemoryReader body{data, size, 0};
    std::unique_ptr<stbi_uc, StbFree> rgba(
        stbi_load_from_callbacks(&kCallbacks, &body, &width, &height, &channels, 4));
    if (!rgba) return stbReason();
    // The decoder may see more than the header promised (a GIF's frames).
    if (width <= 0 || height <= 0) return "image has no pixels";
    if (!storeFits(width, height, maxPixelStore)) return kImageTooLarge;
    try {
        plane.start(width, height);
    } catch (const std::exception&) {  // bad_alloc, or length_error past max_size
        return "out of memory";
    }
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    for (int y = 0; y < height; ++y) plane.addRow(rgba.get() + y * rowBytes);
    return "";
}
