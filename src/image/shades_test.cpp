// How pixels fall about the threshold, from level counts worked out by hand.
// At 50 % the boundary lies at level 127.5.
#include "image/shades.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Counts {
    uint64_t below[kLevels] = {}, above[kLevels] = {};
};

// Levels under 127.5 count below the threshold of 50 %.
Counts counts(const std::map<int, uint64_t>& levels) {
    Counts c;
    for (auto [level, n] : levels) (level < 128 ? c.below : c.above)[level] += n;
    return c;
}

TEST(Shades, IntermediateShadesLieAQuarterOfTheWayFromTheMainColourToTheThreshold) {
    struct Case {
        const char* what;
        std::map<int, uint64_t> levels;
        bool inkBelow;
        uint64_t inkShades, paperShades;
        int faintFrom, faintTo;
    };
    const std::vector<Case> cases = {
        // Two colours: nothing between them.
        {"black on white", {{0, 40}, {255, 400}}, true, 0, 0, 0, -1},
        // White paper: 255 - 127.5 = 127.5, a quarter 31.875, so paper
        // shades up to 223; black ink: shades from 32. Levels 240 and 20
        // lie too near their main colours. A main colour holds a tenth of
        // its side or more: 7 of the 90 below is none.
        {"anti-aliased", {{0, 80}, {20, 3}, {100, 7}, {200, 11}, {240, 5}, {255, 400}}, true, 7, 11, 0, 223},
        // A light grey background (204, more than a tenth) beside white:
        // the main colour nearest the threshold is 204, 76.5 away, a quarter
        // 19.125: faint up to 184. 190 is no shade.
        {"grey cells", {{0, 40}, {150, 6}, {190, 9}, {204, 200}, {255, 400}}, true, 0, 6, 0, 184},
        // Light ink on black paper: paper shades from 32 up.
        {"white on black", {{0, 400}, {10, 4}, {60, 8}, {200, 3}, {255, 40}}, false, 3, 8, 32, 255},
    };
    for (const Case& c : cases) {
        const Counts n = counts(c.levels);
        const ShadeSplit split = splitShades(n.below, n.above, c.inkBelow, 50);
        EXPECT_EQ(split.inkShades, c.inkShades) << c.what;
        EXPECT_EQ(split.paperShades, c.paperShades) << c.what;
        EXPECT_EQ(split.faintFrom, c.faintFrom) << c.what;
        EXPECT_EQ(split.faintTo, c.faintTo) << c.what;
    }
}

// Many: the shades are a twentieth or more of the ink and the faint ink.
TEST(Shades, ManyShadesAreATwentiethOfWhatIsNotPaper) {
    ShadeSplit split;
    split.inkPixels = 90;
    split.inkShades = 4;
    split.paperShades = 0;
    EXPECT_FALSE(split.many());  // 4 x 20 = 80 < 90
    split.paperShades = 1;
    EXPECT_TRUE(split.many());  // 5 x 20 = 100 >= 91
    EXPECT_FALSE(ShadeSplit{}.many());
}

// The values of level L run from L x 10,000 to 9,999 more; ink below the
// threshold T needs them under 25,500 x T, ink above it at or over.
TEST(Shades, ThresholdTakingALevel) {
    struct Case {
        int level;
        bool inkBelow;
        int threshold;
    };
    const Case cases[] = {
        {179, true, 71},   // 1,799,999 < 1,810,500; not < 1,785,000
        {127, true, 51},   // 1,279,999 < 1,300,500; not < 1,275,000
        {0, true, 1},      {255, true, 100},
        {179, false, 70},  // 1,790,000 >= 1,785,000; not >= 1,810,500
        {10, false, 3},    // 100,000 >= 76,500; not >= 102,000
    };
    for (const Case& c : cases)
        EXPECT_EQ(thresholdTaking(c.level, c.inkBelow), c.threshold) << c.level << " " << c.inkBelow;
}

}  // namespace
