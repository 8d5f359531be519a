#pragma once

#include <cstdint>

// Ready-made text for every byte value, shared by the writers so that no byte
// is ever formatted with printf.
namespace byte_text {

// "0x%02x, " for the byte: 6 characters, lower-case digits.
const char* hexLiteral(uint8_t value);
// The byte's eight pixels, most significant bit first: 'x' ink, '.' blank.
const char* pixelArt(uint8_t value);

}  // namespace byte_text
