// Microbenchmarks of the stages that touch every pixel or every glyph line.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "glyphs/row_slicing.h"
#include "sheet/font_sheet.h"
#include "textout/text_sink.h"

namespace {

// A 4608 x 4608 sheet with a pseudo-random sprinkle of ink.
FontSheet bigSheet() {
    FontSheet sheet;
    // One bit a pixel makes a row 576 bytes, so the store is 576 x 4608 = 2,654,208 bytes.
    sheet.rowStride = 4608 / 8;
    sheet.height = 4608;
    sheet.pixels.resize(size_t(sheet.rowStride) * sheet.height);
    uint32_t x = 12345;
    for (uint8_t& b : sheet.pixels) {
        // Unsigned overflow wraps modulo 2^32, and the fixed start value makes the sheet the same
        // on every call.
        x = x * 1103515245 + 12345;
        // The top byte is below 40 in about 40 of 256 draws, so roughly five bytes in six stay
        // blank.
        b = (x >> 24) < 40 ? static_cast<uint8_t>(x >> 16) : 0;
    }
    return sheet;
}

void BM_Polarity(benchmark::State& state) {
    FontSheet sheet = bigSheet();
    for (auto _ : state) benchmark::DoNotOptimize(sheet.mostBitsSet());
}
BENCHMARK(BM_Polarity);

void BM_Profiles(benchmark::State& state) {
    const FontSheet sheet = bigSheet();
    for (auto _ : state) {
        // The copy is made inside the timed loop, so the figure includes copying the pixels as
        // well as building both profiles.
        FontSheet copy;
        copy.rowStride = sheet.rowStride;
        copy.height = sheet.height;
        copy.pixels = sheet.pixels;
        benchmark::DoNotOptimize(copy.buildRowProfile());
        benchmark::DoNotOptimize(copy.buildColumnProfile());
    }
}
BENCHMARK(BM_Profiles);

void BM_SliceRow(benchmark::State& state) {
    const FontSheet sheet = bigSheet();
    // 4608 pixels at a pitch of 18 give 256 columns, one buffer each.
    std::vector<std::vector<uint8_t>> buffers(256);
    std::vector<uint8_t> row(sheet.pixels.begin(), sheet.pixels.begin() + sheet.rowStride);
    for (auto _ : state) {
        // clear() keeps each buffer's capacity, so later passes can append without allocating
        // again.
        for (auto& b : buffers) b.clear();
        std::vector<uint8_t> shifted = shiftRowLeft(row, 1);
        sheet.appendRowSlices(buffers, shifted, 16, 18);
        benchmark::DoNotOptimize(buffers.data());
    }
}
BENCHMARK(BM_SliceRow);

void BM_WriteGlyph(benchmark::State& state) {
    std::FILE* devnull = std::fopen("/dev/null", "w");
    std::vector<uint8_t> glyph(32);
    for (size_t i = 0; i < glyph.size(); ++i) glyph[i] = static_cast<uint8_t>(i * 37);
    FontSheet sheet;
    {
        // The inner block ends both sinks before fclose, so neither outlives the stream it was
        // given.
        TextSink file(devnull), console(devnull);
        for (auto _ : state) sheet.writeGlyph(file, console, glyph, 16, true, true);
    }
    std::fclose(devnull);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WriteGlyph);

void BM_RecordLine(benchmark::State& state) {
    const size_t length = static_cast<size_t>(state.range(0));
    std::vector<uint8_t> lines(4096 * length);
    uint32_t x = 7;
    for (uint8_t& b : lines) b = static_cast<uint8_t>((x = x * 1103515245 + 12345) >> 24);
    for (auto _ : state) {
        // A fresh sheet for each pass, so none starts with lines already recorded by the one
        // before.
        FontSheet sheet;
        for (size_t i = 0; i < 4096; ++i) sheet.recordLine(lines.data() + i * length, length);
        benchmark::DoNotOptimize(sheet.lineIndices.data());
    }
    state.SetItemsProcessed(state.iterations() * 4096);
}
BENCHMARK(BM_RecordLine)->Arg(2)->Arg(4);

}  // namespace

BENCHMARK_MAIN();
