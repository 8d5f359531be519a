#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "font/glyph_cell.h"

// A glyph's character for comments: "'A' U+0041", or "U+00E9" alone where the
// character is not printable ASCII.
std::string characterLabel(uint32_t code);

// A C identifier made of a name: every character that cannot be in one
// becomes '_', a leading digit gets a '_' before it, "font" stands for "".
std::string cIdentifier(const std::string& name);

// The pixels of `box` in a glyph's window, one text line a window line:
// 'x' ink, '.' paper. Parts of the box outside the window are paper.
std::vector<std::string> boxArt(const GlyphCell& cell, const InkBox& box);

// "0x%02x, " for each byte, as one piece of text without the last space.
std::string byteList(const uint8_t* bytes, size_t count);

// printf-style text appended to `out`.
void appendFormat(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));

// Each line of `art` as a comment line "    // LINE\n" (`indent` spaces first).
std::string artComment(const std::vector<std::string>& art, int indent);

// Text that can stand at the end of a // comment line: control characters
// become '?', and a final backslash, which would join the next line to the
// comment, is followed by a '.'.
std::string commentSafe(const std::string& text);
