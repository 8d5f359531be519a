#pragma once

#include <vector>

// A copy with the standard allocator, to compare buffers that use another
// allocator with expected values.
template <class T, class Allocator>
std::vector<T> plain(const std::vector<T, Allocator>& v) {
    return std::vector<T>(v.begin(), v.end());
}
