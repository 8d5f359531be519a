/*
 * Loads PSF console fonts into memory, draws their glyphs as a sheet in a grid, and compares a
 * font with the glyph art in a written font file. For a sheet, frameOf turns the layout into
 * positions, drawn paints glyphs, lines and words on an unscaled canvas, finished scales it, and
 * sheet packs the result into BMP rows. gridOptions starts from the same frameOf, so the numbers
 * it reports match the drawn grid. For a check, scaled builds the font as the sheet shows it,
 * writtenGlyphs extracts the art, and compare matches the two. Nothing is kept between calls.
 */
#include "psf_font.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "bmp_writer.h"

namespace psf {

namespace {

// Little-endian: the bytes 72 b5 4a 86 give 0x864ab572. The caller must make sure that at + 3 is
// inside the vector. Each byte is widened to uint32_t before its shift, because a plain uint8_t
// would become a signed int and a shift by 24 could reach its sign bit.
uint32_t le32(const std::vector<uint8_t>& b, size_t at) {
    return uint32_t{b[at]} | uint32_t{b[at + 1]} << 8 | uint32_t{b[at + 2]} << 16 |
           uint32_t{b[at + 3]} << 24;
}

}  // namespace

std::string read(const std::string& path, Font& font) {
    gzFile f = gzopen(path.c_str(), "rb");  // reads plain files too
    if (!f) return "cannot open " + path;
    std::vector<uint8_t> bytes;
    uint8_t chunk[65536];
    // gzread returns 0 at the end and -1 on an error, and both stop the loop. Whatever arrived by
    // then is judged by the size checks below.
    for (int n; (n = gzread(f, chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    gzclose(f);
    size_t offset = 0, count = 0, bytesPerGlyph = 0;
    // PSF 1 has a four-byte header. Its glyphs are 8 pixels wide, one byte a row, so the height is
    // also the size of a glyph in bytes.
    if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
        font.width = 8;
        font.height = bytes[3];
        count = (bytes[2] & 1) ? 512 : 256;
        bytesPerGlyph = font.height;
        offset = 4;
    } else if (bytes.size() >= 32 && le32(bytes, 0) == 0x864ab572u) {
        // The glyphs start where the header says, not at byte 32, so a longer header is stepped
        // over.
        offset = le32(bytes, 8);
        count = le32(bytes, 16);
        bytesPerGlyph = le32(bytes, 20);
        font.height = static_cast<int>(le32(bytes, 24));
        font.width = static_cast<int>(le32(bytes, 28));
    } else {
        return path + " is not a PSF font";
    }
    // Only a shortage is an error, so bytes after the last glyph are accepted and ignored. On this
    // return the font already has the new width and height but still its old glyphs, so use it
    // only after an empty result.
    if (offset + count * bytesPerGlyph > bytes.size()) return path + " is cut short";
    font.glyphs.clear();
    for (size_t g = 0; g < count; ++g)
        font.glyphs.emplace_back(bytes.begin() + static_cast<long>(offset + g * bytesPerGlyph),
                                 bytes.begin() + static_cast<long>(offset + (g + 1) * bytesPerGlyph));
    return "";
}

namespace {

// Pixels of a sheet before scaling, top row first.
struct Canvas {
    int width = 0, height = 0;
    std::vector<uint8_t> ink;
    void set(int x, int y) {
        // Clips to the canvas. Words need this: the canvas is sized from the grid and its labels,
        // so a title longer than the grid is cut at the right edge.
        if (x >= 0 && y >= 0 && x < width && y < height) ink[static_cast<size_t>(y) * width + x] = 1;
    }
    void glyph(const Font& font, size_t g, int x0, int y0) {
        // Only adds ink and never clears any, so what is drawn later cannot erase what is already
        // there.
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x)
                if (font.ink(g, x, y)) set(x0 + x, y0 + y);
    }
};

// Glyph indices that draw a text in most console fonts (ASCII order), in a
// font whose glyph 0 has the code `firstCode`.
void text(Canvas& canvas, const Font& font, size_t firstCode, const std::string& words, int x, int y) {
    for (size_t i = 0; i < words.size(); ++i) {
        // Through unsigned char, so that a character above 127 does not become a negative number
        // and then a huge size_t.
        const size_t code = static_cast<unsigned char>(words[i]);
        // The first test keeps the unsigned subtraction from wrapping. A character without a glyph
        // is skipped but keeps its place, since x comes from i.
        if (code >= firstCode && code - firstCode < font.glyphs.size())
            canvas.glyph(font, code - firstCode, x + static_cast<int>(i) * font.width, y);
    }
}

// Fixed width, filled from the last digit: hex(26, 3) is "01A". Digits that don't fit are dropped
// at the high end.
std::string hex(size_t value, int digits) {
    static const char* const kDigits = "0123456789ABCDEF";
    std::string out(static_cast<size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, value /= 16) out[static_cast<size_t>(i)] = kDigits[value % 16];
    return out;
}

// Where a layout puts things, in pixels before scaling.
struct Frame {
    // line and frame are 0 or 1, so they serve both as conditions and as numbers in the sums.
    int rows = 0, line = 0, frame = 0, pitchX = 0, pitchY = 0;
    int gridLeft = 0, gridTop = 0, gridWidth = 0, gridHeight = 0;
    int firstX = 0, firstY = 0;  // the first cell's glyph; a frame and its padding come before it
    int labelDigits = 2, titleHeight = 0, columnLabelTop = 0;
};

Frame frameOf(const Font& font, const Layout& layout) {
    Frame f;
    // Rounds up, so a partly filled last row counts: 10 glyphs in 4 columns give (10 + 3) / 4 = 3
    // rows.
    f.rows = static_cast<int>((font.glyphs.size() + layout.columns - 1) / layout.columns);
    f.line = layout.lines > 0 ? 1 : 0;
    f.frame = layout.lines > 1 ? 1 : 0;
    f.pitchX = font.width + layout.gapX + f.line;
    f.pitchY = font.height + layout.gapY + f.line;
    // Without a frame the grid ends at the last glyph, so the gap and line after it are taken off:
    // two 8-pixel columns with gap 2 and a line have pitch 11 and width 22 - 3 = 19. With a frame
    // the last line belongs to the grid, and the extra pixel is the frame's first line.
    f.gridWidth = f.frame ? layout.columns * f.pitchX + 1 : layout.columns * f.pitchX - layout.gapX - f.line;
    f.gridHeight = f.frame ? f.rows * f.pitchY + 1 : f.rows * f.pitchY - layout.gapY - f.line;
    f.labelDigits = font.glyphs.size() > 256 ? 3 : 2;
    // Row labels get one blank character between them and the grid. Pitch labels take exactly one
    // cell instead and win over the other kinds, as they do in drawWords.
    const int labelWidth = layout.pitchLabels ? f.pitchX
                           : layout.rowLabels ? (f.labelDigits + 1) * font.width
                                              : 0;
    const int titleGap = layout.titleGap >= 0 ? layout.titleGap : font.height / 2 + 1;
    f.titleHeight = layout.title ? font.height + titleGap : 0;
    const int columnLabelHeight = layout.pitchLabels    ? f.pitchY
                                  : layout.columnLabels ? font.height + font.height / 2 + 1
                                                        : 0;
    f.gridLeft = layout.left + labelWidth;
    f.columnLabelTop = layout.top + f.titleHeight;
    f.gridTop = f.columnLabelTop + columnLabelHeight;
    // A framed grid begins with its line and half a gap. With gap 2 the line is at gridLeft, one
    // pixel is blank, and the glyph starts at gridLeft + 2.
    f.firstX = f.gridLeft + f.frame * (layout.gapX / 2 + 1);
    f.firstY = f.gridTop + f.frame * (layout.gapY / 2 + 1);
    return f;
}

// Grid lines of one pixel, each after a glyph in the middle of the gap.
void drawLines(Canvas& canvas, const Layout& layout, const Frame& f) {
    const auto column = [&](int x) {
        for (int y = f.gridTop; y < f.gridTop + f.gridHeight; ++y) canvas.set(x, y);
    };
    const auto row = [&](int y) {
        for (int x = f.gridLeft; x < f.gridLeft + f.gridWidth; ++x) canvas.set(x, y);
    };
    for (int c = 1 - f.frame; c < layout.columns + f.frame; ++c)
        column(c == 0 ? f.gridLeft : f.firstX + c * f.pitchX - layout.gapX / 2 - 1);
    for (int r = 1 - f.frame; r < f.rows + f.frame; ++r)
        row(r == 0 ? f.gridTop : f.firstY + r * f.pitchY - layout.gapY / 2 - 1);
}

// The title and the labels, in the glyphs' own font.
void drawWords(Canvas& canvas, const Font& font, const Layout& layout, const Frame& f) {
    const size_t code = layout.firstCode;
    if (layout.title) text(canvas, font, code, layout.titleText, f.gridLeft, layout.top);
    if (layout.pitchLabels) {
        // A digit in the cell of column -1 and of row -1.
        for (int c = 0; c < layout.columns; ++c)
            text(canvas, font, code, hex((code + static_cast<size_t>(c)) % 16, 1), f.firstX + c * f.pitchX,
                 f.firstY - f.pitchY);
        // The high digit of the row's first code: with firstCode 0x30 and 2 columns, row 1 starts
        // at 0x32 and shows 3.
        for (int r = 0; r < f.rows; ++r)
            text(canvas, font, code, hex((code + static_cast<size_t>(r * layout.columns)) / 16 % 16, 1),
                 f.firstX - f.pitchX, f.firstY + r * f.pitchY);
        return;
    }
    // Columns past the sixteenth repeat the digits, so column 17 shows 1.
    if (layout.columnLabels)
        for (int c = 0; c < layout.columns; ++c)
            text(canvas, font, code, hex(static_cast<size_t>(c) % 16, 1), f.firstX + c * f.pitchX,
                 f.columnLabelTop);
    if (layout.rowLabels)
        for (int r = 0; r < f.rows; ++r)
            text(canvas, font, code, hex(static_cast<size_t>(r * layout.columns), f.labelDigits), layout.left,
                 f.firstY + r * f.pitchY);
}

// The canvas scaled (or as scan lines), padded, marked and inverted.
Pixels finished(const Canvas& canvas, const Layout& layout) {
    // Scan lines take the place of the scale. A canvas row still becomes two output rows, but only
    // the upper one gets ink.
    const int sx = layout.scanLines ? 2 : std::max(layout.scale, 1);
    const int sy = sx;
    Pixels out;
    out.width = canvas.width * sx;
    out.height = canvas.height * sy;
    // Widened on the right, before the ink is allocated: a width of 100 becomes 131 / 32 * 32 =
    // 128. The added columns are paper, and turn into ink when inverted.
    if (layout.pad32) out.width = (out.width + 31) / 32 * 32;
    out.ink.assign(static_cast<size_t>(out.width) * out.height, 0);
    const auto set = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < out.width && y < out.height) out.ink[static_cast<size_t>(y) * out.width + x] = 1;
    };
    for (int y = 0; y < canvas.height; ++y)
        for (int x = 0; x < canvas.width; ++x) {
            if (!canvas.ink[static_cast<size_t>(y) * canvas.width + x]) continue;
            for (int dy = 0; dy < (layout.scanLines ? 1 : sy); ++dy)
                for (int dx = 0; dx < sx; ++dx) set(x * sx + dx, y * sy + dy);
        }
    // Marks are in output pixels, so they come after the scaling. They come before the inversion,
    // so on an inverted sheet a mark is a clear pixel. Marks outside the sheet are dropped.
    for (auto [x, y] : layout.marks) set(x, y);
    if (layout.inverted)
        for (uint8_t& ink : out.ink) ink = static_cast<uint8_t>(!ink);
    return out;
}

}  // namespace

