#pragma once

#include <cstdint>
#include <string>

// The destination with "_C" before the last "." of the whole path (or at the
// end when there is none). Directory names count too: users' scripts expect
// exactly this name.
std::string compressedPath(const std::string& destination);

// Bytes per entry of the index array for a dictionary of `entries` lines.
unsigned indexWidth(uint64_t entries);

// The size comparison printed after the preview.
std::string statisticsLine(uint64_t indices, uint64_t entries, uint64_t lineBytes);
