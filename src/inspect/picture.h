#pragma once

#include <string>

#include "inspect/window_plan.h"

class FontSheet;

// The scale of the picture: the largest whole factor that keeps the longer
// side within about 4,000 pixels, at least 1.
int pictureScale(int64_t width, int64_t height);

// Writes the sheet as a PNG: ink black, every written glyph window outlined,
// windows written as blank glyphs shaded, ink that no window holds red.
// Only the top left `width` x `height` pixels are drawn (the sheet as drawn,
// when paper was added to it); -1 takes the whole sheet. False when the file
// cannot be written, or the sheet has more than 2^28 pixels. A baseline of
// 0 or more (a window line) is drawn across every written window.
bool writePicture(const std::string& path, const FontSheet& sheet, const WindowPlan& plan,
                  int64_t width = -1, int64_t height = -1, int32_t baseline = -1);
