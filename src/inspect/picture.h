#pragma once

#include <string>

#include "inspect/window_plan.h"

class FontSheet;

// The scale of the picture: the largest whole factor that keeps the longer
// side within about 4,000 pixels, at least 1.
int pictureScale(int64_t width, int64_t height);

// The part of the sheet the picture draws. A huge sheet that is mostly
// paper (a longer side of 1,024 pixels or more, and four times the area
// that holds ink and glyph windows) is cropped to that area with a margin;
// any other is drawn whole.
struct PictureArea {
    int64_t left = 0, top = 0, width = 0, height = 0;
    bool cropped = false;
};
constexpr int64_t kPictureMargin = 16;

// Only the top left `width` x `height` pixels count (the sheet as drawn,
// when paper was added to it); -1 takes the whole sheet.
PictureArea pictureArea(const FontSheet& sheet, const WindowPlan& plan, int64_t width = -1,
                        int64_t height = -1);

// Writes that area of the sheet as a PNG: ink black, every written glyph
// window outlined, windows written as blank glyphs shaded, ink that no
// window holds red. False when the file cannot be written, or the area has
// more than 2^28 pixels. A baseline of 0 or more (a window line) is drawn
// across every written window.
bool writePicture(const std::string& path, const FontSheet& sheet, const WindowPlan& plan,
                  const PictureArea& area, int32_t baseline = -1);
// The same for the area pictureArea() chooses.
bool writePicture(const std::string& path, const FontSheet& sheet, const WindowPlan& plan,
                  int64_t width = -1, int64_t height = -1, int32_t baseline = -1);
