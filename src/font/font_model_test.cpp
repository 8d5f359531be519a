/*
 * Checks the font model on three small glyphs drawn as text. The same cells go through
 * proportional, fixed and overridden settings, so a wrong box, advance or ascent can be traced to
 * the setting that differs. Two tables then run defaultSpaceAdvance and settingsRefusal over their
 * edge values.
 */
#include "font/font_model.h"

#include <gtest/gtest.h>

#include "cell_art.h"

namespace {

// Three glyphs from code 'o' in a 6 x 5 window: o stands on line 3, p is
// blank, q hangs one line below it.
std::vector<GlyphCell> threeCells() {
    return {cellFromArt({"......", ".x..x.", ".xxxx.", ".x..x.", "......"}),
            cellFromArt({"......", "......", "......", "......", "......"}),
            cellFromArt({"......", "....x.", "....x.", "....x.", "xxxx.."})};
}

// The baseline is left to the ink unless a test sets baselineGiven. Line height 7 differs from the
// window's 5 lines, so mixing up the two would show.
FontSettings settings(bool proportional) {
    FontSettings s;
    s.firstCode = 'o';
    s.proportional = proportional;
    s.lineHeight = 7;
    return s;
}

TEST(FontModel, ProportionalGlyphsTakeTheirInkAndTheSpacing) {
    FontSettings s = settings(true);
    // The default spacing is 1; another value shows that the setting reaches the advance.
    s.letterSpacing = 2;
    const FontModel model = buildFontModel(threeCells(), 6, 5, s);
    ASSERT_EQ(model.glyphs.size(), 3u);
    EXPECT_EQ(model.glyphs[0].code, uint32_t{'o'});
    EXPECT_EQ(model.glyphs[2].code, uint32_t{'q'});
    EXPECT_EQ(model.glyphs[0].box, (InkBox{1, 1, 4, 3}));
    EXPECT_EQ(model.glyphs[0].advance, 4 + 2);
    EXPECT_TRUE(model.glyphs[1].box.empty());
    EXPECT_EQ(model.glyphs[1].advance, 3);  // half the window
    // The foot of q starts in column 0 and its stem stands in column 4, which makes the box 5
    // wide.
    EXPECT_EQ(model.glyphs[2].box, (InkBox{0, 1, 5, 4}));
    EXPECT_EQ(model.glyphs[2].advance, 5 + 2);
    EXPECT_EQ(model.baseline, 3);  // o's bottom; q has a descender and does not vote
    EXPECT_EQ(model.ascent, 3);    // lines 1 to 3
    EXPECT_EQ(model.descent, 1);   // line 4
    EXPECT_EQ(model.lineHeight, 7);
}

TEST(FontModel, FixedGlyphsKeepTheWholeWindow) {
    const FontModel model = buildFontModel(threeCells(), 6, 5, settings(false));
    // The blank p is included: its box is the window as well, and its 6 comes from the default
    // space advance.
    for (const FontGlyph& g : model.glyphs) {
        EXPECT_EQ(g.box, (InkBox{0, 0, 6, 5}));
        EXPECT_EQ(g.advance, 6);
    }
    EXPECT_EQ(model.ascent, 4);   // lines 0 to 3
    EXPECT_EQ(model.descent, 1);  // line 4
}

TEST(FontModel, GivenSpaceAndBaselineReplaceTheDefaults) {
    FontSettings s = settings(true);
    // Without this flag the 5 would be ignored and p would advance 3.
    s.spaceGiven = true;
    s.spaceAdvance = 5;
    s.baselineGiven = true;
    s.baseline = 4;
    const FontModel model = buildFontModel(threeCells(), 6, 5, s);
    EXPECT_EQ(model.glyphs[1].advance, 5);
    EXPECT_EQ(model.baseline, 4);
    EXPECT_EQ(model.finding.line, 3);  // what the ink says is still known
    EXPECT_EQ(model.ascent, 4);
    EXPECT_EQ(model.descent, 0);
}

TEST(FontModel, DefaultSpaceTable) {
    struct Case {
        uint32_t width;
        bool proportional;
        int32_t expected;
    };
    // Widths 7 and 8 both give 4, since halves round up. Width 0 would give 0 without the lower
    // limit of 1.
    for (const Case& c : std::vector<Case>{{8, true, 4}, {7, true, 4}, {1, true, 1}, {8, false, 8},
                                           {0, false, 1}})
        EXPECT_EQ(defaultSpaceAdvance(c.width, c.proportional), c.expected)
            << c.width << (c.proportional ? " proportional" : " fixed");
}

TEST(FontModel, SettingsRefusalTable) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to this plain function pointer.
        void (*change)(FontSettings&);
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"defaults", [](FontSettings&) {}, ""},
        {"baseline on the last line", [](FontSettings& s) { s.baselineGiven = true, s.baseline = 4; }, ""},
        {"baseline below the window", [](FontSettings& s) { s.baselineGiven = true, s.baseline = 5; },
         "baseline 5 lies outside the window's 5 lines (0 to 4)"},
        {"baseline above the window", [](FontSettings& s) { s.baselineGiven = true, s.baseline = -1; },
         "baseline -1 lies outside the window's 5 lines (0 to 4)"},
        {"negative spacing", [](FontSettings& s) { s.letterSpacing = -1; },
         "letter spacing -1 is negative"},
        {"negative space", [](FontSettings& s) { s.spaceGiven = true, s.spaceAdvance = -2; },
         "space advance -2 is negative"},
    };
    for (const Case& c : cases) {
        // Fresh defaults for each case keep one change from reaching the next. In a window of 5
        // lines, 4 is the last baseline allowed.
        FontSettings s;
        c.change(s);
        EXPECT_EQ(settingsRefusal(s, 5), c.expected) << c.name;
    }
}

}  // namespace
