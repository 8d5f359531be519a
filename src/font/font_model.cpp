/*
 * Builds the font model that the reports and writers read. buildFontModel finds the ink of each
 * cell, settles the baseline from it or from the settings, lays out the glyphs and measures ascent
 * and descent last, since these need both boxes and baseline. It does not check the settings
 * itself; settingsRefusal does that and has to be asked beforehand.
 */
#include "font/font_model.h"

#include <algorithm>

int32_t defaultSpaceAdvance(uint32_t windowWidth, bool proportional) {
    // In 64 bits width + 1 cannot wrap. Width 7 gives (7 + 1) / 2 = 4; width 0 is raised to 1.
    const int64_t width = windowWidth;
    return static_cast<int32_t>(std::max<int64_t>(proportional ? (width + 1) / 2 : width, 1));
}

std::string settingsRefusal(const FontSettings& settings, uint32_t windowHeight) {
    // A baseline or space advance counts only with its flag set, so a value that was not given is
    // not checked.
    if (settings.baselineGiven &&
        (settings.baseline < 0 || int64_t{settings.baseline} >= int64_t{windowHeight}))
        return "baseline " + std::to_string(settings.baseline) + " lies outside the window's " +
               std::to_string(windowHeight) + " lines (0 to " +
               std::to_string(int64_t{windowHeight} - 1) + ")";
    if (settings.letterSpacing < 0)
        return "letter spacing " + std::to_string(settings.letterSpacing) + " is negative";
    if (settings.spaceGiven && settings.spaceAdvance < 0)
        return "space advance " + std::to_string(settings.spaceAdvance) + " is negative";
    return "";
}

namespace {

// Ascent and descent over the boxes the font stores; the window's when
// every glyph is blank.
void measureBoxes(FontModel& model) {
    int64_t top = INT64_MAX, bottom = INT64_MIN;
    for (const FontGlyph& glyph : model.glyphs) {
        if (glyph.box.empty()) continue;
        top = std::min<int64_t>(top, glyph.box.top);
        bottom = std::max<int64_t>(bottom, glyph.box.bottom());
    }
    // top still holds its start value when no box was stored. Fixed fonts store the window even
    // for blank glyphs.
    if (top == INT64_MAX) {
        top = 0;
        bottom = int64_t{model.windowHeight} - 1;
    }
    model.ascent = static_cast<int32_t>(std::max<int64_t>(model.baseline - top + 1, 0));
    model.descent = static_cast<int32_t>(std::max<int64_t>(bottom - model.baseline, 0));
}

}  // namespace

FontModel buildFontModel(std::vector<GlyphCell> cells, uint32_t windowWidth,
                         uint32_t windowHeight, const FontSettings& settings) {
    FontModel model;
    model.windowWidth = windowWidth;
    model.windowHeight = windowHeight;
    model.lineHeight = settings.lineHeight;
    model.proportional = settings.proportional;
    model.letterSpacing = settings.letterSpacing;
    model.spaceAdvance = settings.spaceGiven
                             ? settings.spaceAdvance
                             : defaultSpaceAdvance(windowWidth, settings.proportional);
    std::vector<InkBox> inks;
    inks.reserve(cells.size());
    for (const GlyphCell& cell : cells) inks.push_back(findInkBox(cell));
    model.finding = findBaseline(inks, settings.firstCode, inkPerLine(cells, windowHeight));
    model.baseline = settings.baselineGiven ? settings.baseline : model.finding.line;

    const InkBox window{0, 0, static_cast<int32_t>(windowWidth), static_cast<int32_t>(windowHeight)};
    for (size_t i = 0; i < inks.size(); ++i) {
        FontGlyph glyph;
        glyph.code = static_cast<uint32_t>(settings.firstCode + i);
        glyph.ink = inks[i];
        glyph.box = settings.proportional ? inks[i] : window;
        // Blankness is tested first, so a given space advance applies to blank glyphs of a fixed
        // font too.
        glyph.advance = inks[i].empty()         ? model.spaceAdvance
                        : settings.proportional ? inks[i].width + settings.letterSpacing
                                                : static_cast<int32_t>(windowWidth);
        model.glyphs.push_back(glyph);
    }
    // The cells are moved only after their last use above. cells[i] stays the picture of
    // glyphs[i], which the GFX writer relies on.
    model.cells = std::move(cells);
    measureBoxes(model);
    return model;
}
