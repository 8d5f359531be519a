#include "grid/components.h"

#include <gtest/gtest.h>

#include "sheet_art.h"

namespace {

struct Expected {
    int64_t left, top, right, bottom;
    uint64_t pixels;
};

struct Case {
    const char* name;
    std::vector<std::string> art;
    std::vector<Expected> pieces;  // in reading order of their first pixel
};

TEST(Components, PiecesOfInkWithTheirBoxes) {
    const Case cases[] = {
        {"an L of three, apart from the rest", {"xx", ".x"}, {{0, 0, 1, 1, 3}}},
        // Pixels that meet at a corner are one piece: a '/' of two, a 'v' of three.
        {"strokes that meet at corners", {"....x", "...x.", "", "x.x", ".x."}, {{3, 0, 4, 1, 2}, {0, 3, 2, 4, 3}}},
        // Two arms of a U begin as pieces of their own, joined a row below.
        {"a U", {"x.x", "xxx"}, {{0, 0, 2, 1, 5}}},
        // A run across two bytes, and one a column past a corner of it.
        {"across bytes", {"......xxxx", "..........x", "x"}, {{6, 0, 10, 1, 5}, {0, 2, 0, 2, 1}}},
        {"blank", {"", ""}, {}},
        // A run over a whole word of 64 pixels and on into the next, and one
        // that ends at the sheet's right edge.
        {"runs across words",
         {std::string(3, '.') + std::string(70, 'x'), std::string(95, '.') + "x"},
         {{3, 0, 72, 0, 70}, {95, 1, 95, 1, 1}}},
        // A W: three arms begun apart, joined a row down in two steps; the
        // piece begun after the first arm (a dot) stays second.
        {"arms joined later", {"x.x.x..x", "x.x.x", "xxxxx"}, {{0, 0, 4, 2, 11}, {7, 0, 7, 0, 1}}},
    };
    for (const Case& c : cases) {
        const std::vector<InkComponent> found = inkComponents(sheetFromArt(c.art, 96));
        ASSERT_EQ(found.size(), c.pieces.size()) << c.name;
        for (size_t k = 0; k < found.size(); ++k) {
            const Expected& e = c.pieces[k];
            EXPECT_EQ(found[k].left, e.left) << c.name << " " << k;
            EXPECT_EQ(found[k].top, e.top) << c.name << " " << k;
            EXPECT_EQ(found[k].right, e.right) << c.name << " " << k;
            EXPECT_EQ(found[k].bottom, e.bottom) << c.name << " " << k;
            EXPECT_EQ(found[k].pixels, e.pixels) << c.name << " " << k;
        }
    }
}

}  // namespace
