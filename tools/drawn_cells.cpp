/*
 * Turns plain-text images into one ink flag per pixel and reads the cells of a grid out of them.
 * The parsed image feeds two independent readers: one packs each cell into a glyph's bit rows, the
 * other measures how far ink spreads around every second cell. Both find a cell from its number
 * through the same position helpers, which divide by `columns`, so that must not be zero. Both
 * also test pixels through one bounds-checked lookup, so cells may hang over the image's edge.
 */
#include "drawn_cells.h"

#include <algorithm>

namespace cells {

psf::Pixels readPlain(const std::string& text) {
    psf::Pixels out;
    const bool bitmap = text.rfind("P1", 0) == 0;
    if (!bitmap && text.rfind("P2", 0) != 0) return out;
    // Numbers apart from comments, which run to the line's end; a bitmap's
    // pixels are single digits that need no space between them.
    std::vector<long> header, samples;
    for (size_t at = 2; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '#') {
            // Lands on the newline, which the loop's own increment then steps over.
            at = text.find('\n', at);
            if (at == std::string::npos) break;
        } else if (c >= '0' && c <= '9') {
            size_t end = at + 1;
            // Holds only once a bitmap's width and height are read: "12" in the header is one
            // number, while "010" after it is three samples.
            const bool digit = bitmap && header.size() == 2;
            while (!digit && end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
            (header.size() < (bitmap ? 2u : 3u) ? header : samples).push_back(std::stol(text.substr(at, end - at)));
            // Steps back one because the loop increments `at` again; otherwise the character after
            // the number would be skipped.
            at = end - 1;
        }
    }
    if (header.size() < (bitmap ? 2u : 3u) || header[0] <= 0 || header[1] <= 0 ||
        samples.size() != static_cast<size_t>(header[0] * header[1]))
        return out;
    // The size is set only after the sample count matches it, so a rejected text returns `out`
    // untouched.
    out.width = static_cast<int>(header[0]);
    out.height = static_cast<int>(header[1]);
    // Ink is 1 in a bitmap; in a grey map, below half of the greatest value.
    for (long v : samples) out.ink.push_back(static_cast<uint8_t>(bitmap ? v == 1 : 2 * v < header[2]));
    return out;
}

namespace {

// The bounds are tested before the index is formed, so negative or too large coordinates read as
// paper.
bool inkAt(const psf::Pixels& image, long x, long y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height &&
           image.ink[static_cast<size_t>(y * image.width + x)];
}

// Cells are numbered along each row first: with 2 columns, cell 2 is column 0 of row 1.
long cellLeft(const Grid& grid, size_t g) {
    return grid.left + static_cast<long>(g % static_cast<size_t>(grid.columns)) * grid.pitchX;
}

long cellTop(const Grid& grid, size_t g) {
    return grid.top + static_cast<long>(g / static_cast<size_t>(grid.columns)) * grid.pitchY;
}

}  // namespace

psf::Font fromCells(const psf::Pixels& image, const Grid& grid) {
    psf::Font font;
    font.width = grid.pitchX;
    font.height = grid.pitchY;
    // Whole bytes per row: a pitch of 9 takes 2.
    const size_t stride = static_cast<size_t>(grid.pitchX + 7) / 8;
    for (size_t g = 0; g < grid.count; ++g) {
        std::vector<uint8_t> rows(stride * static_cast<size_t>(grid.pitchY), 0);
        for (int y = 0; y < grid.pitchY; ++y)
            for (int x = 0; x < grid.pitchX; ++x)
                if (inkAt(image, cellLeft(grid, g) + x, cellTop(grid, g) + y))
                    rows[static_cast<size_t>(y) * stride + static_cast<size_t>(x) / 8] |=
                        static_cast<uint8_t>(0x80 >> (x % 8));
        font.glyphs.push_back(std::move(rows));
    }
    return font;
}

Reach inkReach(const psf::Pixels& image, const Grid& grid, int phaseX, int phaseY) {
    Reach reach;
    std::vector<uint8_t> claimed(image.ink.size(), 0);
    // Integer halves: a pitch of 3 looks 1 pixel beyond the cell on each side.
    const long halfX = grid.pitchX / 2, halfY = grid.pitchY / 2;
    for (size_t g = 0; g < grid.count; ++g) {
        const long column = static_cast<long>(g % static_cast<size_t>(grid.columns));
        const long row = static_cast<long>(g / static_cast<size_t>(grid.columns));
        if (column % 2 != phaseX || row % 2 != phaseY) continue;
        const long x0 = cellLeft(grid, g), y0 = cellTop(grid, g);
        for (long y = y0 - halfY; y < y0 + grid.pitchY + halfY; ++y)
            for (long x = x0 - halfX; x < x0 + grid.pitchX + halfX; ++x) {
                if (!inkAt(image, x, y)) continue;
                // Marking pixels instead of counting them keeps one that lies in two cells'
                // windows from counting twice.
                claimed[static_cast<size_t>(y * image.width + x)] = 1;
                // The first ink pixel sets all four bounds; starting from the initial zeros would
                // report a minimum of 0 for ink that begins at 1. `any` must therefore change
                // after them.
                reach.minX = reach.any ? std::min(reach.minX, x - x0) : x - x0;
                reach.maxX = reach.any ? std::max(reach.maxX, x - x0) : x - x0;
                reach.minY = reach.any ? std::min(reach.minY, y - y0) : y - y0;
                reach.maxY = reach.any ? std::max(reach.maxY, y - y0) : y - y0;
                reach.any = true;
            }
    }
    // Each ink pixel that no window of this phase covered adds 1, including the ink of the other
    // phases' cells.
    for (size_t i = 0; i < image.ink.size(); ++i) reach.unclaimed += image.ink[i] && !claimed[i];
    return reach;
}

}  // namespace cells
