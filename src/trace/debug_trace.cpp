#include "trace/debug_trace.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

void debugTrace(const char* fmt, ...) {
    va_list args;
    va_start(args, fmt);
    va_list again;
    va_copy(again, args);
    int n = std::vsnprintf(nullptr, 0, fmt, args);
    va_end(args);
    if (n >= 0) {
        // Sized for the message at hand, so no message is ever cut short.
        std::vector<char> text(static_cast<size_t>(n) + 1);
        std::vsnprintf(text.data(), text.size(), fmt, again);
        std::fwrite(text.data(), 1, static_cast<size_t>(n), stderr);
    }
    va_end(again);
}
