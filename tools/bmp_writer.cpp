#include "bmp_writer.h"

#include <cstdio>

namespace bmp {

namespace {

void put16(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    out[at] = static_cast<uint8_t>(v);
    out[at + 1] = static_cast<uint8_t>(v >> 8);
}

void put32(std::vector<uint8_t>& out, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + i] = static_cast<uint8_t>(v >> (8 * i));
}

}  // namespace

std::vector<uint8_t> packRows(const std::vector<std::string>& art, int32_t width) {
    const size_t stride = static_cast<size_t>((width + 31) / 32 * 4);
    std::vector<uint8_t> rows(stride * art.size(), 0);
    for (size_t r = 0; r < art.size(); ++r) {
        uint8_t* stored = rows.data() + (art.size() - 1 - r) * stride;
        const std::string& line = art[r];
        for (size_t c = 0; c < line.size() && c < static_cast<size_t>(width); ++c)
            if (line[c] == 'x' || line[c] == '#') stored[c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
    }
    return rows;
}

std::vector<uint8_t> file(const Header& header, const std::vector<uint8_t>& rows) {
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
    out[palette + 0] = out[palette + 1] = out[palette + 2] = 0xFF;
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

bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    return std::fclose(f) == 0 && ok;
}

}  // namespace bmp
