#include "generated_sheet.h"

#include <algorithm>
#include <cstdlib>

namespace {

// xorshift: the same sheet on every machine and compiler.
struct Random {
    uint64_t state;
    uint32_t next() {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return static_cast<uint32_t>(state >> 11);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<uint32_t>(n)); }
};

void drawGlyph(std::vector<std::string>& art, int x0, int y0, int w, int h, Random& rng) {
    auto set = [&](int x, int y) {
        if (x >= 0 && x < w && y >= 0 && y < h) art[y0 + y][x0 + x] = 'x';
    };
    const int strokes = 2 + rng.below(4);
    for (int s = 0; s < strokes; ++s) {
        const int kind = rng.below(4);
        const int ax = rng.below(w), ay = rng.below(h), bx = rng.below(w), by = rng.below(h);
        if (kind == 0) {  // straight line, possibly slanted
            const int steps = std::max(std::abs(bx - ax), std::abs(by - ay)) + 1;
            for (int i = 0; i < steps; ++i) set(ax + (bx - ax) * i / steps, ay + (by - ay) * i / steps);
        } else if (kind == 1) {  // box outline
            for (int x = std::min(ax, bx); x <= std::max(ax, bx); ++x) set(x, ay), set(x, by);
            for (int y = std::min(ay, by); y <= std::max(ay, by); ++y) set(ax, y), set(bx, y);
        } else if (kind == 2) {  // thick vertical stem
            for (int y = std::min(ay, by); y <= std::max(ay, by); ++y) set(ax, y), set(ax + 1, y);
        } else {  // a dot
            set(ax, ay), set(ax + 1, ay), set(ax, ay + 1), set(ax + 1, ay + 1);
        }
    }
}

}  // namespace

std::vector<std::string> generatedSheetArt(const GeneratedSheet& s) {
    const int w = s.width, h = s.height, columns = s.columns, rows = s.rows, pitch = s.pitch;
    if (w < 2 || h < 2 || columns < 1 || rows < 1 || pitch <= std::max(w, h)) return {};
    Random rng{s.seed * 2654435761u + 1};
    const int gap = pitch - w;
    const int width = (columns * pitch + 31) / 32 * 32;
    std::vector<std::string> art(static_cast<size_t>(rows) * pitch, std::string(width, '.'));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            const int x0 = gap / 2 + c * pitch, y0 = (pitch - h) / 2 + r * pitch;
            if (rng.below(16) == 0) continue;
            drawGlyph(art, x0, y0, w, h, rng);
        }
    }
    // Frame marks on the first glyph row and column, so that every glyph
    // column and row reaches the full glyph size and detection agrees with
    // the grid drawn here.
    for (int c = 0; c < columns; ++c)
        for (int x = 0; x < w; ++x) art[(pitch - h) / 2][gap / 2 + c * pitch + x] = 'x';
    for (int r = 0; r < rows; ++r)
        for (int y = 0; y < h; ++y) art[(pitch - h) / 2 + r * pitch + y][gap / 2] = 'x';
    return art;
}