// The canvas size must come from the same frame that places the glyphs, or set would clip them.
Pixels drawn(const Font& font, const Layout& layout) {
    const Frame f = frameOf(font, layout);
    Canvas canvas;
    canvas.width = f.gridLeft + f.gridWidth + layout.right;
    canvas.height = f.gridTop + f.gridHeight + layout.bottom;
    canvas.ink.assign(static_cast<size_t>(canvas.width) * canvas.height, 0);
    for (size_t g = 0; g < font.glyphs.size(); ++g)
        canvas.glyph(font, g, f.firstX + static_cast<int>(g % layout.columns) * f.pitchX,
                     f.firstY + static_cast<int>(g / layout.columns) * f.pitchY);
    if (f.line) drawLines(canvas, layout, f);
    drawWords(canvas, font, layout, f);
    return finished(canvas, layout);
}

std::string gridOptions(const Font& font, const Layout& layout) {
    const Frame f = frameOf(font, layout);
    // Must stay the same factor as in finished, because the options describe the sheet after
    // scaling.
    const int s = layout.scanLines ? 2 : std::max(layout.scale, 1);
    // A font with fewer glyphs than columns fills only part of one row: 10 glyphs in a 16-column
    // layout are reported as 10 columns.
    const size_t columns = std::min(font.glyphs.size(), static_cast<size_t>(layout.columns));
    return "-cW " + std::to_string(font.width * s) + " -cH " + std::to_string(font.height * s) + " -rX " +
           std::to_string(f.pitchX * s) + " -rY " + std::to_string(f.pitchY * s) + " -nR " + std::to_string(f.rows) +
           " -nC " + std::to_string(columns);
}

