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

// -th takes a per cent from 0 to 100, is the inspector's own (no key of the
// converter's), and a value outside that range is refused by name.
TEST(InspectArgs, ThresholdIsAPercent) {
    struct Case {
        std::vector<const char*> argv;
        int threshold;
        const char* badKey;
        const char* badValue;
    };
    const Case cases[] = {
        {{"a.png"}, 50, "", ""},
        {{"a.png", "-th", "80"}, 80, "", ""},
        {{"a.png", "-cW", "8", "-th", "0"}, 0, "", ""},
        {{"a.png", "-th", "100", "-cH", "9"}, 100, "", ""},
        {{"a.png", "-th", "101"}, 50, "-th", "101"},
        {{"a.png", "-th", "-1"}, 50, "-th", "-1"},
        {{"a.png", "-th", "grey"}, 50, "-th", "grey"},
        // The converter's refusal comes first.
        {{"a.png", "-th", "grey", "-cW", "x"}, 50, "-cW", "x"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv = c.argv;
        argv.insert(argv.begin(), "runeplate-inspect");
        const InspectArgs args = parseInspectArgs(static_cast<int>(argv.size()), argv.data());
        const std::string label = ::testing::PrintToString(c.argv);
        EXPECT_EQ(args.threshold, c.threshold) << label;
        EXPECT_EQ(args.badKey, c.badKey) << label;
        EXPECT_EQ(args.badValue, c.badValue) << label;
        for (const std::string& key : args.givenKeys) EXPECT_NE(key, "-th") << label;
    }
}

}  // namespace
