#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cell_art.h"
#include "font/font_file.h"
#include "font/font_model.h"

// Two glyphs from code 'o' in a 4 x 4 window, for the writers' tests: 'o'
// stands on line 3, 'p' is blank. Proportional with spacing 1: 'o' is a 4 x 3
// box from line 1 advancing 5, 'p' advances half the window, 2.
inline FontModel tinyFont(bool proportional) {
    FontSettings s;
    s.firstCode = 'o';
    s.proportional = proportional;
    s.lineHeight = 6;
    return buildFontModel({cellFromArt({"....", ".xx.", "x..x", ".xx."}),
                           cellFromArt({"....", "....", "....", "...."})},
                          4, 4, s);
}

inline FontFile tinyFile(const char* name) { return {"sheets/tiny.bmp", name}; }

// A piece of a writer's text, shown in full when it is missing.
inline void expectHas(const std::string& text, const std::string& part) {
    EXPECT_NE(text.find(part), std::string::npos) << "missing:\n" << part << "\nin:\n" << text;
}
