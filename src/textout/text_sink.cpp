/*
 * Gathers text in a block and passes it on to a stream, or to a string when there is no stream. A
 * failed write is remembered, and flush() and close() report it from then on.
 */
#include "textout/text_sink.h"

#include <cstdarg>
#include <vector>

TextSink::TextSink(std::FILE* stream) : stream_(stream), block_(new char[kBlock]) {}

TextSink::~TextSink() { flush(); }

// The block is emptied even after a failed write, so those bytes are not tried again.
void TextSink::drain() {
    if (used_ == 0) return;
    if (!stream_) {
        kept_.append(block_.get(), used_);
    } else if (std::fwrite(block_.get(), 1, used_, stream_) != used_) {
        failed_ = true;
    }
    used_ = 0;
}

// This goes around the block, so text still waiting there must be drained first to keep the order.
void TextSink::writeLarge(const char* text, size_t n) {
    if (!stream_) {
        kept_.append(text, n);
    } else if (std::fwrite(text, 1, n, stream_) != n) {
        failed_ = true;
    }
}

bool TextSink::flush() {
    drain();
    if (stream_ && std::fflush(stream_) != 0) failed_ = true;
    return !failed_;
}

bool TextSink::close() {
    flush();
    if (stream_ && std::fclose(stream_) != 0) failed_ = true;
    // Keeps the destructor's flush() away from the closed stream.
    stream_ = nullptr;
    return !failed_;
}

const std::string& TextSink::text() {
    drain();
    return kept_;
}

void appendFormatted(std::string& out, const char* fmt, va_list args) {
    va_list again;
    // The measuring call uses up `args`, so the second pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(nullptr, 0, fmt, args);
    if (n > 0) {
        const size_t at = out.size();
        // The extra character is room for the terminating null, cut off again below.
        out.resize(at + static_cast<size_t>(n) + 1);
        std::vsnprintf(&out[at], static_cast<size_t>(n) + 1, fmt, again);
        out.resize(at + static_cast<size_t>(n));
    }
    va_end(again);
}

void TextSink::format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    std::string text;
    appendFormatted(text, fmt, args);
    va_end(args);
    write(text.data(), text.size());
}

// Digits are produced lowest first and copied out in reverse: 7 with width 3 and fill '0' gives
// "007" and returns 3. No null is added, and padding stops at 24 characters.
size_t formatNumber(char* out, unsigned long long value, int width, char fill) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    size_t length = 0;
    for (int i = n; i < width && i < 24; ++i) out[length++] = fill;
    while (n > 0) out[length++] = digits[--n];
    return length;
}
