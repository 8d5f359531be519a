#include "textout/text_sink.h"

#include <cstdarg>

TextSink::TextSink(std::FILE* stream) : stream_(stream) {
    if (stream_) buffer_.reserve(kBlock + 4096);
}

TextSink::~TextSink() { flush(); }

void TextSink::drain() {
    if (!stream_ || buffer_.empty()) return;
    if (std::fwrite(buffer_.data(), 1, buffer_.size(), stream_) != buffer_.size()) failed_ = true;
    buffer_.clear();
}

bool TextSink::flush() {
    drain();
    if (stream_ && std::fflush(stream_) != 0) failed_ = true;
    return !failed_;
}

void TextSink::format(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    if (n > 0) {
        size_t at = buffer_.size();
        buffer_.resize(at + static_cast<size_t>(n) + 1);
        std::vsnprintf(&buffer_[at], static_cast<size_t>(n) + 1, fmt, again);
        buffer_.resize(at + static_cast<size_t>(n));
    }
    va_end(again);
    if (buffer_.size() >= kBlock) drain();
}

void TextSink::number(unsigned long long value, int width, char fill) {
    char digits[24];
    int n = 0;
    do {
        digits[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    for (int i = n; i < width; ++i) buffer_.push_back(fill);
    while (n > 0) buffer_.push_back(digits[--n]);
    if (buffer_.size() >= kBlock) drain();
}
