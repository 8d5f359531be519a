#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A large, deterministic font sheet for benchmarks, drawn as text ('x' ink,
// '.' paper, top row first): COLUMNS x ROWS cells of WIDTH x HEIGHT pixels
// at the given pitch, each glyph drawn from a seeded generator as a few
// strokes (lines, boxes, dots), about one cell in sixteen left blank. Every
// glyph column and row touches its cell's edges, so detection finds the
// same grid. The width is padded to a multiple of 32 pixels.
struct GeneratedSheet {
    int width = 0, height = 0, columns = 0, rows = 0, pitch = 0;
    uint64_t seed = 0;
};

// Empty when the glyphs are under 2 pixels or the pitch is not above the
// glyph size.
std::vector<std::string> generatedSheetArt(const GeneratedSheet& sheet);
