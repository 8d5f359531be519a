/*
 * Runs a function with descriptors 1 and 2 pointed at temporary files, then restores them and
 * returns what each file collected.
 */
#include "capture.h"

#include <unistd.h>

#include <cstdio>

namespace {

// Points a standard stream at a temporary file for the duration of the body.
class Redirect {
public:
    Redirect(std::FILE* stream, int fd) : stream_(stream), fd_(fd) {
        // Text buffered earlier must still reach the old target, so it is flushed before the
        // switch.
        std::fflush(stream_);
        temp_ = std::tmpfile();
        saved_ = dup(fd_);
        dup2(fileno(temp_), fd_);
    }
    std::string finish() {
        std::fflush(stream_);
        dup2(saved_, fd_);
        close(saved_);
        std::string text;
        // The duplicated descriptor shares this file's offset, which the writes left at the end.
        std::rewind(temp_);
        char block[4096];
        size_t n;
        while ((n = std::fread(block, 1, sizeof block, temp_)) > 0) text.append(block, n);
        std::fclose(temp_);
        return text;
    }

private:
    std::FILE* stream_;
    int fd_;
    std::FILE* temp_;
    int saved_;
};

}  // namespace

Captured capture(const std::function<void()>& body) {
    Redirect out(stdout, STDOUT_FILENO);
    Redirect err(stderr, STDERR_FILENO);
    body();
    Captured result;
    result.err = err.finish();
    result.out = out.finish();
    return result;
}
