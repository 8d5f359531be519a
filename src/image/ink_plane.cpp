#include "image/ink_plane.h"

#include <cstring>

bool storeFits(int64_t width, int64_t height, uint64_t maxPixelStore) {
    if (width < 0 || height < 0) return false;
    // At most 2^28 bytes a row times 2^31 rows: no overflow in 64 bits.
    const uint64_t store = static_cast<uint64_t>(oneBitRowStride(width)) * static_cast<uint64_t>(height);
    // Every pixel of an image is decoded and counted before it is a bit, so a
    // file that declares billions of them (100,000 x 100,000, in a few bytes)
    // is refused at once, as a sheet too large.
    const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    return store <= maxPixelStore && pixels <= kMaxImagePixels;
}

bool anyTransparency(const uint8_t* rgba, int64_t width) {
    for (int64_t x = 0; x < width; ++x)
        if (rgba[4 * x + 3] != 255) return true;
    return false;
}

void complementRow(uint8_t* bits, int64_t width, int64_t rowStride) {
    const int64_t whole = width / 8;
    for (int64_t i = 0; i < whole; ++i) bits[i] = static_cast<uint8_t>(~bits[i]);
    if (width % 8 != 0) bits[whole] = static_cast<uint8_t>(~bits[whole] & (0xFF00u >> (width % 8)));
    for (int64_t i = (width + 7) / 8; i < rowStride; ++i) bits[i] = 0;
}

std::string colourCountText(uint64_t count) {
    if (count > kColourCountCap) return "more than " + std::to_string(kColourCountCap) + " colours";
    return std::to_string(count) + (count == 1 ? " colour" : " colours");
}

void InkPlane::start(int64_t width, int64_t height) {
    width_ = width;
    height_ = height;
    rowsAdded_ = 0;
    std::fill(below_, below_ + kLevels, 0);
    std::fill(above_, above_ + kLevels, 0);
    byAlpha_ = false;
    colours_.clear();
    tooManyColours_ = false;
    bitmap_.rowStride = static_cast<int32_t>(oneBitRowStride(width));
    bitmap_.height = static_cast<int32_t>(height);
    bitmap_.pixels.assign(static_cast<size_t>(bitmap_.rowStride) * static_cast<size_t>(height), 0);
    const uint64_t pixels = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    levels_.assign(pixels <= kMaxLevelPixels ? static_cast<size_t>(pixels) : 0, 0);
}

void InkPlane::countColours(const uint8_t* rgba) {
    if (tooManyColours_) return;
    // Sheets are mostly long runs of one colour: look up only where it changes.
    uint32_t previous = 0;
    for (int64_t x = 0; x < width_; ++x, rgba += 4) {
        uint32_t colour;
        std::memcpy(&colour, rgba, 4);
        if (x > 0 && colour == previous) continue;
        previous = colour;
        colours_.insert(colour);
        if (colours_.size() > kColourCountCap) {
            tooManyColours_ = true;
            return;
        }
    }
}

// Sets the bits (leftmost pixel in the MSB) of the pixels below the
// threshold, by luminance or transparency, and counts every level.
void InkPlane::packRow(const uint8_t* rgba, uint8_t* bits, uint8_t* levels) {
    for (int64_t x = 0; x < width_; ++x, rgba += 4) {
        const uint32_t value = byAlpha_ ? transparency(rgba[3]) : luminance(rgba[0], rgba[1], rgba[2]);
        const uint8_t level = static_cast<uint8_t>(value / 10000);
        if (levels) levels[x] = level;
        if (belowThreshold(value, threshold_)) {
            bits[x >> 3] |= static_cast<uint8_t>(0x80u >> (x & 7));
            ++below_[level];
        } else {
            ++above_[level];
        }
    }
}

void InkPlane::addRow(const uint8_t* rgba) {
    if (rowsAdded_ >= height_) return;
    countColours(rgba);
    const int64_t stride = bitmap_.rowStride;
    uint8_t* bits = bitmap_.pixels.data() + (height_ - 1 - rowsAdded_) * stride;
    uint8_t* levels = levels_.empty() ? nullptr : levels_.data() + rowsAdded_ * width_;
    if (!byAlpha_ && anyTransparency(rgba, width_)) {
        byAlpha_ = true;
        // Every pixel before this row was fully opaque: no transparency.
        const bool opaqueIsInk = belowThreshold(transparency(255), threshold_);
        for (int64_t r = 0; r < rowsAdded_; ++r) {
            uint8_t* above = bitmap_.pixels.data() + (height_ - 1 - r) * stride;
            std::memset(above, 0, static_cast<size_t>(stride));
            if (opaqueIsInk) complementRow(above, width_, stride);
        }
        std::fill(below_, below_ + kLevels, 0);
        std::fill(above_, above_ + kLevels, 0);
        (opaqueIsInk ? below_ : above_)[0] = static_cast<uint64_t>(rowsAdded_ * width_);
        if (levels) std::fill(levels_.data(), levels, 0);
    }
    packRow(rgba, bits, levels);
    ++rowsAdded_;
}

void InkPlane::finish(bool invert, ImageInk& out) {
    const uint64_t pixels = static_cast<uint64_t>(width_) * static_cast<uint64_t>(rowsAdded_);
    uint64_t dark = 0;
    for (int l = 0; l < kLevels; ++l) dark += below_[l];
    // Ties make the dark pixels ink.
    const bool darkIsInk = dark <= pixels - dark;
    // The plane holds dark (or opaque) pixels; complement it when the other
    // class is the ink.
    const bool complement = byAlpha_ ? invert : (darkIsInk == invert);
    if (complement)
        for (int64_t r = 0; r < rowsAdded_; ++r)
            complementRow(bitmap_.pixels.data() + (height_ - 1 - r) * bitmap_.rowStride, width_,
                          bitmap_.rowStride);

    out.width = width_;
    out.height = height_;
    out.byAlpha = byAlpha_;
    out.darkIsInk = !byAlpha_ && (darkIsInk != invert);
    out.colourCount = tooManyColours_ ? kColourCountCap + 1 : colours_.size();
    // Opacity above 100 - threshold per cent is transparency below it.
    const std::string opacity = std::to_string(100 - threshold_) + " %)";
    const std::string lum = std::to_string(threshold_) + " %)";
    std::string text = colourCountText(out.colourCount);
    if (byAlpha_)
        text += invert ? " with transparency; transparent (alpha < " + opacity + " taken as ink, opaque as paper"
                       : " with transparency; opaque (alpha >= " + opacity + " taken as ink, transparent as paper";
    else
        text += out.darkIsInk ? "; light (luminance >= " + lum + " taken as paper, dark as ink"
                              : "; dark (luminance < " + lum + " taken as paper, light as ink";
    out.colours = std::move(text);
    out.shades = splitShades(below_, above_, !complement, threshold_);
    // Rows never added have no levels worth looking at.
    if (out.shades.paperShades > 0 && rowsAdded_ == height_) out.levels = std::move(levels_);
    levels_ = {};
    out.bitmap.rowStride = bitmap_.rowStride;
    out.bitmap.height = bitmap_.height;
    out.bitmap.pixels = std::move(bitmap_.pixels);
    bitmap_.pixels = {};
}
