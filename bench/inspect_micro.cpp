// The whole inspection of the big benchmark sheet beside its whole
// conversion, in one process: 65,536 glyphs of 16 x 16 at a pitch of 18 on a
// sheet of 4608 x 4608 pixels, as tools/gensheet draws it for bench/run.sh.
// The inspection (grid search, window plan, report and picture) should take
// at most a few times the conversion. Both programs' standard output and
// error go to /dev/null; their files to a temporary directory.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "driver/run.h"
#include "generated_sheet.h"
#include "inspect/run_inspect.h"

namespace {

std::string workDir;

std::string sheetPath() { return workDir + "/full.bmp"; }

// Runs a program's whole run with its standard output and error thrown away.
template <typename F>
int quietly(F run) {
    std::fflush(stdout);
    std::fflush(stderr);
    const int savedOut = dup(1), savedErr = dup(2);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    const int status = run();
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(null);
    close(savedOut);
    close(savedErr);
    return status;
}

int runArgs(int (*program)(int, const char* const*), const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    return quietly([&] { return program(static_cast<int>(argv.size()), argv.data()); });
}

void BM_InspectBigSheet(benchmark::State& state) {
    const std::vector<std::string> args = {"runeplate-inspect", sheetPath(), "--picture", workDir + "/grid.png"};
    for (auto _ : state)
        if (runArgs(runInspect, args) != 0) state.SkipWithError("the inspection failed");
}
BENCHMARK(BM_InspectBigSheet)->Unit(benchmark::kMillisecond);

// The command the inspection prints for the sheet.
void BM_ConvertBigSheet(benchmark::State& state) {
    const std::vector<std::string> args = {"runeplate", sheetPath(), workDir + "/full.h", "-cW", "16", "-cH", "16",
                                           "-rX", "18", "-rY", "18", "-nR", "257", "-nC", "256"};
    for (auto _ : state)
        if (runArgs(runRuneplate, args) != 0) state.SkipWithError("the conversion failed");
}
BENCHMARK(BM_ConvertBigSheet)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    char dirTemplate[] = "/tmp/runeplate-bench-XXXXXX";
    if (!mkdtemp(dirTemplate)) return 1;
    workDir = dirTemplate;
    GeneratedSheet sheet;
    sheet.width = sheet.height = 16;
    sheet.columns = sheet.rows = 256;
    sheet.pitch = 18;
    sheet.seed = 1;
    const std::vector<std::string> art = generatedSheetArt(sheet);
    if (!bmp::writeFile(sheetPath(), bmp::fromArt(art, static_cast<int32_t>(art[0].size())))) return 1;
    keepFreedBuffers();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(workDir);
    return 0;
}
