/*
 * Holds the text helpers to exact strings, mostly at the edges where their rules change.
 */
#include "font/font_text.h"

#include <gtest/gtest.h>

#include "cell_art.h"

namespace {

TEST(FontText, IdentifierTable) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"font8", "font8"},   {"my.font", "my_font"}, {"8x8", "_8x8"},
        {"", "font"},         {"a b-c", "a_b_c"},     {"fonts\\f", "fonts_f"},
    };
    for (const auto& [name, expected] : cases) EXPECT_EQ(cIdentifier(name), expected) << name;
}

TEST(FontText, CharacterLabelTable) {
    // The space and 0x7F lie just outside the quoted range at either end.
    const std::vector<std::pair<uint32_t, std::string>> cases = {
        {'A', "'A' U+0041"}, {'\\', "'\\' U+005C"}, {' ', "U+0020"},
        {0x7F, "U+007F"},    {0xE9, "U+00E9"},      {0x1F600, "U+1F600"},
    };
    for (const auto& [code, expected] : cases) EXPECT_EQ(characterLabel(code), expected) << code;
}

TEST(FontText, CommentSafeText) {
    EXPECT_EQ(commentSafe("a\nb\tc"), "a?b?c");
    // A final backslash would carry the comment onto the next line.
    EXPECT_EQ(commentSafe("fonts\\"), "fonts\\.");
    // A backslash inside the text cannot join lines and stays as it is.
    EXPECT_EQ(commentSafe("a\\b"), "a\\b");
}

TEST(FontText, BoxArtShowsPaperOutsideTheWindow) {
    const GlyphCell cell = cellFromArt({"x.", ".x"});
    EXPECT_EQ(boxArt(cell, {1, 0, 2, 3}), (std::vector<std::string>{"..", "x.", ".."}));
}

}  // namespace
