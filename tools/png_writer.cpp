/*
 * Encodes RGBA images as PNG files in memory through libpng. The encoder first converts all pixels
 * to packed rows, collecting a palette or a transparent key colour on the way, and gives up with
 * an empty result as soon as the requested form cannot hold the image exactly. Only then does it
 * pass raw pointers to the one function that drives libpng's writing. The header-only variant
 * calls that function without rows, which makes it stop after the leading chunks.
 */
#include "png_writer.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>

namespace pngw {

namespace {

// libpng calls this with each piece of output; the I/O pointer is the vector that `write`
// registered.
void appendBytes(png_structp png, png_bytep data, size_t n) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + n);
}

void noFlush(png_structp) {}

// Only plain data here: a longjmp from libpng must skip no destructor.
bool write(std::vector<uint8_t>* out, uint32_t width, uint32_t height, const Format* format,
           png_bytepp rows, const png_color* palette, int paletteSize, const png_byte* paletteAlpha,
           const png_color_16* key) {
    // With no error handlers given, libpng reports a failure by a longjmp to the buffer set up
    // below.
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // Must come before the calls that can fail, since they return here with a nonzero value. `png`
    // and `info` are not changed after this point, so they still hold good values for the cleanup.
    // `out` may keep a partial file, which the callers drop.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, out, appendBytes, noFlush);
    // libpng's default limit is a million pixels a side; this raises it to the largest size PNG
    // allows, so that huge sizes can be declared.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_set_IHDR(png, info, width, height, format->bitDepth, format->colourType,
                 format->interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (palette) png_set_PLTE(png, info, palette, paletteSize);
    if (paletteAlpha) png_set_tRNS(png, info, paletteAlpha, paletteSize, nullptr);
    // At most one tRNS form is set: `encode` never collects a key for a palette image.
    if (key) png_set_tRNS(png, info, nullptr, 0, key);
    png_write_info(png, info);
    // Without rows the output ends after the header chunks, with no image data and no IEND. With
    // rows, png_write_image runs the Adam7 passes itself.
    if (rows) {
        png_write_image(png, rows);
        png_write_end(png, info);
    }
    png_destroy_write_struct(&png, &info);
    return true;
}

// v * (2^depth - 1) / 255 when whole, else -1.
int sample(uint8_t v, int depth) {
    // At depth 4 the maximum is 15: 17 * 15 = 255 gives 1, while 128 * 15 = 1920 leaves a
    // remainder and gives -1. At depths 8 and 16 each value comes out whole.
    const long max = (1L << depth) - 1;
    return (v * max) % 255 == 0 ? static_cast<int>(v * max / 255) : -1;
}

// Packs samples of `depth` bits (below 8: MSB first; 16: big-endian).
void put(std::vector<uint8_t>& row, size_t index, int depth, int value) {
    if (depth == 16) {
        row[2 * index] = static_cast<uint8_t>(value >> 8);
        row[2 * index + 1] = static_cast<uint8_t>(value);
    } else if (depth == 8) {
        row[index] = static_cast<uint8_t>(value);
    } else {
        // At depth 2, index 5 starts at bit 10: byte 1, shifted left by 8 - 2 - 2 = 4. Bits are
        // OR-ed in, so the row must start zeroed.
        const size_t bit = index * static_cast<size_t>(depth);
        row[bit / 8] |= static_cast<uint8_t>(value << (8 - depth - bit % 8));
    }
}

}  // namespace

