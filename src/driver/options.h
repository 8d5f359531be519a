#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "sheet/conversion_options.h"

// Base-10 value of an option: leading white space, an optional sign, then
// digits up to the first other character. False when no digit was read or
// the number lies outside the signed 32-bit range.
bool parseOptionValue(const char* text, int32_t& value);

// The twelve option keys of the plain form, in the order of the record's fields.
std::vector<std::string> optionKeys();

// The keys of the library forms: -fmt, -cp, -sp, -pw, -sw, -bl.
std::vector<std::string> formKeys();

// The form a word names ("plain", "gfx", "bdf", "pages"); false for any other word.
bool parseFormWord(const char* text, FontForm& form);
const char* formWord(FontForm form);

// What is printed when an option's value is refused, line break included.
std::string invalidValueMessage(const std::string& key, const std::string& value);

struct OptionsParse {
    bool ok = true;
    std::string key;    // the option whose value was refused
    std::string value;  // that value as typed
    std::vector<std::string> givenKeys;  // keys that set a value, each once, in first order
};

// Reads the option pairs that follow the source and destination (argv[3]
// onwards) into `options`. Every argument is tried as a key, values too;
// arguments that are not keys are skipped. Stops at the first refused value.
// -fmt takes a word; every other key a number.
OptionsParse parseOptions(int argc, const char* const* argv, ConversionOptions& options);