std::vector<uint8_t> sheet(const Font& font, const Layout& layout) {
    const Pixels pixels = drawn(font, layout);
    // BMP rows are padded to four bytes: a width of 33 takes 8.
    const size_t stride = static_cast<size_t>(pixels.width + 31) / 32 * 4;
    std::vector<uint8_t> stored(stride * static_cast<size_t>(pixels.height), 0);
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (pixels.ink[static_cast<size_t>(y) * pixels.width + x])
                stored[static_cast<size_t>(pixels.height - 1 - y) * stride + static_cast<size_t>(x) / 8] |=
                    static_cast<uint8_t>(0x80 >> (x % 8));
    // Inverted, the bits past the width are ink too, as they always were.
    if (layout.inverted)
        for (int y = 0; y < pixels.height; ++y)
            for (int x = pixels.width; x < static_cast<int>(stride * 8); ++x)
                stored[static_cast<size_t>(y) * stride + static_cast<size_t>(x) / 8] |=
                    static_cast<uint8_t>(0x80 >> (x % 8));
    bmp::Header header;
    header.width = pixels.width;
    header.height = pixels.height;
    return bmp::file(header, stored);
}

Font subset(const Font& font, size_t first, size_t count) {
    // Copied whole to keep the width and height; only the glyphs are then replaced.
    Font out = font;
    out.glyphs.clear();
    for (size_t g = first; g < font.glyphs.size() && g < first + count; ++g)
        out.glyphs.push_back(font.glyphs[g]);
    return out;
}

