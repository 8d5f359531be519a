// Prints a string of digits and ':' drawn proportionally in the GFX font
// that runeplate made from digits.bmp while this program was built.
#include <cstdio>

#include "digits.h"
#include "frame.h"

int main(int argc, char** argv) {
    Frame frame;
    // digits_font keeps its name whatever size the sheet is drawn at.
    const int end = drawText(frame, digits_font, 0, digits_font.yAdvance - 3, argc > 1 ? argv[1] : "12:34");
    for (int y = 0; y < digits_font.yAdvance && y < Frame::kHeight; ++y) {
        for (int x = 0; x < end && x < Frame::kWidth; ++x) std::putchar(frame.ink(x, y) ? '#' : ' ');
        std::putchar('\n');
    }
    return 0;
}
