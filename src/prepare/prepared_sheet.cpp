/*
 * Builds the extended sheet in memory, tells whether a path may take it, and writes it as a
 * one-bit BMP. The mark that writePreparedSheet puts in the header is what isPreparedSheet looks
 * for, so sheetTarget can tell an earlier sheet from a foreign file. Rows stay in stored order,
 * bottom row first, from extendSheet through to the file.
 */
#include "prepare/prepared_sheet.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// "RPis" in the reserved fields: runeplate-inspect's sheet.
constexpr uint8_t kMark[4] = {'R', 'P', 'i', 's'};
constexpr size_t kHeaderBytes = 14 + 40 + 8;

void put16(uint8_t* at, uint32_t v) {
    at[0] = static_cast<uint8_t>(v);
    at[1] = static_cast<uint8_t>(v >> 8);
}

// Too large a value becomes 0xFFFFFFFF instead of wrapping to a small one.
void put32(uint8_t* at, uint64_t v) {
    const uint32_t clamped = static_cast<uint32_t>(std::min<uint64_t>(v, 0xFFFFFFFFu));
    for (int i = 0; i < 4; ++i) at[i] = static_cast<uint8_t>(clamped >> (8 * i));
}

bool writeAll(std::FILE* f, const uint8_t* data, size_t size) {
    return std::fwrite(data, 1, size, f) == size;
}

}  // namespace

MonoBitmap extendSheet(const MonoBitmap& drawn, int64_t width, int64_t height) {
    MonoBitmap sheet;
    sheet.sourcePath = drawn.sourcePath;
    sheet.rowStride = static_cast<int32_t>(width / 8);
    sheet.height = static_cast<int32_t>(height);
    sheet.pixels.assign(static_cast<size_t>(sheet.rowStride) * static_cast<size_t>(height), 0);
    const size_t copied = static_cast<size_t>(std::min(drawn.rowStride, sheet.rowStride));
    for (int64_t y = 0; y < std::min<int64_t>(height, drawn.height); ++y) {
        // Both sheets store the bottom row first, so rows are matched from the top. Going from
        // height 12 to 13, the top row moves from stored row 11 to 12, and stored row 0 stays
        // blank as the new bottom.
        const uint8_t* from = drawn.storedRow(drawn.height - 1 - y);
        std::memcpy(sheet.pixels.data() + (height - 1 - y) * sheet.rowStride, from, copied);
    }
    return sheet;
}

bool isPreparedSheet(const uint8_t* data, size_t size) {
    return size >= 10 && data[0] == 'B' && data[1] == 'M' && std::memcmp(data + 6, kMark, 4) == 0;
}

SheetTarget sheetTarget(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // A file that exists but cannot be opened counts as foreign, so it is not taken for a free
    // path.
    if (!f) return access(path.c_str(), F_OK) == 0 ? SheetTarget::kForeign : SheetTarget::kFree;
    uint8_t head[10] = {};
    const size_t got = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return isPreparedSheet(head, got) ? SheetTarget::kOurs : SheetTarget::kForeign;
}

bool writePreparedSheet(const std::string& path, const MonoBitmap& sheet, bool inkClear) {
    const uint64_t store = uint64_t(sheet.rowStride) * uint64_t(sheet.height);
    // The remaining bytes start as zero, which leaves the compression field at "none" and the
    // ink's palette entry black.
    uint8_t header[kHeaderBytes] = {'B', 'M'};
    put32(header + 2, kHeaderBytes + store);
    std::memcpy(header + 6, kMark, 4);
    put32(header + 10, kHeaderBytes);
    uint8_t* info = header + 14;
    put32(info, 40);
    put32(info + 4, uint64_t(sheet.rowStride) * 8);
    put32(info + 8, uint64_t(sheet.height));
    put16(info + 12, 1);
    put16(info + 14, 1);
    put32(info + 20, store);
    put32(info + 24, 2835);  // 72 dpi
    put32(info + 28, 2835);
    put32(info + 32, 2);
    put32(info + 36, 2);
    // Palette (blue, green, red, 0): paper white, ink black.
    uint8_t* palette = info + 40;
    // White goes to the entry paper uses: entry 0 normally, entry 1 (4 bytes on) when ink is
    // stored as clear bits.
    std::memset(palette + (inkClear ? 4 : 0), 0xFF, 3);

    // Written beside the target and renamed over it, so a failed write
    // never leaves half a sheet under the name.
    std::string temporary = path + ".XXXXXX";
    // Fills in the X's in place. The file lies in the target's folder, so the rename stays within
    // one file system.
    const int fd = mkstemp(temporary.data());
    if (fd < 0) return false;
    std::FILE* f = fdopen(fd, "wb");
    if (!f) {
        const int error = errno;
        close(fd);
        unlink(temporary.c_str());
        errno = error;
        return false;
    }
    bool ok = writeAll(f, header, sizeof header);
    std::vector<uint8_t> row(static_cast<size_t>(sheet.rowStride));
    for (int64_t s = 0; ok && s < sheet.height; ++s) {
        const uint8_t* from = sheet.storedRow(s);
        for (size_t i = 0; i < row.size(); ++i)
            row[i] = inkClear ? static_cast<uint8_t>(~from[i]) : from[i];
        ok = writeAll(f, row.data(), row.size());
    }
    int error = ok ? 0 : errno;
    // fclose flushes the buffer, so a full disk may show only here. It runs even after a failed
    // write, whose error is kept.
    if (std::fclose(f) != 0 && ok) {
        ok = false;
        error = errno;
    }
    // mkstemp makes the file readable by its owner alone; a sheet is as
    // shareable as any file the user creates.
    const mode_t mask = umask(0);
    // umask can be read only by setting it, so the old mask goes straight back. A mask of 022
    // gives mode 0644.
    umask(mask);
    if (ok && chmod(temporary.c_str(), 0666 & ~mask) != 0) ok = false, error = errno;
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) ok = false, error = errno;
    if (!ok) {
        unlink(temporary.c_str());
        // unlink may have changed errno, and the caller needs the first error.
        errno = error;
    }
    return ok;
}
