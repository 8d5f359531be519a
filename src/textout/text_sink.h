#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

// Collects text and hands it to a stdio stream in large blocks, so writers can
// emit a few characters at a time without a library call for each piece.
// Without a stream it keeps everything, which is what the tests read back.
class TextSink {
public:
    explicit TextSink(std::FILE* stream = nullptr);
    ~TextSink();
    TextSink(const TextSink&) = delete;
    TextSink& operator=(const TextSink&) = delete;

    void put(char c) {
        if (used_ == kBlock) drain();
        block_[used_++] = c;
    }
    void write(const char* text, size_t n) {
        if (n > kBlock - used_) {
            drain();
            if (n > kBlock) return writeLarge(text, n);
        }
        std::memcpy(block_.get() + used_, text, n);
        used_ += n;
    }
    void write(const char* text) { write(text, std::strlen(text)); }
    static constexpr size_t kBlock = size_t{1} << 16;

    // Room to format one piece of text of at most n characters in place: in
    // the block when it fits, in a scratch buffer otherwise. endText(stop)
    // keeps everything from the returned pointer up to stop.
    char* beginText(size_t n) {
        inBlock_ = n <= kBlock;
        if (!inBlock_) {
            large_.resize(n);
            return large_.data();
        }
        if (n > kBlock - used_) drain();
        return block_.get() + used_;
    }
    void endText(const char* stop) {
        if (inBlock_) {
            used_ = static_cast<size_t>(stop - block_.get());
        } else {
            writeLarge(large_.data(), static_cast<size_t>(stop - large_.data()));
        }
    }

    // printf-style, for the few messages that carry values.
    void format(const char* fmt, ...) __attribute__((format(printf, 2, 3)));

    // Passes everything on to the stream; false once any write has failed.
    bool flush();
    // Flushes and closes the stream, which the sink then no longer uses;
    // false when any write or the close failed.
    bool close();
    // Everything written so far, when there is no stream.
    const std::string& text();

private:
    void drain();
    void writeLarge(const char* text, size_t n);

    std::FILE* stream_;
    std::unique_ptr<char[]> block_;
    size_t used_ = 0;
    std::string kept_;
    std::vector<char> large_;
    bool inBlock_ = true;
    bool failed_ = false;
};

// Formats an unsigned decimal padded with `fill` to at least `width`
// characters (at most 24 of fill) into `out`, which has room for 48; returns
// its length.
size_t formatNumber(char* out, unsigned long long value, int width, char fill);

// vprintf-style text appended to `out`.
void appendFormatted(std::string& out, const char* fmt, va_list args);
