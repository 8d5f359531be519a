#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>

// Collects text and hands it to a stdio stream in large blocks, so writers can
// emit a character at a time without a library call per character. Without a
// stream it keeps everything, which is what the tests read back.
class TextSink {
public:
    explicit TextSink(std::FILE* stream = nullptr);
    ~TextSink();
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    void put(char c) {
        buffer_.push_back(c);
        if (buffer_.size() >= kBlock) drain();
    }
    void write(const char* text, size_t n) {
        buffer_.append(text, n);
        if (buffer_.size() >= kBlock) drain();
    }
    void write(const char* text) { write(text, std::strlen(text)); }
    void write(const std::string& text) { write(text.data(), text.size()); }
    // printf-style, for the few messages that carry values.
    void format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));
    // Writes an unsigned decimal padded with `fill` to at least `width` digits.
    void number(unsigned long long value, int width = 0, char fill = ' ');

    // Passes everything on to the stream; false once any write has failed.
    bool flush();
    bool failed() const { return failed_; }
    const std::string& text() const { return buffer_; }

private:
    static constexpr size_t kBlock = 1 << 16;
    void drain();

    std::FILE* stream_;
    std::string buffer_;
    bool failed_ = false;
};
