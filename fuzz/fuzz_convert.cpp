// The whole conversion on an in-memory sheet with option values taken from
// the input, writing into a scratch directory.
#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <set>
#include <string>

#include "driver/grid_plan.h"
#include "fuzz_check.h"
#include "sheet/font_sheet.h"

namespace {

// Smaller than the loader's ceiling: every input here is analysed twice and
// converted, and work on megabytes of zero rows teaches nothing new.
constexpr uint64_t kConvertStoreLimit = 1 << 16;

std::string gDestination;
std::string gCompressed;

bool exists(const std::string& path) {
    struct stat info;
    return stat(path.c_str(), &info) == 0;
}

// An option value: mostly from a table of values at the edges, sometimes raw.
struct Choice {
    uint8_t selector;
    int32_t raw;
};

int32_t resolve(const Choice& c, int32_t sheetWidth) {
    static const int32_t table[] = {0, 1, -1, 2, 7, 8, 9, 255, INT32_MIN, INT32_MAX, 3, 16};
    constexpr uint8_t n = sizeof table / sizeof table[0];
    if (c.selector < n) return table[c.selector];
    if (c.selector == n) return sheetWidth;
    if (c.selector == n + 1) return sheetWidth + 1;
    if (c.selector < 128) return c.selector - 64;  // small values, both signs
    return c.raw;
}

// Glyph bytes plus row bytes the band loop will touch; a bound, not a count.
double workOf(const FontSheet& sheet, const GridPlan& grid) {
    const double height = sheet.height;
    const double glyphRows = std::min<double>(static_cast<double>(grid.rows), height);
    const double lines = std::min<double>(sheet.charHeight, height);
    const double lineBytes = (double(sheet.charWidth) + 7) / 8;
    return glyphRows * lines * (static_cast<double>(grid.columns) * lineBytes + sheet.rowStride);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    char pattern[] = "/tmp/runeplate-fuzz-XXXXXX";
    const char* dir = mkdtemp(pattern);
    FUZZ_CHECK(dir != nullptr);
    gDestination = std::string(dir) + "/font.h";
    gCompressed = std::string(dir) + "/font_C.h";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    Choice choices[12];
    for (Choice& c : choices) {
        c.selector = in.ConsumeIntegral<uint8_t>();
        c.raw = c.selector >= 128 ? in.ConsumeIntegral<int32_t>() : 0;
    }
    const std::vector<uint8_t> bytes = in.ConsumeRemainingBytes<uint8_t>();

    FontSheet sheet;
    if (!sheet.loadBitmap("fuzz.bmp", bytes.data(), bytes.size(), kConvertStoreLimit)) return 0;
    const int32_t width = sheet.rowStride * 8;
    int32_t values[12];
    for (int i = 0; i < 12; ++i) values[i] = resolve(choices[i], width);
    ConversionOptions options{values[0], values[1], values[2], values[3], values[4],  values[5],
                              values[6], values[7], values[8], values[9], values[10], values[11]};

    // A legal grid can still ask for gigabytes of text (a pitch of 1 with
    // thousands of glyph columns). Such inputs say nothing new and would only
    // hit the time limit, so they are left out here, before converting.
    {
        FontSheet probe = sheet;
        GridPlan grid;
        if (settleGrid(probe, options, grid) && workOf(probe, grid) > (1 << 15)) return 0;
    }

    std::remove(gDestination.c_str());
    std::remove(gCompressed.c_str());
    const bool ok = sheet.convert(gDestination, options);

    FUZZ_CHECK(ok == exists(gDestination));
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
