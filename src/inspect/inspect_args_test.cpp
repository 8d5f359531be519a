#include "inspect/inspect_args.h"

#include <gtest/gtest.h>

namespace {

// A trailing --picture has no path after it. Here the argument vector goes
// on past its count (where a real one holds a null pointer), so a parser that
// reads past the count takes the word "beyond" for the picture.
TEST(InspectArgs, TrailingPictureReadsNothingPastTheArguments) {
    const char* const argv[] = {"runeplate-inspect", "font.bmp", "--picture", "beyond"};
    const InspectArgs args = parseInspectArgs(3, argv);
    EXPECT_NE(args.picture, "beyond");
    EXPECT_EQ(args.sheet, "font.bmp");
}

TEST(InspectArgs, PictureAndKeysInAnyOrder) {
    const char* const argv[] = {"runeplate-inspect", "font.bmp", "-cW", "8", "--picture",
                                "out.png", "-lE", "0"};
    const InspectArgs args = parseInspectArgs(8, argv);
    EXPECT_EQ(args.picture, "out.png");
    EXPECT_EQ(args.options.charWidth, 8);
    EXPECT_EQ(args.options.littleEndian, 0);
    EXPECT_EQ(args.givenKeys, (std::vector<std::string>{"-cW", "-lE"}));
    EXPECT_TRUE(args.badKey.empty());
}

}  // namespace
