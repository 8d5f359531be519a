/*
 * Turns command-line text into a ConversionOptions record. Two tables tie each numeric key to the
 * field it sets, while -fmt is handled apart because its value is a word. parseOptions looks up
 * the arguments and hands values to parseOptionValue or parseFormWord, which leave their target
 * untouched when they refuse; the first refusal ends the parse.
 */
#include "driver/options.h"

#include <cstring>
#include <string>

namespace {

struct OptionKey {
    const char* key;
    int32_t ConversionOptions::*field;
    bool ConversionOptions::*given = nullptr;  // set when a form's default must give way
};

const OptionKey kOptionTable[] = {
    {"-cW", &ConversionOptions::charWidth},   {"-cH", &ConversionOptions::charHeight},
    {"-rX", &ConversionOptions::rasterX},     {"-rY", &ConversionOptions::rasterY},
    {"-nR", &ConversionOptions::numRows},     {"-nC", &ConversionOptions::numColumns},
    {"-oX", &ConversionOptions::offsetX},     {"-oY", &ConversionOptions::offsetY},
    {"-f", &ConversionOptions::flat},         {"-i", &ConversionOptions::invert},
    {"-lE", &ConversionOptions::littleEndian}, {"-c", &ConversionOptions::compress},
};

const OptionKey kFormTable[] = {
    {"-cp", &ConversionOptions::firstCode},
    {"-sp", &ConversionOptions::letterSpacing},
    {"-pw", &ConversionOptions::proportional, &ConversionOptions::proportionalGiven},
    {"-sw", &ConversionOptions::spaceAdvance, &ConversionOptions::spaceAdvanceGiven},
    {"-bl", &ConversionOptions::baseline, &ConversionOptions::baselineGiven},
};

const char kFormatKey[] = "-fmt";

// A word's position is the value of its FontForm enumerator, since parseFormWord and formWord cast
// between the two. Reordering one side alone would mix up the forms.
const char* const kFormWords[] = {"plain", "gfx", "bdf", "pages"};

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The numeric entry named by `argument`, or null.
const OptionKey* findNumericKey(const char* argument) {
    for (const OptionKey& entry : kOptionTable)
        if (std::strcmp(argument, entry.key) == 0) return &entry;
    for (const OptionKey& entry : kFormTable)
        if (std::strcmp(argument, entry.key) == 0) return &entry;
    return nullptr;
}

}  // namespace

bool parseOptionValue(const char* text, int32_t& value) {
    const char* p = text;
    while (isSpace(*p)) ++p;
    bool negative = false;
    // A digit must follow the sign at once, so "-" and "-c" are refused.
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return false;
    int64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + (*p - '0');
        // Checked after each digit, so magnitude cannot overflow 64 bits however long the number
        // is. 2^31 itself passes here because -2147483648 is valid; the positive 2147483648 is
        // refused below.
        if (magnitude > int64_t{1} << 31) return false;
    }
    int64_t result = negative ? -magnitude : magnitude;
    if (result > INT32_MAX) return false;
    value = static_cast<int32_t>(result);
    return true;
}

bool parseFormWord(const char* text, FontForm& form) {
    // Matched whole and byte for byte, as the keys are: "GFX" or "gfx2" is
    // no form.
    for (size_t i = 0; i < sizeof kFormWords / sizeof kFormWords[0]; ++i) {
        if (std::strcmp(text, kFormWords[i]) != 0) continue;
        form = static_cast<FontForm>(i);
        return true;
    }
    return false;
}

const char* formWord(FontForm form) { return kFormWords[static_cast<size_t>(form)]; }

std::vector<std::string> optionKeys() {
    std::vector<std::string> keys;
    for (const OptionKey& entry : kOptionTable) keys.push_back(entry.key);
    return keys;
}

std::vector<std::string> formKeys() {
    std::vector<std::string> keys = {kFormatKey};
    for (const OptionKey& entry : kFormTable) keys.push_back(entry.key);
    return keys;
}

std::string invalidValueMessage(const std::string& key, const std::string& value) {
    std::string text = "Invalid value <" + value + "> for option " + key;
    if (key == kFormatKey) text += ": the forms are plain, gfx, bdf and pages";
    return text + ".\n";
}

OptionsParse parseOptions(int argc, const char* const* argv, ConversionOptions& options) {
    OptionsParse outcome;
    // Stops one short of the end so that argv[i + 1] exists; a key in last place therefore has no
    // effect. The step is one, not two, so a value just read is tried as a key next.
    for (int i = 3; i < argc - 1; ++i) {
        const bool isFormat = std::strcmp(argv[i], kFormatKey) == 0;
        const OptionKey* entry = isFormat ? nullptr : findNumericKey(argv[i]);
        if (!isFormat && !entry) continue;
        const bool read = isFormat ? parseFormWord(argv[i + 1], options.form)
                                   : parseOptionValue(argv[i + 1], options.*entry->field);
        // Pairs read before this one stay in options, so the caller must look at ok before using
        // the record.
        if (!read) {
            outcome.ok = false;
            outcome.key = argv[i];
            outcome.value = argv[i + 1];
            return outcome;
        }
        // Set only after a successful read. The plain keys, -cp and -sp have no such flag and a
        // null pointer here.
        if (entry && entry->given) options.*entry->given = true;
        // A repeated key overwrites its value but is listed once: -cW 8 -cW 6 leaves 6 and a
        // single -cW.
        bool seen = false;
        for (const std::string& key : outcome.givenKeys) seen = seen || key == argv[i];
        if (!seen) outcome.givenKeys.push_back(argv[i]);
    }
    return outcome;
}
