#include "sheet/mono_bitmap.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <stdexcept>

namespace {

// The loader reads from a file or from memory through the same two calls, so
// that the fuzzers exercise exactly the code a user's file goes through.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // Reads up to n bytes; returns how many arrived.
    virtual size_t read(uint8_t* into, size_t n) = 0;
    virtual void seek(uint32_t offset) = 0;
};

class FileSource : public ByteSource {
public:
    explicit FileSource(std::FILE* f) : file_(f) {}
    size_t read(uint8_t* into, size_t n) override { return std::fread(into, 1, n, file_); }
    void seek(uint32_t offset) override { std::fseek(file_, static_cast<long>(offset), SEEK_SET); }

private:
    std::FILE* file_;
};

class MemorySource : public ByteSource {
public:
    MemorySource(const uint8_t* data, size_t size) : data_(data), size_(size) {}
    size_t read(uint8_t* into, size_t n) override {
        if (pos_ >= size_) return 0;
        size_t got = size_ - pos_ < n ? size_ - pos_ : n;
        std::memcpy(into, data_ + pos_, got);
        pos_ += got;
        return got;
    }
    void seek(uint32_t offset) override { pos_ = offset; }

private:
    const uint8_t* data_;
    size_t size_;
    size_t pos_ = 0;
};

uint16_t le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t le32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

bool readBitmap(MonoBitmap& image, ByteSource& in, uint64_t maxPixelStore) {
    // Bytes a short file does not supply keep these fallbacks.
    uint8_t fileHeader[14] = {};
    fileHeader[10] = 54;
    uint8_t infoHeader[40] = {};
    infoHeader[0] = 40;

    in.read(fileHeader, sizeof fileHeader);
    if (le16(fileHeader) != 0x4D42) {
        std::fputs("Illegal file format.", stdout);
        return false;
    }
    in.read(infoHeader, sizeof infoHeader);
    const int32_t width = static_cast<int32_t>(le32(infoHeader + 4));
    const int32_t height = static_cast<int32_t>(le32(infoHeader + 8));
    const uint16_t bitCount = le16(infoHeader + 14);
    if (bitCount != 1) {
        std::fputs("Illegal file format. Must be 1bit/pixel file.\n", stdout);
        return false;
    }
    in.seek(le32(fileHeader + 10));
    if (height < 0) {
        std::fputs("Illegal file format.\n", stdout);
        return false;
    }
    if (width % 32 != 0) {
        std::fputs("Illegal file format. Width must be a multiple of 32.\n", stdout);
        return false;
    }
    // A width that is a multiple of 32 needs no rounding up to 4 bytes.
    const int64_t rowStride = (static_cast<int64_t>(width) * bitCount + 7) / 8;
    const uint64_t store = static_cast<uint64_t>(height) * static_cast<uint64_t>(rowStride);
    if (width < 0 || store > maxPixelStore) {
        std::fputs("Illegal file format. Image too large.\n", stdout);
        return false;
    }
    image.height = height;
    image.rowStride = static_cast<int32_t>(rowStride);
    try {
        image.pixels.assign(static_cast<size_t>(store), 0);
    } catch (const std::exception&) {  // bad_alloc, or length_error past max_size
        std::printf("Not enough memory for <%s>.\n", image.sourcePath.c_str());
        return false;
    }
    // Rows are consecutive both in the file and in the store, so one read
    // places every byte where a row-by-row read would; missing bytes stay 0.
    size_t done = 0;
    while (done < image.pixels.size()) {
        size_t got = in.read(image.pixels.data() + done, image.pixels.size() - done);
        if (got == 0) break;
        done += got;
    }
    return true;
}

}  // namespace

bool MonoBitmap::loadBitmap(const std::string& path, uint64_t maxPixelStore) {
    sourcePath = path;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        std::printf("Cannot open file %s.", path.c_str());
        return false;
    }
    FileSource in(f);
    bool ok = readBitmap(*this, in, maxPixelStore);
    std::fclose(f);
    return ok;
}

bool MonoBitmap::loadBitmap(const std::string& path, const uint8_t* data, size_t size,
                            uint64_t maxPixelStore) {
    sourcePath = path;
    MemorySource in(data, size);
    return readBitmap(*this, in, maxPixelStore);
}
