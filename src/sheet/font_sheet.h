#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "sheet/conversion_options.h"
#include "sheet/line_entry.h"
#include "sheet/mono_bitmap.h"

class TextSink;

// A path without its folders and its last extension: "fonts/my.font.bmp"
// gives "my.font".
std::string pathStem(const std::string& path);

// The sheet of one run and everything derived from it. Each stage of a
// conversion is one operation; they are defined in the folder of their stage.
class FontSheet : public MonoBitmap {
public:
    int32_t gridTop = 0;
    int32_t gridLeft = 0;
    std::vector<bool> blankRows;
    std::vector<bool> blankColumns;
    std::vector<LineEntry> lineDictionary;
    BigVector<int32_t> lineIndices;
    uint32_t charWidth = 0;
    uint32_t charHeight = 0;

    // Finds a line's entry without scanning the dictionary. Lines of one or
    // two bytes (most fonts) use a direct table, longer ones a hash map.
    std::vector<int32_t> shortLineLookup;
    std::unordered_map<std::string, int32_t> longLineLookup;

    // Polarity (sheet/polarity.cpp).
    void normalisePolarity(const ConversionOptions& options);
    bool mostBitsSet() const;
    void invertPixels();

    // Blank profiles and grid (grid/).
    bool isRowBlank(int64_t r) const;
    bool isColumnBlank(int64_t c) const;
    bool buildRowProfile();
    bool buildColumnProfile();
    void findInkBounds();
    bool detectRowGrid(uint32_t& glyphHeight, int32_t& pitch, uint64_t& count);
    bool detectColumnGrid(uint32_t& glyphWidth, int32_t& pitch, uint64_t& count);

    // Slicing, glyph text and the line dictionary (glyphs/).
    void appendRowSlices(std::vector<std::vector<uint8_t>>& glyphBuffers,
                         std::vector<uint8_t>& row, uint32_t charWidth, int32_t rasterX) const;
    void writeGlyph(TextSink& file, TextSink& console, const std::vector<uint8_t>& glyph,
                    uint32_t charWidth, bool flat, bool littleEndian);
    int32_t recordLine(const uint8_t* line, size_t length);

    // The whole conversion (driver/pipeline.cpp).
    bool convert(const std::string& destination, const ConversionOptions& options);

    // Compressed form (compressed/).
    bool writeCompressedFont(const std::string& destination, const ConversionOptions& options) const;
    void printIndexPreview(TextSink& console) const;

    // Identifier stem of the generated arrays, from sourcePath.
    std::string arrayBaseName() const;
};
