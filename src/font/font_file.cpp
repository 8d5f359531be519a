/*
 * Turns a finished FontModel into sentences for a person to read. fontSummary ends without a
 * newline, so its line can stand first in fontReport as well as inside a // comment of a generated
 * font. fontReport then adds the code range and says where the baseline came from.
 */
#include "font/font_file.h"

#include "font/font_text.h"

std::string fontSummary(const FontModel& model) {
    std::string text;
    appendFormat(text, "%ux%u window, baseline on line %d (ascent %d, descent %d), ",
                 model.windowWidth, model.windowHeight, model.baseline, model.ascent, model.descent);
    if (model.proportional)
        appendFormat(text, "proportional (ink width + %d)", model.letterSpacing);
    else
        appendFormat(text, "fixed width %u", model.windowWidth);
    appendFormat(text, ", blank glyphs and the space advance %d", model.spaceAdvance);
    return text;
}

std::string fontReport(const FontModel& model, bool baselineGiven) {
    std::string text = fontSummary(model) + "\n";
    // front() and back() are undefined on an empty vector, so a model without glyphs prints 0x00
    // for both codes.
    appendFormat(text, "%zu glyphs, code points 0x%02X to 0x%02X\n", model.glyphs.size(),
                 model.glyphs.empty() ? 0u : model.glyphs.front().code,
                 model.glyphs.empty() ? 0u : model.glyphs.back().code);
    const BaselineFinding& found = model.finding;
    if (baselineGiven)
        appendFormat(text, "Baseline: line %d, as given\n", model.baseline);
    else if (found.fromLetters >= 0)
        appendFormat(text, "Baseline: line %d, the most common bottom line of the letters and digits\n",
                     model.baseline);
    else
        appendFormat(text, "Baseline: line %d, after which the ink per line drops most\n",
                     model.baseline);
    // This also runs when the baseline was given, because buildFontModel keeps the finding from
    // the ink either way.
    if (found.disagree())
        appendFormat(text,
                     "Note: the letters stand on line %d, but the ink per line drops most after "
                     "line %d; -bl sets the baseline.\n",
                     found.fromLetters, found.fromInkDrop);
    return text;
}
