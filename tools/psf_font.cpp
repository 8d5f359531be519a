#include "psf_font.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

#include "bmp_writer.h"

namespace psf {

namespace {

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
    for (int n; (n = gzread(f, chunk, sizeof chunk)) > 0;) bytes.insert(bytes.end(), chunk, chunk + n);
    gzclose(f);
    size_t offset = 0, count = 0, bytesPerGlyph = 0;
    if (bytes.size() >= 4 && bytes[0] == 0x36 && bytes[1] == 0x04) {
        font.width = 8;
        font.height = bytes[3];
        count = (bytes[2] & 1) ? 512 : 256;
        bytesPerGlyph = font.height;
        offset = 4;
    } else if (bytes.size() >= 32 && le32(bytes, 0) == 0x864ab572u) {
        offset = le32(bytes, 8);
        count = le32(bytes, 16);
        bytesPerGlyph = le32(bytes, 20);
        font.height = static_cast<int>(le32(bytes, 24));
        font.width = static_cast<int>(le32(bytes, 28));
    } else {
        return path + " is not a PSF font";
    }
    if (offset + count * bytesPerGlyph > bytes.size()) return path + " is cut short";
    font.glyphs.clear();
    for (size_t g = 0; g < count; ++g)
        font.glyphs.emplace_back(bytes.begin() + static_cast<long>(offset + g * bytesPerGlyph),
                                 bytes.begin() + static_cast<long>(offset + (g + 1) * bytesPerGlyph));
    return "";
}

std::vector<uint8_t> sheet(const Font& font, const Layout& layout) {
    const int rows = static_cast<int>((font.glyphs.size() + layout.columns - 1) / layout.columns);
    int width = layout.left + layout.columns * font.width + (layout.columns - 1) * layout.gapX +
                layout.right;
    const int height = layout.top + rows * font.height + (rows - 1) * layout.gapY + layout.bottom;
    if (layout.pad32) width = (width + 31) / 32 * 32;
    const size_t stride = static_cast<size_t>(width + 31) / 32 * 4;
    std::vector<uint8_t> stored(stride * static_cast<size_t>(height), 0);
    const auto set = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= width || y >= height) return;
        stored[static_cast<size_t>(height - 1 - y) * stride + static_cast<size_t>(x) / 8] |=
            static_cast<uint8_t>(0x80 >> (x % 8));
    };
    for (size_t g = 0; g < font.glyphs.size(); ++g) {
        const int cellX = layout.left + static_cast<int>(g % layout.columns) * (font.width + layout.gapX);
        const int cellY = layout.top + static_cast<int>(g / layout.columns) * (font.height + layout.gapY);
        for (int y = 0; y < font.height; ++y)
            for (int x = 0; x < font.width; ++x)
                if (font.ink(g, x, y)) set(cellX + x, cellY + y);
    }
    for (auto [x, y] : layout.marks) set(x, y);
    if (layout.inverted)
        for (uint8_t& b : stored) b = static_cast<uint8_t>(~b);
    bmp::Header header;
    header.width = width;
    header.height = height;
    return bmp::file(header, stored);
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
        if (line.rfind("0x", 0) == 0 && art != std::string::npos) {
            glyphs.back().push_back(line.substr(art + 4));
        } else if (line.empty() && !glyphs.back().empty()) {
            glyphs.emplace_back();
        }
    }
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
