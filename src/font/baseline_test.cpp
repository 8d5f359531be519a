/*
 * Checks both baseline estimates on hand-made boxes and ink counts, then how findBaseline chooses
 * between them. In the tables a default box {} stands for a blank glyph.
 */
#include "font/baseline.h"

#include <gtest/gtest.h>

namespace {

// A box whose bottom line is `bottom`.
InkBox standingOn(int32_t bottom) { return {0, bottom - 2, 3, 3}; }

// From 'o' the codes are o, p, q and r; p and q are not asked, so their two 9s do not count
// against o and r at 6.
TEST(Baseline, LettersTable) {
    struct Case {
        const char* name;
        uint32_t firstCode;
        std::vector<InkBox> boxes;
        int32_t expected;
    };
    // From code 'a': a, c and e vote; b (an ascender) and d are not asked.
    const std::vector<Case> cases = {
        {"the most common bottom", 'a', {standingOn(6), standingOn(9), standingOn(6), {}, standingOn(7)}, 6},
        {"a tie goes to the lower line", 'a', {standingOn(6), {}, standingOn(7)}, 7},
        {"descenders do not vote", 'o', {standingOn(6), standingOn(9), standingOn(9), standingOn(6)}, 6},
        {"digits vote", '0', {standingOn(5), standingOn(5), standingOn(4)}, 5},
        {"blank letters do not vote", 'A', {{}, standingOn(3)}, 3},
        {"no letters among the codes", 0x400, {standingOn(6), standingOn(6)}, -1},
        {"punctuation only", '!', {standingOn(6), standingOn(2)}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(baselineFromLetters(c.boxes, c.firstCode), c.expected) << c.name;
}

TEST(Baseline, InkDropTable) {
    struct Case {
        const char* name;
        std::vector<uint64_t> ink;
        int32_t expected;
    };
    const std::vector<Case> cases = {
        {"after the letters' last line", {0, 8, 9, 9, 10, 2, 1, 0}, 4},
        {"the last line when ink reaches the bottom", {0, 5, 5, 5}, 3},
        {"a tie goes to the lower line", {6, 0, 6, 0}, 2},
        {"a blank window", {0, 0, 0}, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(baselineFromInkDrop(c.ink), c.expected) << c.name;
}

TEST(Baseline, LettersWinAndADisagreementIsKept) {
    const BaselineFinding found = findBaseline({standingOn(5), standingOn(5)}, 'A', {4, 4, 4, 4, 4, 4, 9, 0});
    EXPECT_EQ(found.fromLetters, 5);
    EXPECT_EQ(found.fromInkDrop, 6);
    EXPECT_EQ(found.line, 5);
    EXPECT_TRUE(found.disagree());
    // Code 0x3000 is no letter, so fromLetters stays -1 and the ink decides; without a vote there
    // is nothing to disagree with.
    const BaselineFinding noCodes = findBaseline({standingOn(5)}, 0x3000, {1, 1, 1, 1, 1, 1, 0});
    EXPECT_EQ(noCodes.line, 5);
    EXPECT_FALSE(noCodes.disagree());
}

}  // namespace
