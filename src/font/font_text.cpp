/*
 * Makes the small pieces of text from which font source is put together: labels, identifiers,
 * pixel pictures, byte lists and comment lines. The functions share no state and return new
 * strings, except appendFormat, which adds to the caller's.
 */
#include "font/font_text.h"

#include <cstdarg>
#include <cstdio>

#include "textout/byte_text.h"
#include "textout/text_sink.h"

std::string characterLabel(uint32_t code) {
    // The longest labels take 10 characters. Four digits are a minimum, so 0x1F600 prints as
    // U+1F600.
    char text[32];
    if (code >= 0x21 && code < 0x7F)
        std::snprintf(text, sizeof text, "'%c' U+%04X", static_cast<char>(code), code);
    else
        std::snprintf(text, sizeof text, "U+%04X", code);
    return text;
}

std::string cIdentifier(const std::string& name) {
    std::string id;
    for (char c : name) {
        // Plain ASCII ranges do not depend on the locale. Each byte of a multi-byte character
        // becomes its own '_'.
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        id += letter || (c >= '0' && c <= '9') ? c : '_';
    }
    if (id.empty()) return "font";
    if (id[0] >= '0' && id[0] <= '9') id.insert(id.begin(), '_');
    return id;
}

std::vector<std::string> boxArt(const GlyphCell& cell, const InkBox& box) {
    std::vector<std::string> art;
    for (int64_t y = box.top; y < int64_t{box.top} + box.height; ++y) {
        std::string line;
        for (int64_t x = box.left; x < int64_t{box.left} + box.width; ++x) {
            // Tested before ink() is called, so the casts to unsigned never see a negative
            // coordinate.
            const bool inside = x >= 0 && y >= 0 && x < cell.width && y < cell.height;
            line += inside && cell.ink(static_cast<uint32_t>(x), static_cast<uint32_t>(y)) ? 'x' : '.';
        }
        art.push_back(line);
    }
    return art;
}

std::string byteList(const uint8_t* bytes, size_t count) {
    std::string text;
    text.reserve(count * 6);
    for (size_t i = 0; i < count; ++i) text.append(byte_text::hexLiteral(bytes[i]), 6);
    // pop_back is undefined on an empty string, which is what a count of 0 gives.
    if (!text.empty()) text.pop_back();
    return text;
}

void appendFormat(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    appendFormatted(out, format, args);
    va_end(args);
}

std::string artComment(const std::vector<std::string>& art, int indent) {
    std::string text;
    for (const std::string& line : art) text += std::string(indent, ' ') + "// " + line + "\n";
    return text;
}

std::string commentSafe(const std::string& text) {
    std::string safe = text;
    for (char& c : safe)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
    // Control characters are already replaced here, so a newline after a backslash has become '?'
    // and the backslash is no longer last.
    if (!safe.empty() && safe.back() == '\\') safe += '.';
    return safe;
}