std::vector<uint8_t> encode(const Rgba& image, const Format& format) {
    const int depth = format.bitDepth;
    const size_t width = static_cast<size_t>(image.width);
    int channels = 0;
    switch (format.colourType) {
        case PNG_COLOR_TYPE_GRAY: case PNG_COLOR_TYPE_PALETTE: channels = 1; break;
        case PNG_COLOR_TYPE_GRAY_ALPHA: channels = 2; break;
        case PNG_COLOR_TYPE_RGB: channels = 3; break;
        case PNG_COLOR_TYPE_RGB_ALPHA: channels = 4; break;
        default: return {};
    }
    const bool grey = !(format.colourType & PNG_COLOR_MASK_COLOR);
    const bool alpha = format.colourType & PNG_COLOR_MASK_ALPHA;
    // Rows are rounded up to whole bytes only: nine 1-bit grey pixels take 2.
    const size_t rowBytes = (width * static_cast<size_t>(channels * depth) + 7) / 8;
    std::vector<std::vector<uint8_t>> rows(static_cast<size_t>(image.height), std::vector<uint8_t>(rowBytes, 0));

    std::vector<std::array<uint8_t, 4>> palette;
    bool haveKey = false;
    std::array<uint8_t, 4> keyColour{};
    for (size_t y = 0; y < rows.size(); ++y)
        for (size_t x = 0; x < width; ++x) {
            const uint8_t* p = image.pixels.data() + 4 * (y * width + x);
            if (format.colourType == PNG_COLOR_TYPE_PALETTE) {
                const std::array<uint8_t, 4> c = {p[0], p[1], p[2], p[3]};
                // Entries keep the order in which colours first appear. Alpha is part of the
                // comparison, so one RGB value with two alphas takes two entries.
                auto at = std::find(palette.begin(), palette.end(), c);
                if (at == palette.end()) at = palette.insert(palette.end(), c);
                const int index = static_cast<int>(at - palette.begin());
                // The index must fit in `depth` bits: at depth 1 the third distinct colour fails.
                if (index >= (1 << depth)) return {};
                put(rows[y], x, depth, index);
                continue;
            }
            if (!alpha && p[3] != 255) {
                // Only a tRNS key can say transparent, and only one colour.
                if (!format.trns || p[3] != 0) return {};
                const std::array<uint8_t, 4> c = {p[0], p[1], p[2], 0};
                if (haveKey && c != keyColour) return {};
                haveKey = true;
                keyColour = c;
            }
            if (grey && (p[0] != p[1] || p[0] != p[2])) return {};
            const uint8_t values[4] = {p[0], p[1], p[2], p[3]};
            // Which of R, G, B, A feeds each channel: grey takes R and then alpha, colour takes
            // them in order. Grey has at most two channels, so the -1 entries are never reached.
            const int take[2][4] = {{0, 3, -1, -1}, {0, 1, 2, 3}};
            for (int ch = 0; ch < channels; ++ch) {
                const int v = sample(values[take[grey ? 0 : 1][ch]], depth);
                if (v < 0) return {};
                // The index counts samples, not pixels: green of RGB pixel 2 is 2 * 3 + 1 = 7.
                put(rows[y], x * static_cast<size_t>(channels) + static_cast<size_t>(ch), depth, v);
            }
        }

    std::vector<png_color> plte;
    std::vector<png_byte> trns;
    for (const auto& c : palette) {
        plte.push_back(png_color{c[0], c[1], c[2]});
        trns.push_back(c[3]);
    }
    png_color_16 key{};
    if (haveKey) {
        // An opaque pixel of the key colour would turn transparent too.
        for (size_t i = 0; i < width * rows.size(); ++i) {
            const uint8_t* p = image.pixels.data() + 4 * i;
            if (p[3] == 255 && p[0] == keyColour[0] && p[1] == keyColour[1] && p[2] == keyColour[2]) return {};
        }
        // None of these can be -1, as the pixel that set the key already passed the same
        // conversion. Both the grey and the RGB fields are filled, and the colour type decides
        // which of them libpng writes.
        key.gray = static_cast<png_uint_16>(sample(keyColour[0], depth));
        key.red = static_cast<png_uint_16>(sample(keyColour[0], depth));
        key.green = static_cast<png_uint_16>(sample(keyColour[1], depth));
        key.blue = static_cast<png_uint_16>(sample(keyColour[2], depth));
    }
    const bool paletteAlpha = format.colourType == PNG_COLOR_TYPE_PALETTE && format.trns;
    // Without a tRNS chunk a palette cannot carry alpha, so a single entry that is not opaque
    // fails the image.
    if (format.colourType == PNG_COLOR_TYPE_PALETTE && !paletteAlpha)
        for (png_byte a : trns)
            if (a != 255) return {};
    // Asking for a key in an image with no transparent pixel fails, rather than giving a file
    // without the chunk. The types with an alpha channel fail here too, since they never set a
    // key.
    if (format.trns && !paletteAlpha && !haveKey) return {};

    std::vector<png_bytep> rowPointers;
    // These point into `rows`, which must stay unchanged until `write` returns.
    for (auto& row : rows) rowPointers.push_back(row.data());
    std::vector<uint8_t> out;
    if (!write(&out, static_cast<uint32_t>(image.width), static_cast<uint32_t>(image.height), &format,
               rowPointers.data(), plte.empty() ? nullptr : plte.data(), static_cast<int>(plte.size()),
               paletteAlpha ? trns.data() : nullptr, haveKey ? &key : nullptr))
        return {};
    return out;
}

std::vector<uint8_t> headerOnly(uint32_t width, uint32_t height) {
    Format format;
    std::vector<uint8_t> out;
    if (!write(&out, width, height, &format, nullptr, nullptr, 0, nullptr, nullptr)) return {};
    return out;
}

Rgba fromArt(const std::vector<std::string>& art, int32_t width, const uint8_t ink[4], const uint8_t paper[4]) {
    Rgba image;
    image.width = width;
    image.height = static_cast<int32_t>(art.size());
    // Each line yields exactly `width` pixels, so longer lines are cut and `pixels` matches the
    // declared size.
    for (const std::string& line : art)
        for (int32_t x = 0; x < width; ++x) {
            const bool isInk = static_cast<size_t>(x) < line.size() && (line[x] == 'x' || line[x] == '#');
            const uint8_t* c = isInk ? ink : paper;
            image.pixels.insert(image.pixels.end(), c, c + 4);
        }
    return image;
}

}  // namespace pngw
