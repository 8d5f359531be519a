#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

class FontSheet;

// True when every byte is 0; an empty buffer counts as all zero.
bool isAllZero(const uint8_t* bytes, size_t n);
inline bool isAllZero(const std::vector<uint8_t>& bytes) { return isAllZero(bytes.data(), bytes.size()); }

// Blank flags of the sheet's columns, from the left, looking only at the rows
// (counted from the top) for which `counted` holds. One pass over those rows.
std::vector<bool> blankColumnsAmong(const FontSheet& sheet,
                                    const std::function<bool(int64_t)>& counted);
