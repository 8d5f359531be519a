// runeplate-inspect's analysis on an in-memory sheet with option values from
// the input. When it promises that every ink pixel will be written (and no
// window overlaps another or repeats an edge row), the converter, run with
// the command's options, must write exactly the sheet's ink pixels.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "driver/options.h"
#include "fuzz_check.h"
#include "fuzz_options.h"
#include "inspect/inspection.h"
#include "sheet/font_sheet.h"

namespace {

// Small sheets: each input is analysed, planned and often converted.
constexpr uint64_t kInspectStoreLimit = 1 << 14;

std::string gDestination;

uint64_t inkPixels(const FontSheet& sheet) {
    uint64_t n = 0;
    for (uint8_t b : sheet.pixels)
        for (; b; b &= static_cast<uint8_t>(b - 1)) ++n;
    return n;
}

// The 'x' of the art comments of a plain font file.
uint64_t writtenInk(const std::string& path) {
    uint64_t n = 0;
    for (const std::string& line : fileLines(path)) {
        const size_t art = line.find(" // ");
        if (art != std::string::npos) n += std::count(line.begin() + art, line.end(), 'x');
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gDestination = fuzzScratchDirectory() + "/font.h";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const OptionChoices choices = consumeOptionChoices(in);
    const std::vector<uint8_t> bytes = in.ConsumeRemainingBytes<uint8_t>();
    FontSheet sheet;
    if (!sheet.loadBitmap("fuzz.bmp", bytes.data(), bytes.size(), kInspectStoreLimit)) return 0;

    InspectArgs args;
    args.sheet = "fuzz.bmp";
    args.options = resolveOptions(choices, sheet.rowStride * 8);
    // A key counts as given when its value differs from the default.
    const ConversionOptions defaults;
    const int32_t ConversionOptions::*fields[] = {
        &ConversionOptions::charWidth, &ConversionOptions::charHeight, &ConversionOptions::rasterX,
        &ConversionOptions::rasterY,   &ConversionOptions::numRows,    &ConversionOptions::numColumns,
        &ConversionOptions::offsetX,   &ConversionOptions::offsetY,    &ConversionOptions::flat,
        &ConversionOptions::invert,    &ConversionOptions::littleEndian, &ConversionOptions::compress};
    const std::vector<std::string> keys = optionKeys();
    for (size_t i = 0; i < keys.size(); ++i)
        if (args.options.*fields[i] != defaults.*fields[i]) args.givenKeys.push_back(keys[i]);
    args.options.compress = 0;  // the compressed form adds nothing to check here

    SheetSource source;
    source.width = int64_t{sheet.rowStride} * 8;
    const Inspection inspection = inspectSheet(sheet, args, source);
    if (!inspection.analysis.ok || !inspection.refusal.empty()) return 0;
    const CommandGrid& grid = inspection.grid;
    const WindowPlan& windows = inspection.windows;
    uint64_t glyphs = 0;
    for (const WindowPlan::GlyphRow& row : windows.glyphRows) glyphs += row.written;
    FUZZ_CHECK(glyphs == windows.glyphs);

    // Sizes are unsigned to the converter: -1 is a glyph as tall as the sheet.
    const bool disjoint = static_cast<uint32_t>(grid.rasterX) >= static_cast<uint32_t>(grid.charWidth) &&
                          static_cast<uint32_t>(grid.rasterY) >= static_cast<uint32_t>(grid.charHeight);
    if (windows.lostPixels != 0 || windows.repeatedInkRows != 0 || !disjoint) return 0;
    // Work of the conversion is bounded by the windows, which do not overlap.
    // The converter reads the drawing, or the prepared sheet as it is written
    // (ink as clear bits when the command says -i 1).
    const Preparation& preparation = inspection.preparation;
    FontSheet fresh;
    if (preparation.needed) {
        static_cast<MonoBitmap&>(fresh) = sheet;
        if (preparation.inkClear) fresh.invertPixels();
    } else {
        FUZZ_CHECK(fresh.loadBitmap("fuzz.bmp", bytes.data(), bytes.size(), kInspectStoreLimit));
    }
    std::remove(gDestination.c_str());
    FUZZ_CHECK(fresh.convert(gDestination, commandOptions(args, inspection)));
    FUZZ_CHECK(writtenInk(gDestination) == inkPixels(sheet));
    // A prepared sheet that promised a quiet conversion gets one.
    if (preparation.needed && preparation.quiet) {
        for (const std::string& line : fileLines(gDestination))
            FUZZ_CHECK(line != "// possibly incomplete conversion");
    }
    return 0;
}
