#include "inspect/picture.h"

#include <png.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "inspect/ink_pixels.h"
#include "inspect/window_masks.h"
#include "sheet/font_sheet.h"

namespace {

constexpr int64_t kMaxPicturePixels = int64_t{1} << 28;

enum Colour : uint8_t { kPaper, kInk, kBlankCell, kOutline, kLostInk, kRule, kBaseline };
const png_color kPalette[] = {
    {255, 255, 255}, {0, 0, 0}, {200, 200, 200}, {40, 110, 230}, {230, 0, 0}, {0, 160, 80},
    {240, 160, 0}};

struct Canvas {
    int64_t width, height;
    std::vector<uint8_t> pixels;
    void set(int64_t x, int64_t y, uint8_t colour) {
        if (x >= 0 && y >= 0 && x < width && y < height)
            pixels[static_cast<size_t>(y * width + x)] = colour;
    }
};

bool savePng(const std::string& path, const Canvas& canvas) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    bool ok = png && info;
    if (ok && setjmp(png_jmpbuf(png))) ok = false;
    else if (ok) {
        png_init_io(png, f);
        // Speed over size: a picture of a large sheet must not take seconds.
        png_set_compression_level(png, 1);
        png_set_filter(png, 0, PNG_FILTER_NONE);
        png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.width),
                     static_cast<png_uint_32>(canvas.height), 8, PNG_COLOR_TYPE_PALETTE,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_set_PLTE(png, info, kPalette, sizeof kPalette / sizeof kPalette[0]);
        png_write_info(png, info);
        for (int64_t y = 0; y < canvas.height; ++y)
            png_write_row(png, canvas.pixels.data() + y * canvas.width);
        png_write_end(png, info);
    }
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0 && ok;
}

}  // namespace

int pictureScale(int64_t width, int64_t height) {
    const int64_t longer = std::max<int64_t>({width, height, 1});
    return static_cast<int>(std::max<int64_t>(1, 4000 / longer));
}

namespace {

// The box of every ink pixel and every written window, inclusive; empty
// (right < left) when there is neither.
struct Box {
    int64_t left = INT64_MAX, top = INT64_MAX, right = -1, bottom = -1;
    void add(int64_t l, int64_t t, int64_t r, int64_t b) {
        left = std::min(left, l), top = std::min(top, t);
        right = std::max(right, r), bottom = std::max(bottom, b);
    }
};

Box contentBox(const FontSheet& sheet, const WindowPlan& plan, int64_t width, int64_t height) {
    Box box;
    for (const WindowPlan::GlyphRow& row : plan.glyphRows) {
        if (row.written == 0) continue;
        const int64_t last = static_cast<int64_t>(std::min<uint64_t>(row.written, INT32_MAX)) - 1;
        box.add(plan.windowLeft, row.top, plan.windowLeft + last * plan.pitchX + plan.glyphWidth - 1,
                row.top + row.lines - 1);
    }
    for (int64_t y = 0; y < height; ++y) {
        const auto [first, lastX] = inkExtent(sheet, y, width);
        if (first >= 0) box.add(first, y, lastX, y);
    }
    return box;
}

}  // namespace

PictureArea pictureArea(const FontSheet& sheet, const WindowPlan& plan, int64_t drawnWidth,
                        int64_t drawnHeight) {
    const int64_t sheetWidth = int64_t{sheet.rowStride} * 8;
    PictureArea area;
    area.width = drawnWidth < 0 ? sheetWidth : std::min(drawnWidth, sheetWidth);
    area.height = drawnHeight < 0 ? sheet.height : std::min<int64_t>(drawnHeight, sheet.height);
    if (std::max(area.width, area.height) < 1024) return area;
    const Box box = contentBox(sheet, plan, area.width, area.height);
    if (box.right < box.left) return area;
    const int64_t left = std::max<int64_t>(box.left - kPictureMargin, 0);
    const int64_t top = std::max<int64_t>(box.top - kPictureMargin, 0);
    const int64_t right = std::min(box.right + kPictureMargin, area.width - 1);
    const int64_t bottom = std::min(box.bottom + kPictureMargin, area.height - 1);
    const double kept = static_cast<double>(right - left + 1) * static_cast<double>(bottom - top + 1);
    if (kept * 4 > static_cast<double>(area.width) * static_cast<double>(area.height)) return area;
    return {left, top, right - left + 1, bottom - top + 1, true};
}