Font blankFirst(const Font& font, size_t count) {
    Font out = font;
    // Blank glyphs stay in the list, so the later ones keep their index and their cell.
    for (size_t g = 0; g < count && g < out.glyphs.size(); ++g)
        std::fill(out.glyphs[g].begin(), out.glyphs[g].end(), 0);
    return out;
}

// Has to give the same pixels as finished does for the same scale or scan lines, since a font read
// back from the sheet is compared with this one.
Font scaled(const Font& font, int scale, bool scanLines) {
    const int sx = scanLines ? 2 : scale, sy = scanLines ? 2 : scale;
    if (sx == 1 && sy == 1) return font;
    Font out;
    out.width = font.width * sx;
    out.height = font.height * sy;
    const size_t stride = static_cast<size_t>(out.width + 7) / 8;
    for (size_t g = 0; g < font.glyphs.size(); ++g) {
        std::vector<uint8_t> rows(stride * static_cast<size_t>(out.height), 0);
        for (int y = 0; y < out.height; ++y)
            for (int x = 0; x < out.width; ++x)
                if ((!scanLines || y % 2 == 0) && font.ink(g, x / sx, y / sy))
                    rows[static_cast<size_t>(y) * stride + static_cast<size_t>(x) / 8] |=
                        static_cast<uint8_t>(0x80 >> (x % 8));
        out.glyphs.push_back(std::move(rows));
    }
    return out;
}

