#include "driver/options.h"

#include <cstring>
#include <string>

namespace {

struct OptionKey {
    const char* key;
    int32_t ConversionOptions::*field;
};

const OptionKey kOptionTable[] = {
    {"-cW", &ConversionOptions::charWidth},   {"-cH", &ConversionOptions::charHeight},
    {"-rX", &ConversionOptions::rasterX},     {"-rY", &ConversionOptions::rasterY},
    {"-nR", &ConversionOptions::numRows},     {"-nC", &ConversionOptions::numColumns},
    {"-oX", &ConversionOptions::offsetX},     {"-oY", &ConversionOptions::offsetY},
    {"-f", &ConversionOptions::flat},         {"-i", &ConversionOptions::invert},
    {"-lE", &ConversionOptions::littleEndian}, {"-c", &ConversionOptions::compress},
};

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

bool parseOptionValue(const char* text, int32_t& value) {
    const char* p = text;
    while (isSpace(*p)) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    int64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        if (magnitude > int64_t{1} << 31) return false;
    }
    int64_t result = negative ? -magnitude : magnitude;
    if (result > INT32_MAX) return false;
    value = static_cast<int32_t>(result);
    return true;
}

std::vector<std::string> optionKeys() {
    std::vector<std::string> keys;
    for (const OptionKey& entry : kOptionTable) keys.push_back(entry.key);
    return keys;
}

OptionsParse parseOptions(int argc, const char* const* argv, ConversionOptions& options) {
    OptionsParse outcome;
    for (int i = 3; i < argc - 1; ++i) {
        for (const OptionKey& entry : kOptionTable) {
            if (std::strcmp(argv[i], entry.key) != 0) continue;
            if (!parseOptionValue(argv[i + 1], options.*entry.field)) {
                outcome.ok = false;
                outcome.key = argv[i];
                outcome.value = argv[i + 1];
                return outcome;
            }
            bool seen = false;
            for (const std::string& key : outcome.givenKeys) seen = seen || key == entry.key;
            if (!seen) outcome.givenKeys.push_back(entry.key);
            break;
        }
    }
    return outcome;
}
