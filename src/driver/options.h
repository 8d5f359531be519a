#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sheet/conversion_options.h"

// Base-10 value of an option: leading white space, an optional sign, then
// digits up to the first other character. False when no digit was read or
// the number lies outside the signed 32-bit range.
bool parseOptionValue(const char* text, int32_t& value);

// The option keys, in the order of the record's fields.
std::vector<std::string> optionKeys();

struct OptionsParse {
    bool ok = true;
    std::string key;    // the option whose value was refused
    std::string value;  // that value as typed
    std::vector<std::string> givenKeys;  // keys that set a value, each once, in first order
};

// Reads the option pairs that follow the source and destination (argv[3]
// onwards) into `options`. Every argument is tried as a key, values too;
// arguments that are not keys are skipped. Stops at the first refused value.
OptionsParse parseOptions(int argc, const char* const* argv, ConversionOptions& options);