std::vector<std::vector<std::string>> writtenGlyphs(const std::string& text) {
    std::vector<std::vector<std::string>> glyphs(1);
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        const std::string line = text.substr(at, end - at);
        at = end + 1;
        const size_t art = line.find(" // ");
        // A row of art is a line that starts with 0x and has a comment; the 4 skips " // ". Other
        // lines that aren't empty are ignored and don't end a glyph.
        if (line.rfind("0x", 0) == 0 && art != std::string::npos) {
            glyphs.back().push_back(line.substr(art + 4));
        } else if (line.empty() && !glyphs.back().empty()) {
            glyphs.emplace_back();
        }
    }
    // Drops the glyph opened in advance, so a text without art gives an empty list.
    if (glyphs.back().empty()) glyphs.pop_back();
    return glyphs;
}

std::string compare(const Font& font, const std::vector<std::vector<std::string>>& written) {
    const auto writtenInk = [&](size_t g, long x, long y) {
        if (g >= written.size() || y < 0 || x < 0 || static_cast<size_t>(y) >= written[g].size())
            return false;
        const std::string& line = written[g][static_cast<size_t>(y)];
        return static_cast<size_t>(x) < line.size() && line[static_cast<size_t>(x)] == 'x';
    };
    // The common offset: from the top-left of all ink in both.
    long fontX = LONG_MAX, fontY = LONG_MAX, outX = LONG_MAX, outY = LONG_MAX;
    size_t fontPixels = 0, outPixels = 0;
    for (size_t g = 0; g < font.glyphs.size(); ++g)
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x)
                if (font.ink(g, x, y)) {
                    fontX = std::min<long>(fontX, x);
                    fontY = std::min<long>(fontY, y);
                    ++fontPixels;
                }
    for (const auto& glyph : written)
        for (size_t y = 0; y < glyph.size(); ++y)
            for (size_t x = 0; x < glyph[y].size(); ++x)
                if (glyph[y][x] == 'x') {
                    outX = std::min<long>(outX, static_cast<long>(x));
                    outY = std::min<long>(outY, static_cast<long>(y));
                    ++outPixels;
                }
    // Needed for the loop below to be enough: it only looks for missing pixels. With equal totals,
    // finding each font pixel at its own place leaves no room for extra ink, not even in glyphs
    // past the font's end.
    if (fontPixels != outPixels)
        return "the font has " + std::to_string(fontPixels) + " ink pixels, the file " +
               std::to_string(outPixels);
    for (size_t g = 0; g < font.glyphs.size(); ++g)
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x)
                if (font.ink(g, x, y) && !writtenInk(g, x - fontX + outX, y - fontY + outY))
                    return "glyph " + std::to_string(g) + " lacks its pixel (" + std::to_string(x) +
                           ", " + std::to_string(y) + ")";
    return "";
}

}  // namespace psf
