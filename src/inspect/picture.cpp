#include "inspect/picture.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "inspect/ink_pixels.h"
#include "inspect/palette_png.h"
#include "inspect/window_masks.h"
#include "sheet/font_sheet.h"

namespace {

constexpr int64_t kMaxPicturePixels = int64_t{1} << 28;
constexpr int64_t kStripBytes = int64_t{1} << 20;

enum Colour : uint8_t { kPaper, kInk, kBlankCell, kOutline, kLostInk, kRule, kBaseline };
const png_color kPalette[] = {
    {255, 255, 255}, {0, 0, 0}, {200, 200, 200}, {40, 110, 230}, {230, 0, 0}, {0, 160, 80},
    {240, 160, 0}};

// Picture rows [top, top + height), the whole width: the picture is drawn
// and written a strip at a time. Whatever is drawn is cut to the strip.
struct Canvas {
    int64_t width, top, height;
    std::vector<uint8_t> pixels;
    void fill(int64_t xa, int64_t ya, int64_t xb, int64_t yb, uint8_t colour) {
        const int64_t from = std::max<int64_t>(xa, 0), to = std::min(xb, width);
        if (from >= to) return;
        for (int64_t y = std::max(ya, top); y < std::min(yb, top + height); ++y) {
            uint8_t* at = pixels.data() + (y - top) * width + from;
            // Most fills are of one pixel: an ink pixel, an outline's side.
            if (to - from == 1) *at = colour;
            else std::memset(at, colour, static_cast<size_t>(to - from));
        }
    }
};

// The part of the sheet drawn and its scale.
struct View {
    int64_t x0, y0, width, height;
    int scale;
};

// Each written window that reaches the strip: shaded when blank, then
// outlined just outside. Sheet coordinates become the area's before scaling.
void drawWindows(Canvas& canvas, const WindowPlan& plan, const View& view, int32_t baseline) {
    const int scale = view.scale;
    for (size_t g = 0; g < plan.glyphRows.size(); ++g) {
        const WindowPlan::GlyphRow& row = plan.glyphRows[g];
        const int64_t top = (std::max<int64_t>(row.top, 0) - view.y0) * scale;
        const int64_t bottom = (std::min<int64_t>(row.top + row.lines, view.y0 + view.height) - view.y0) * scale;
        if (bottom < canvas.top || top - 1 >= canvas.top + canvas.height) continue;
        for (uint64_t j = 0; j < row.written; ++j) {
            const int64_t sheetLeft = plan.windowLeft + static_cast<int64_t>(j) * plan.pitchX;
            const int64_t left = (sheetLeft - view.x0) * scale;
            const int64_t right = (std::min<int64_t>(sheetLeft + plan.glyphWidth, view.x0 + view.width) - view.x0) * scale;
            const size_t cell = g * plan.columns + j;
            if (cell < plan.cellInk.size() && !plan.cellInk[cell]) canvas.fill(left, top, right, bottom, kBlankCell);
            // The baseline under the ink: the window line the letters stand on.
            const int64_t line = (row.top + baseline) * scale;
            if (baseline >= 0 && line >= top && line < bottom) canvas.fill(left, line, right, line + scale, kBaseline);
            canvas.fill(left - 1, top - 1, right + 1, top, kOutline);
            canvas.fill(left - 1, bottom, right + 1, bottom + 1, kOutline);
            canvas.fill(left - 1, top - 1, left, bottom + 1, kOutline);
            canvas.fill(right, top - 1, right + 1, bottom + 1, kOutline);
        }
    }
}

// The eight pixels of a byte as eight bytes, in pixel order: 0xFF where
// the bit is set, 0 elsewhere.
const std::array<uint64_t, 256> kInkBytes = [] {
    std::array<uint64_t, 256> table{};
    for (unsigned b = 0; b < 256; ++b) {
        uint8_t bytes[8];
        for (unsigned k = 0; k < 8; ++k) bytes[k] = b & (0x80u >> k) ? 0xFF : 0;
        std::memcpy(&table[b], bytes, 8);
    }
    return table;
}();
constexpr uint64_t kInkOnly = 0x0101010101010101u * kInk;

// One picture line of a sheet row's ink: each ink pixel `scale` wide, in
// the colour the masks give it.
void drawInkLine(uint8_t* line, const uint8_t* row, const uint8_t* rules, const uint8_t* written, int64_t bytes,
                 const View& view) {
    const int64_t x0 = view.x0, scale = view.scale;
    for (int64_t i = std::max<int64_t>(x0 / 8, 0); i < bytes && i * 8 < x0 + view.width; ++i) {
        if (row[i] == 0) continue;
        // Most bytes hold only ink that is written, no rule: eight pixels
        // at once where they lie whole in the picture at scale 1.
        const bool written8 = (row[i] & (rules[i] | static_cast<uint8_t>(~written[i]))) == 0;
        if (written8 && scale == 1 && i * 8 >= x0 && i * 8 + 8 <= x0 + view.width) {
            uint8_t* at = line + (i * 8 - x0);
            uint64_t pixels, mask = kInkBytes[row[i]];
            std::memcpy(&pixels, at, 8);
            pixels = (pixels & ~mask) | (kInkOnly & mask);
            std::memcpy(at, &pixels, 8);
            continue;
        }
        forEachBit(row[i], i, [&](int64_t x) {
            if (x < x0 || x >= x0 + view.width) return;
            const uint8_t bit = static_cast<uint8_t>(0x80 >> (x & 7));
            const uint8_t colour = rules[i] & bit ? kRule : written[i] & bit ? kInk : kLostInk;
            uint8_t* at = line + (x - x0) * scale;
            if (scale == 1) *at = colour;
            else std::memset(at, colour, static_cast<size_t>(scale));
        });
    }
}

// Ink of the sheet rows the strip shows, on top of everything; grid lines
// in a colour of their own.
void drawInk(Canvas& canvas, const FontSheet& sheet, WindowMasks& masks, const View& view) {
    const int64_t scale = view.scale;
    const int64_t first = view.y0 + canvas.top / scale;
    const int64_t end = std::min(view.y0 + (canvas.top + canvas.height + scale - 1) / scale, view.y0 + view.height);
    for (int64_t y = first; y < end; ++y) {
        const uint8_t* row = sheet.storedRow(sheet.height - 1 - y);
        const uint8_t* rules = masks.rules(y);
        const uint8_t* written = masks.written(y);
        const int64_t from = std::max((y - view.y0) * scale, canvas.top);
        const int64_t to = std::min((y - view.y0 + 1) * scale, canvas.top + canvas.height);
        for (int64_t line = from; line < to; ++line)
            drawInkLine(canvas.pixels.data() + (line - canvas.top) * canvas.width, row, rules, written, sheet.rowStride,
                        view);
    }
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
    const View view{area.left, area.top, area.width, area.height, pictureScale(area.width, area.height)};
    // A picture of a sheet of gigapixels helps nobody and would not fit.
    if (view.width * view.height > kMaxPicturePixels) return false;
    const int64_t width = view.width * view.scale, height = view.height * view.scale;
    PalettePng png(path, width, height, kPalette, sizeof kPalette / sizeof kPalette[0]);
    // Strips of whole sheet rows, about a megabyte each.
    const int64_t stripRows = std::max<int64_t>(1, kStripBytes / std::max<int64_t>(width * view.scale, 1)) * view.scale;
    WindowMasks masks(plan);
    Canvas canvas{width, 0, 0, {}};
    for (int64_t top = 0; top < height; top += stripRows) {
        canvas.top = top;
        canvas.height = std::min(stripRows, height - top);
        canvas.pixels.assign(static_cast<size_t>(width * canvas.height), kPaper);
        drawWindows(canvas, plan, view, baseline);
        drawInk(canvas, sheet, masks, view);
        if (!png.addRows(canvas.pixels.data(), canvas.height)) break;
    }
    return png.finish();
}
