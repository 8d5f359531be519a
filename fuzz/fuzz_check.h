#pragma once

#include <cstdio>
#include <cstdlib>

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
