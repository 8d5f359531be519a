#pragma once

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// A failed check is a crash for libFuzzer, whatever NDEBUG says.
#define FUZZ_CHECK(condition)                                                        \
    do {                                                                             \
        if (!(condition)) {                                                          \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__,    \
                         #condition);                                                \
            std::abort();                                                            \
        }                                                                            \
    } while (0)

// Pixel stores above this are refused in the fuzzers, so that a few header
// bytes declaring a legal multi-gigabyte sheet do not count as running out of
// memory.
constexpr unsigned long long kFuzzStoreLimit = 1ull << 20;

// A fresh directory for the files one target writes.
inline std::string fuzzScratchDirectory() {
    char pattern[] = "/tmp/runeplate-fuzz-XXXXXX";
    const char* dir = mkdtemp(pattern);
    FUZZ_CHECK(dir != nullptr);
    return dir;
}

// The lines of a text file the conversion wrote.
inline std::vector<std::string> fileLines(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "r");
    FUZZ_CHECK(f != nullptr);
    std::vector<std::string> lines(1);
    for (int c; (c = std::fgetc(f)) != EOF;) {
        if (c == '\n') lines.emplace_back();
        else lines.back().push_back(static_cast<char>(c));
    }
    std::fclose(f);
    return lines;
}