bool writePicture(const std::string& path, const FontSheet& sheet, const WindowPlan& plan,
                  int64_t drawnWidth, int64_t drawnHeight, int32_t baseline) {
    return writePicture(path, sheet, plan, pictureArea(sheet, plan, drawnWidth, drawnHeight),
                        baseline);
}

bool writePicture(const std::string& path, const FontSheet& sheet, const WindowPlan& plan,
                  const PictureArea& area, int32_t baseline) {
    const int64_t x0 = area.left, y0 = area.top;
    const int64_t width = area.width, height = area.height;
    const int scale = pictureScale(width, height);
    // A picture of a sheet of gigapixels helps nobody and would not fit.
    if (width * height > kMaxPicturePixels) return false;
    Canvas canvas{width * scale, height * scale, {}};
    canvas.pixels.assign(static_cast<size_t>(canvas.width * canvas.height), kPaper);

    const auto fill = [&](int64_t xa, int64_t ya, int64_t xb, int64_t yb, uint8_t colour) {
        for (int64_t y = std::max<int64_t>(ya, 0); y < std::min(yb, canvas.height); ++y)
            for (int64_t x = std::max<int64_t>(xa, 0); x < std::min(xb, canvas.width); ++x)
                canvas.pixels[static_cast<size_t>(y * canvas.width + x)] = colour;
    };
    // Each written window: shaded when blank, then outlined just outside.
    // Sheet coordinates become the area's before scaling.
    for (size_t g = 0; g < plan.glyphRows.size(); ++g) {
        const WindowPlan::GlyphRow& row = plan.glyphRows[g];
        const int64_t top = (std::max<int64_t>(row.top, 0) - y0) * scale;
        const int64_t bottom = (std::min<int64_t>(row.top + row.lines, y0 + height) - y0) * scale;
        for (uint64_t j = 0; j < row.written; ++j) {
            const int64_t sheetLeft = plan.windowLeft + static_cast<int64_t>(j) * plan.pitchX;
            const int64_t left = (sheetLeft - x0) * scale;
            const int64_t right =
                (std::min<int64_t>(sheetLeft + plan.glyphWidth, x0 + width) - x0) * scale;
            const size_t cell = g * plan.columns + j;
            if (cell < plan.cellInk.size() && !plan.cellInk[cell])
                fill(left, top, right, bottom, kBlankCell);
            // The baseline under the ink: the window line the letters stand on.
            const int64_t line = (row.top + baseline) * scale;
            if (baseline >= 0 && line >= top && line < bottom)
                fill(left, line, right, line + scale, kBaseline);
            for (int64_t x = left - 1; x <= right; ++x) {
                canvas.set(x, top - 1, kOutline);
                canvas.set(x, bottom, kOutline);
            }
            for (int64_t y = top - 1; y <= bottom; ++y) {
                canvas.set(left - 1, y, kOutline);
                canvas.set(right, y, kOutline);
            }
        }
    }
    // Ink on top of everything; grid lines in a colour of their own.
    WindowMasks masks(plan);
    for (int64_t y = y0; y < y0 + height; ++y) {
        const uint8_t* row = sheet.storedRow(sheet.height - 1 - y);
        const uint8_t* rules = masks.rules(y);
        const uint8_t* written = masks.written(y);
        for (int64_t i = std::max<int64_t>(x0 / 8, 0); i < sheet.rowStride && i * 8 < x0 + width; ++i) {
            forEachBit(row[i], i, [&](int64_t x) {
                if (x < x0 || x >= x0 + width) return;
                const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
                const uint8_t colour = rules[i] & bit ? kRule : written[i] & bit ? kInk : kLostInk;
                fill((x - x0) * scale, (y - y0) * scale, (x - x0 + 1) * scale, (y - y0 + 1) * scale, colour);
            });
        }
    }
    return savePng(path, canvas);
}
