#include "image/png_source.h"

#include <png.h>

#include <cstring>
#include <exception>
#include <memory>
#include <vector>

namespace {

// Everything libpng's callbacks touch: plain data, so that a longjmp out of
// libpng skips no destructor.
struct PngInput {
    const uint8_t* data;
    size_t size;
    size_t pos;
    png_infop info;
    uint64_t maxPixelStore;
    bool sizeChecked;
    bool tooLarge;
    char message[200];
};

// Offset just past the signature and the IHDR chunk (8 + 4 + 4 + 13 + 4).
constexpr size_t kAfterIhdr = 33;

void onError(png_structp png, png_const_charp message) {
    auto* in = static_cast<PngInput*>(png_get_error_ptr(png));
    std::strncpy(in->message, message ? message : "unknown error", sizeof in->message - 1);
    in->message[sizeof in->message - 1] = '\0';
    png_longjmp(png, 1);
}

// A sheet with a harmless oddity is still read; libpng's warnings would only
// clutter the report.
void onWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep into, size_t n) {
    auto* in = static_cast<PngInput*>(png_get_io_ptr(png));
    // The first read past IHDR comes after libpng has checked and stored it:
    // refuse an oversized image before anything is sized by it.
    if (!in->sizeChecked && in->pos >= kAfterIhdr && png_get_image_width(png, in->info) != 0) {
        in->sizeChecked = true;
        if (!storeFits(png_get_image_width(png, in->info), png_get_image_height(png, in->info),
                       in->maxPixelStore)) {
            in->tooLarge = true;
            png_error(png, "image too large");
        }
    }
    if (n > in->size - in->pos) png_error(png, "file truncated");
    std::memcpy(into, in->data + in->pos, n);
    in->pos += n;
}

struct Layout {
    png_uint_32 width, height;
    int passes;
};

// Reads up to the image data and asks libpng for 8-bit RGBA whatever the
// file holds. No C++ object lives in this frame.
bool readHeader(png_structp png, PngInput* in, Layout* layout) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_read_fn(png, in, readBytes);
    // libpng's default caps (a million pixels a side) would refuse long
    // one-row sheets that fit the store; the store is what limits us.
    png_set_user_limits(png, 0x7FFFFFFF, 0x7FFFFFFF);
    png_read_info(png, in->info);
    layout->width = png_get_image_width(png, in->info);
    layout->height = png_get_image_height(png, in->info);
    if (!storeFits(layout->width, layout->height, in->maxPixelStore)) {
        in->tooLarge = true;
        png_error(png, "image too large");
    }
    png_set_expand(png);       // palette to RGB, grey below 8 bits to 8, tRNS to alpha
    png_set_strip_16(png);     // the high byte of 16-bit samples
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);  // opaque where the file has no alpha
    layout->passes = png_set_interlace_handling(png);
    png_read_update_info(png, in->info);
    if (png_get_rowbytes(png, in->info) != static_cast<size_t>(layout->width) * 4)
        png_error(png, "unexpected row layout after transformation");
    return true;
}

// Row by row into the plane: memory stays one row besides the plane.
bool readRows(png_structp png, png_bytep row, png_uint_32 height, InkPlane* plane) {
    if (setjmp(png_jmpbuf(png))) return false;
    for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row, nullptr);
        plane->addRow(row);
    }
    return true;
}

// Interlaced images arrive pass by pass, so the whole RGBA image is needed.
bool readImage(png_structp png, png_bytepp rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_image(png, rows);
    return true;
}

std::string decodeWith(png_structp png, PngInput& in, InkPlane& plane) {
    Layout layout{};
    if (!readHeader(png, &in, &layout)) return in.tooLarge ? kImageTooLarge : in.message;
    const size_t rowBytes = static_cast<size_t>(layout.width) * 4;
    try {
        plane.start(layout.width, layout.height);
        if (layout.passes == 1) {
            std::vector<png_byte> row(rowBytes);
            if (!readRows(png, row.data(), layout.height, &plane)) return in.message;
        } else {
            // Left unset: the passes write every pixel, and pages are only
            // taken as the decoding reaches them, not up front.
            std::unique_ptr<png_byte[]> image(new png_byte[rowBytes * layout.height]);
            std::vector<png_bytep> rows(layout.height);
            for (png_uint_32 y = 0; y < layout.height; ++y) rows[y] = image.get() + y * rowBytes;
            if (!readImage(png, rows.data())) return in.message;
            for (png_uint_32 y = 0; y < layout.height; ++y) plane.addRow(rows[y]);
        }
    } catch (const std::exception&) {  // bad_alloc, or length_error past max_size
        return "out of memory";
    }
    return "";
}

}  // namespace

bool looksLikePng(const uint8_t* data, size_t size) {
    return size >= 4 && png_sig_cmp(data, 0, 4) == 0;
}

std::string decodePng(const uint8_t* data, size_t size, uint64_t maxPixelStore, InkPlane& plane) {
    PngInput in{};
    in.data = data;
    in.size = size;
    in.maxPixelStore = maxPixelStore;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &in, onError, onWarning);
    if (!png) return "out of memory";
    in.info = png_create_info_struct(png);
    if (!in.info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return "out of memory";
    }
    std::string result = decodeWith(png, in, plane);
    png_destroy_read_struct(&png, &in.info, nullptr);
    return result;
}
