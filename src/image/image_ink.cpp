/*
 * Turns the bytes of an image into one-bit ink. The path overload loads the whole file and hands
 * its bytes to the in-memory one, which picks a PNG or an stb decoder from the bytes themselves,
 * lets it fill an ink plane, and turns the plane into the result only once decoding has succeeded.
 * Failures travel as text, with an empty string for success. The BMP header check stands apart and
 * decodes nothing.
 */
#include "image/image_ink.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <vector>

#include "image/ink_plane.h"
#include "image/png_source.h"
#include "image/stb_source.h"

const char* const kImageTooLarge = "Illegal file format. Image too large.";

namespace {

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
// Widened before shifting: a top byte of 0x80 or more shifted by 24 as an int would not fit.
uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

// One line whatever the decoder said.
std::string oneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text.empty() ? "unknown error" : text;
}

}  // namespace

std::string readImageInk(const std::string& name, const uint8_t* data, size_t size, bool invert,
                         uint64_t maxPixelStore, ImageInk& out, int threshold) {
    // Cleared first, so a failed read leaves no earlier image behind.
    out = ImageInk{};
    InkPlane plane;
    plane.setThreshold(threshold);
    const std::string reason = looksLikePng(data, size) ? decodePng(data, size, maxPixelStore, plane)
                                                        : decodeWithStb(data, size, maxPixelStore, plane);
    // Passed on bare, without the file's name; the comparison is of text, not of pointers.
    if (reason == kImageTooLarge) return reason;
    if (!reason.empty()) return "cannot read " + name + ": " + oneLine(reason);
    plane.finish(invert, out);
    out.bitmap.sourcePath = name;
    return "";
}

std::string readImageInk(const std::string& path, bool invert, uint64_t maxPixelStore, ImageInk& out,
                         int threshold) {
    out = ImageInk{};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return "cannot read " + path + ": " + std::strerror(errno);
    // Published sheets are small files; reading them whole gives both
    // decoders the same in-memory path the fuzzer exercises.
    std::vector<uint8_t> bytes;
    std::string failure;
    try {
        uint8_t chunk[1 << 16];
        for (size_t got; (got = std::fread(chunk, 1, sizeof chunk, f)) > 0;)
            bytes.insert(bytes.end(), chunk, chunk + got);
        // fread gives 0 at the end and on error alike; errno is taken before fclose can change it.
        if (std::ferror(f)) failure = "cannot read " + path + ": " + std::strerror(errno);
    } catch (const std::bad_alloc&) {
        failure = "cannot read " + path + ": out of memory";
    }
    std::fclose(f);
    if (!failure.empty()) return failure;
    return readImageInk(path, bytes.data(), bytes.size(), invert, maxPixelStore, out, threshold);
}

bool isConverterBmp(const uint8_t* data, size_t size) {
    // File header (14 bytes) and the info header up to its compression field.
    if (size < 34 || data[0] != 'B' || data[1] != 'M') return false;
    const uint32_t infoSize = le32(data + 14);
    // Signed, so the negative height of a top-down BMP fails the test below.
    const int32_t width = static_cast<int32_t>(le32(data + 18));
    const int32_t height = static_cast<int32_t>(le32(data + 22));
    const uint16_t bitCount = le16(data + 28);
    const uint32_t compression = le32(data + 30);
    return infoSize >= 40 && bitCount == 1 && compression == 0 && width > 0 && width % 32 == 0 && height > 0;
}
