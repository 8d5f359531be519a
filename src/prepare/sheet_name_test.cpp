/*
 * Checks the identifier made from a path against a table of names, and the default sheet path from
 * inside and outside the input's folder, using real files because sameFile compares inodes.
 */
#include "prepare/sheet_name.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <fstream>

#include "temp_dir.h"

namespace {

TEST(IdentifierStem, MakesTheStemACIdentifier) {
    const struct {
        const char* path;
        const char* stem;
    } cases[] = {
        {"08x16 Terminal.png", "font_08x16_Terminal"},
        {"fonts/cp437_8x8.png", "cp437_8x8"},
        {"my.font.bmp", "my_font"},
        {"dir.d/it's-big.gif", "it_s_big"},
        {"fonts\\vga.png", "fonts_vga"},
        {"Ünï.png", "__n__"},  // Ü and ï take two bytes each in UTF-8
        {"_tiles.png", "_tiles"},
        {"9.png", "font_9"},
        {".png", "font_"},
        {"noextension", "noextension"},
    };
    for (const auto& c : cases) EXPECT_EQ(identifierStem(c.path), c.stem) << c.path;
}

TEST(DefaultSheetPath, NeverTheInputItself) {
    TempDir dir, elsewhere;
    const std::string input = dir.path() + "/font.bmp";
    std::ofstream(input) << "x";
    char cwd[PATH_MAX];
    ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
    // The default lies in the current directory, here not the input's.
    ASSERT_EQ(chdir(elsewhere.path().c_str()), 0);
    // No font.bmp exists in this folder, so the plain name cannot be the input.
    EXPECT_EQ(defaultSheetPath(input), "font.bmp");
    ASSERT_EQ(chdir(dir.path().c_str()), 0);
    EXPECT_EQ(defaultSheetPath("font.bmp"), "font_sheet.bmp");
    // The strings "font.bmp" and "./font.bmp" differ, but both reach one inode.
    EXPECT_EQ(defaultSheetPath("./font.bmp"), "font_sheet.bmp");
    EXPECT_EQ(defaultSheetPath("font.png"), "font.bmp");
    EXPECT_TRUE(sameFile("font.bmp", input));
    EXPECT_FALSE(sameFile("font.bmp", "missing.bmp"));
    // The working directory belongs to the whole process, so it is put back for tests that run
    // later.
    ASSERT_EQ(chdir(cwd), 0);
}

}  // namespace
