#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The row moved `shift` bits towards bit 0, zeros coming in at the end; same
// length. A shift of the whole row or more gives all zeros; a negative shift
// is taken as 0.
std::vector<uint8_t> shiftRowLeft(const std::vector<uint8_t>& row, int64_t shift);
// The same shift, done on the row itself.
void shiftRowInPlace(std::vector<uint8_t>& row, int64_t shift);

// The eight bits of `row` that start at bit `bitOffset` (bit 0 is the most
// significant bit of byte 0); bits outside the row read as 0.
uint8_t byteAtBit(const uint8_t* row, size_t length, int64_t bitOffset);
