/*
 * Builds whole BMP files in memory as byte vectors and can write such bytes to disk. The one-bit
 * path packs text rows first and then wraps them in headers, while the path for other depths fills
 * its palette and rows in one pass and sizes its headers afterwards. Both start from a zeroed
 * header block, patch fields into it at fixed byte offsets, append the rows, and set the file size
 * at offset 2 last, once the total is known.
 */
#include "bmp_writer.h"

#include <cstdio>

namespace bmp {

namespace {

// Stores the low 16 bits with the low byte first. It patches in place, so `out` must already reach
// past `at + 1`.
void put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> packRows(const std::vector<std::string>& art, int32_t width) {
    // Rounds each row up to whole 32-bit words: width 32 gives 63 / 32 * 4 = 4 bytes, width 33
    // gives 8.
    const size_t stride = static_cast<size_t>((width + 31) / 32 * 4);
    std::vector<uint8_t> rows(stride * art.size(), 0);
    for (size_t r = 0; r < art.size(); ++r) {
        // Flips the order: of three drawn rows, row 0 goes to stored row 2.
        uint8_t* stored = rows.data() + (art.size() - 1 - r) * stride;
        const std::string& line = art[r];
        for (size_t c = 0; c < line.size() && c < static_cast<size_t>(width); ++c)
            if (line[c] == 'x' || line[c] == '#') stored[c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
    }
    return rows;
}

std::vector<uint8_t> file(const Header& header, const std::vector<uint8_t>& rows) {
    // 14 bytes of file header, the info header, and two palette entries of 4 bytes: 62 with the
    // default infoSize.
    const size_t headers = 14 + header.infoSize + 8;
    std::vector<uint8_t> out(headers, 0);
    const uint32_t offset = header.pixelOffset ? header.pixelOffset : static_cast<uint32_t>(headers);
    put16(out, 0, header.signature);
    put32(out, 10, offset);
    put32(out, 14, header.infoSize);
    put32(out, 18, static_cast<uint32_t>(header.width));
    put32(out, 22, static_cast<uint32_t>(header.height));
    put16(out, 26, 1);
    put16(out, 28, header.bitCount);
    // Palette: index 0 white, index 1 black.
    const size_t palette = 14 + header.infoSize;
    // Entry 1 needs no write, since the zero fill already makes it black.
    out[palette + 0] = out[palette + 1] = out[palette + 2] = 0xFF;
    // A larger offset leaves a gap of zeros before the rows: 70 with 62 bytes of headers adds
    // eight.
    if (offset > out.size()) out.resize(offset, 0);
    out.insert(out.end(), rows.begin(), rows.end());
    put32(out, 2, static_cast<uint32_t>(out.size()));
    return out;
}

std::vector<uint8_t> fromArt(const std::vector<std::string>& art, int32_t width) {
    Header header;
    header.width = width;
    header.height = static_cast<int32_t>(art.size());
    return file(header, packRows(art, width));
}

std::vector<uint8_t> colourFile(const std::vector<uint8_t>& rgba, int32_t width, int32_t height,
                                int bitCount, bool topDown) {
    const size_t w = static_cast<size_t>(width), h = static_cast<size_t>(height);
    // The same rounding counted in bits: three pixels of 24 bits are 72 bits, so 103 / 32 * 4 = 12
    // bytes, three of them padding.
    const size_t stride = (w * static_cast<size_t>(bitCount) + 31) / 32 * 4;
    std::vector<uint32_t> palette;  // 0x00RRGGBB
    std::vector<uint8_t> rows(stride * h, 0);
    for (size_t y = 0; y < h; ++y) {
        uint8_t* row = rows.data() + (topDown ? y : h - 1 - y) * stride;
        for (size_t x = 0; x < w; ++x) {
            const uint8_t* p = rgba.data() + 4 * (y * w + x);
            if (bitCount <= 8) {
                // Alpha is left out, so pixels that differ only in alpha share a palette entry.
                const uint32_t c = uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2];
                size_t index = 0;
                while (index < palette.size() && palette[index] != c) ++index;
                if (index == palette.size()) palette.push_back(c);
                // Checked before the index is packed, as it would not fit its bits: at 1 bit the
                // third distinct colour gives up.
                if (index >= (size_t{1} << bitCount)) return {};
                const size_t bit = x * static_cast<size_t>(bitCount);
                // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x =
                // 1 by 0.
                row[bit / 8] |= static_cast<uint8_t>(index << (8 - bitCount - bit % 8));
            } else if (bitCount == 16) {
                const uint32_t v = uint32_t{p[0]} >> 3 << 11 | uint32_t{p[1]} >> 2 << 5 | uint32_t{p[2]} >> 3;
                row[2 * x] = static_cast<uint8_t>(v);
                row[2 * x + 1] = static_cast<uint8_t>(v >> 8);
            } else {
                const size_t bytes = static_cast<size_t>(bitCount) / 8;
                row[bytes * x] = p[2];
                row[bytes * x + 1] = p[1];
                row[bytes * x + 2] = p[0];
                if (bytes == 4) row[bytes * x + 3] = p[3];
            }
        }
    }
    // Unused entries become black, so the table's size, and with it the pixel offset, depends on
    // the depth and not on the image.
    if (bitCount <= 8) palette.resize(size_t{1} << bitCount, 0);
    // Three 4-byte channel masks sit between the 40-byte info header and the pixels.
    const size_t masks = bitCount == 16 ? 12 : 0;
    const size_t headers = 14 + 40 + masks + 4 * palette.size();
    std::vector<uint8_t> out(headers, 0);
    out[0] = 'B';
    out[1] = 'M';
    put32(out, 10, static_cast<uint32_t>(headers));
    put32(out, 14, 40);
    put32(out, 18, static_cast<uint32_t>(width));
    put32(out, 22, static_cast<uint32_t>(topDown ? -height : height));
    put16(out, 26, 1);
    put16(out, 28, static_cast<uint32_t>(bitCount));
    if (bitCount == 16) {
        put32(out, 30, 3);  // bitfields
        put32(out, 54, 0xF800);
        put32(out, 58, 0x07E0);
        put32(out, 62, 0x001F);
    }
    put32(out, 34, static_cast<uint32_t>(rows.size()));
    put32(out, 46, static_cast<uint32_t>(palette.size()));
    for (size_t i = 0; i < palette.size(); ++i) put32(out, 54 + masks + 4 * i, palette[i]);
    out.insert(out.end(), rows.begin(), rows.end());
    put32(out, 2, static_cast<uint32_t>(out.size()));
    return out;
}

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // Closes first, so that the file is closed after a short write too, and a failure to flush
    // buffered bytes counts as failure.
    return std::fclose(f) == 0 && ok;
}

}  // namespace bmp
