#pragma once

#include <cstddef>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

// Allocator for the few buffers that grow to megabytes: the pixel store and
// the line indices of a big font. Such buffers are placed on 2 MiB
// boundaries and offered to the kernel as transparent huge pages, so that
// touching them costs one page fault per 2 MiB instead of one per 4 KiB. On
// virtual machines a fault costs microseconds, and the faults of a 4608 x
// 4608 sheet were a third of the whole conversion. Small buffers, and
// platforms without huge pages, get ordinary memory.
template <class T>
struct BigBufferAllocator {
    using value_type = T;
    static constexpr std::size_t kHugePage = std::size_t{2} << 20;
    static constexpr std::size_t kMostBytes = std::size_t{1} << 48;

    BigBufferAllocator() = default;
    template <class U>
    BigBufferAllocator(const BigBufferAllocator<U>&) {}

    static bool isBig(std::size_t n) { return n * sizeof(T) >= kHugePage / 2; }
    static std::size_t roundedBytes(std::size_t n) {
        return (n * sizeof(T) + kHugePage - 1) / kHugePage * kHugePage;
    }

    T* allocate(std::size_t n) {
        if (n > kMostBytes / sizeof(T)) throw std::bad_alloc();
        if (!isBig(n)) return static_cast<T*>(::operator new(n * sizeof(T)));
        const std::size_t bytes = roundedBytes(n);
        void* p = bytes <= kMostBytes ? std::aligned_alloc(kHugePage, bytes) : nullptr;
        if (!p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(p, bytes, MADV_HUGEPAGE);  // a hint; failure changes nothing
#endif
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t n) {
        if (isBig(n)) {
            std::free(p);
        } else {
            ::operator delete(p);
        }
    }
};

template <class T, class U>
bool operator==(const BigBufferAllocator<T>&, const BigBufferAllocator<U>&) {
    return true;
}
template <class T, class U>
bool operator!=(const BigBufferAllocator<T>&, const BigBufferAllocator<U>&) {
    return false;
}

// A byte vector or index vector that may grow to megabytes.
template <class T>
using BigVector = std::vector<T, BigBufferAllocator<T>>;
