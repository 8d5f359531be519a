// The drawing may be the user's only copy of the font: no output path that
// names it, however it is spelled, may be written.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <set>

#include "bmp_writer.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kBanner = "Runeplate version 1.1\n";
const std::string kTraces = "RasterY: 4, rows: 3, charheight: 3, rowspacing 1\n"
                            "RasterX: 8, columns: 4, charwidth: 3, colspacing 5\n";

// Collects the path of every file, folder and link under dir, at all depths. Being sets, two
// snapshots compare equal whatever order the folder was walked in; file contents play no part.
std::set<std::string> entries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir))
        names.insert(entry.path().string());
    return names;
}

// Each case gets a fresh folder with the sheet, a hard and a symbolic link to it, and a hard link
// under the name of a compressed output. A refusal must exit with 1, keep the sheet's bytes and
// leave the list of entries as it was.
TEST(SourceGuard, EveryNameOfTheSheetIsRefused) {
    struct Case {
        const char* name;
        std::string source;
        std::vector<std::string> args;  // destination and options
        std::string refusedPath;
    };
    // With -c 1 a second output is named by putting _C before the extension: f.bmp also gives
    // f_C.bmp, and hard.x gives hard_C.x. In those two cases the first output is a new file and
    // only the second one hits the sheet.
    const std::vector<Case> cases = {
        {"same path", "sheet.bmp", {"sheet.bmp"}, "sheet.bmp"},
        {"dot slash", "sheet.bmp", {"./sheet.bmp"}, "./sheet.bmp"},
        {"through a folder", "sheet.bmp", {"sub/../sheet.bmp"}, "sub/../sheet.bmp"},
        {"hard link", "sheet.bmp", {"hard.h"}, "hard.h"},
        {"symbolic link", "sheet.bmp", {"soft.h"}, "soft.h"},
        {"same path, compressed too", "sheet.bmp", {"sheet.bmp", "-c", "1"}, "sheet.bmp"},
        {"compressed path is the sheet", "f_C.bmp", {"f.bmp", "-c", "1"}, "f_C.bmp"},
        {"symbolic link, compressed too", "sheet.bmp", {"soft.h", "-c", "1"}, "soft.h"},
        {"compressed path is a hard link", "sheet.bmp", {"hard.x", "-c", "1"}, "hard_C.x"},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const std::vector<uint8_t> sheet = bmp::fromArt(threeByThreeSheet(), 32);
        writeBytes(dir.file(c.source), sheet);
        std::filesystem::create_directory(dir.file("sub"));
        ASSERT_EQ(link(dir.file(c.source).c_str(), dir.file("hard.h").c_str()), 0);
        // The link's target is relative, so it resolves against the link's own folder, where the
        // sheet lies.
        ASSERT_EQ(symlink(c.source.c_str(), dir.file("soft.h").c_str()), 0);
        ASSERT_EQ(link(dir.file(c.source).c_str(), dir.file("hard_C.x").c_str()), 0);
        const std::set<std::string> before = entries(dir.path());

        std::vector<std::string> args = {c.source};
        args.insert(args.end(), c.args.begin(), c.args.end());
        RunResult r = runRuneplate(args, dir.path());
        EXPECT_EQ(r.status, 1) << c.name;
        // The whole output is compared, so a "Creating" line before the refusal fails the case.
        EXPECT_EQ(r.out, kBanner + "Refusing to overwrite the source sheet " + c.refusedPath + ".\n")
            << c.name;
        EXPECT_EQ(r.err, kTraces) << c.name;  // refused after the grid was settled
        EXPECT_EQ(readFile(dir.file(c.source)), std::string(sheet.begin(), sheet.end())) << c.name;
        // Catches a first output left behind, such as hard.x when hard_C.x is refused.
        EXPECT_EQ(entries(dir.path()), before) << c.name;
    }
}

TEST(SourceGuard, SameNameInAnotherFolderIsWritten) {
    TempDir dir;
    const std::vector<uint8_t> sheet = bmp::fromArt(threeByThreeSheet(), 32);
    writeBytes(dir.file("sheet.bmp"), sheet);
    std::filesystem::create_directory(dir.file("out"));
    // Same name and same bytes, but another file: it is not the drawing.
    writeBytes(dir.file("out/sheet.bmp"), sheet);
    RunResult r = runRuneplate({"sheet.bmp", "out/sheet.bmp", "-c", "1"}, dir.path());
    EXPECT_EQ(r.status, 0);
    // 24 is the length of "Creating out/sheet.bmp" and its two newlines: 9 + 13 + 2.
    EXPECT_EQ(r.out.substr(0, kBanner.size() + 24), kBanner + "Creating out/sheet.bmp\n\n");
    EXPECT_EQ(readFile(dir.file("out/sheet.bmp")).substr(0, 43),
              "// font created by Runeplate from sheet.bmp");
    EXPECT_TRUE(fileExists(dir.file("out/sheet_C.bmp")));
    EXPECT_EQ(readFile(dir.file("sheet.bmp")), std::string(sheet.begin(), sheet.end()));
}

}  // namespace
