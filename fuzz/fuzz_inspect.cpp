// runeplate-inspect's analysis on an in-memory sheet with option values from
// the input. When it promises that every ink pixel will be written (and no
// window overlaps another or repeats an edge row), the converter, run with
// the command's options, must write exactly the sheet's ink pixels, grid
// lines in the ink colour aside.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "driver/options.h"
#include "command_check.h"
#include "fuzz_check.h"
#include "fuzz_options.h"
#include "inspect/inspection.h"
#include "sheet/font_sheet.h"

namespace {

// Small sheets: each input is analysed, planned and often converted.
constexpr uint64_t kInspectStoreLimit = 1 << 14;

}  // namespace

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
    checkCommand(sheet, args, inspection, scratchFont(), [&](FontSheet& drawing) {
        return drawing.loadBitmap("fuzz.bmp", bytes.data(), bytes.size(), kInspectStoreLimit);
    });
    return 0;
}
