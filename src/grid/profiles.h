#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// True when every byte is 0; an empty buffer counts as all zero.
bool isAllZero(const uint8_t* bytes, size_t n);
inline bool isAllZero(const std::vector<uint8_t>& bytes) { return isAllZero(bytes.data(), bytes.size()); }
