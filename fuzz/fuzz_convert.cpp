// The whole conversion on an in-memory sheet with option values taken from
// the input, writing into a scratch directory.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <set>
#include <string>

#include "fuzz_check.h"
#include "fuzz_options.h"
#include "sheet/font_sheet.h"

namespace {

// Smaller than the loader's ceiling: every input here is analysed and
// converted, and work on megabytes of zero rows teaches nothing new.
constexpr uint64_t kConvertStoreLimit = 1 << 16;

std::string gDestination;
std::string gCompressed;

bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// Precondition of this target, worked out from the sheet's size and the
// option values alone (not from anything the conversion computes): an upper
// bound on the glyph bytes and row bytes the band loop can touch. Every
// detected value is bounded by the sheet (a size or count by its lines; a
// pitch is at least 1, so at most `height` glyph rows start inside it), and a
// given value beyond the sheet is either refused or cut by the sheet's edge.
// A legal grid can still ask for gigabytes of text (a pitch of 1 with
// thousands of glyph columns); such inputs say nothing new and would only hit
// the time limit, so the target leaves them out.
constexpr double kWorkLimit = 1 << 20;

double workBound(const FontSheet& sheet, const ConversionOptions& o) {
    const double height = sheet.height;
    const double width = double(sheet.rowStride) * 8;
    const auto given = [](int32_t value, double sheetLimit) {
        if (value == 0) return sheetLimit;
        return std::min(double(static_cast<uint32_t>(value)), sheetLimit);
    };
    const double glyphRows = given(o.numRows, height);
    const double lines = given(o.charHeight, height);
    const double columns = given(o.numColumns, width);
    const double lineBytes = std::floor((given(o.charWidth, width) + 7) / 8);
    return glyphRows * lines * (columns * lineBytes + sheet.rowStride);
}

// What the grid refusals must catch among the given values.
bool givenGridIsRefused(const FontSheet& sheet, const ConversionOptions& o) {
    const uint64_t width = uint64_t(sheet.rowStride) * 8;
    return (o.charWidth != 0 && static_cast<uint32_t>(o.charWidth) > width) || o.rasterX < 0 ||
           o.rasterY < 0 ||
           (o.numColumns != 0 && static_cast<uint64_t>(int64_t{o.numColumns}) > width);
}

// Glyph lines in the plain file: each begins with its first byte literal.
size_t glyphLinesIn(const std::string& path) {
    size_t n = 0;
    for (const std::string& line : fileLines(path)) n += line.rfind("0x", 0) == 0;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const std::string dir = fuzzScratchDirectory();
    gDestination = dir + "/font.h";
    gCompressed = dir + "/font_C.h";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    const OptionChoices choices = consumeOptionChoices(in);
    const std::vector<uint8_t> bytes = in.ConsumeRemainingBytes<uint8_t>();

    FontSheet sheet;
    if (!sheet.loadBitmap("fuzz.bmp", bytes.data(), bytes.size(), kConvertStoreLimit)) return 0;
    const ConversionOptions options = resolveOptions(choices, sheet.rowStride * 8);

    if (workBound(sheet, options) > kWorkLimit) return 0;

    std::remove(gDestination.c_str());
    std::remove(gCompressed.c_str());
    const bool ok = sheet.convert(gDestination, options);

    FUZZ_CHECK(ok == exists(gDestination));
    if (givenGridIsRefused(sheet, options)) FUZZ_CHECK(!ok);
    if (ok) FUZZ_CHECK(glyphLinesIn(gDestination) == sheet.lineIndices.size());
    if (ok && options.compress != 0) FUZZ_CHECK(exists(gCompressed));
    if (!ok) FUZZ_CHECK(sheet.lineDictionary.empty() && sheet.lineIndices.empty());
    const size_t lineBytes = (size_t{sheet.charWidth} + 7) / 8;
    std::set<std::vector<uint8_t>> seen;
    for (const LineEntry& entry : sheet.lineDictionary) {
        FUZZ_CHECK(entry.lineBytes.size() == lineBytes);
        FUZZ_CHECK(seen.insert(entry.lineBytes).second);
    }
    for (int32_t index : sheet.lineIndices)
        FUZZ_CHECK(index >= 0 && size_t(index) < sheet.lineDictionary.size());
    return 0;
}
