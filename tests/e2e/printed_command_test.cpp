// The command runeplate-inspect prints, pasted into a shell as a user does:
// its first word finds the converter, its sheet is the prepared one, and it
// converts every glyph of the drawing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "bmp_writer.h"
#include "inspector.h"
#include "run_program.h"
#include "shell_words.h"
#include "small_sheets.h"

namespace {

namespace fs = std::filesystem;

void writeScript(const std::string& path, mode_t mode) {
    writeBytes(path, {'#', '!', '/', 'b', 'i', 'n', '/', 's', 'h', '\n'});
    chmod(path.c_str(), mode);
}

// "runeplate" when a shell finds a runeplate program on the PATH (an empty
// entry is the current folder); otherwise the one beside the inspector, by
// its path. A file that cannot run, or a folder, is no program.
TEST(PrintedCommand, FirstWordIsRuneplateOnlyWhenTheShellFindsIt) {
    TempDir dir;
    writeBytes(dir.file("font.bmp"), bmp::fromArt(threeByThreeSheet(), 32));
    for (const char* folder : {"program", "plain file", "folder", "here"})
        fs::create_directory(dir.file(folder));
    writeScript(dir.file("program/runeplate"), 0755);
    writeScript(dir.file("plain file/runeplate"), 0644);
    fs::create_directory(dir.file("folder/runeplate"));
    writeScript(dir.file("here/runeplate"), 0755);
    struct Case {
        std::string path;  // folders before the system's
        std::string cwd;
        std::string program;
    };
    const std::vector<Case> cases = {
        {dir.file("program") + ":", dir.path(), "runeplate"},
        {dir.file("plain file") + ":", dir.path(), builtRuneplate()},
        {dir.file("folder") + ":", dir.path(), builtRuneplate()},
        {":", dir.file("here"), "runeplate"},
        {"", dir.file("here"), builtRuneplate()},
    };
    for (const Case& c : cases) {
        const RunResult r = inspectWithPath(c.path, {dir.file("font.bmp")}, c.cwd);
        ASSERT_EQ(r.status, 0) << r.out;
        const std::vector<std::string> words = shellWords(lastLine(r.out));
        ASSERT_FALSE(words.empty());
        EXPECT_EQ(words[0], c.program) << "PATH " << c.path << " in " << c.cwd;
    }
}

// The first glyph row leaves its top two lines blank, and the sheet ends
// with the last glyph line: the windows start two rows above the first ink
// (-oY -2), and the converter, which counts from the first ink row, reads
// the last glyph row down to row 10. The prepared sheet is the drawing with
// exactly those two blank rows added, at the path given, and the pasted
// command reads it, from an inspector in a folder whose name needs quoting.
TEST(PrintedCommand, PastedCommandConvertsThePreparedSheet) {
    TempDir dir;
    const std::string tools = dir.file("it's tools");
    fs::create_directory(tools);
    fs::copy_file(RUNEPLATE_INSPECT_BINARY, tools + "/runeplate-inspect");
    fs::copy_file(RUNEPLATE_BINARY, tools + "/runeplate");

    std::vector<std::string> art(9);
    const char* glyphs[] = {"..../..../xxxx/x..x", "..../..../.xx./.xx.", "..../..../x..x/.xx.",
                            "xxxx/x.../x.../xxxx", "x..x/x..x/x..x/.xx.", "xxxx/...x/..x./.x.."};
    for (size_t k = 0; k < 6; ++k) place(art, (k % 3) * 5, (k / 3) * 5, glyphs[k]);
    writeBytes(dir.file("top.bmp"), bmp::fromArt(art, 32));
    const RunResult r = runProgram("/usr/bin/env",
                                   {"PATH=/usr/bin:/bin", tools + "/runeplate-inspect", "top.bmp",
                                    "--sheet", "top's sheet.bmp"},
                                   dir.path());
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string command = lastLine(r.out);
    const std::vector<std::string> words = shellWords(command);
    ASSERT_GE(words.size(), 3u) << command;
    EXPECT_EQ(words[0], tools + "/runeplate");
    EXPECT_EQ(words[1], "top's sheet.bmp");
    EXPECT_EQ(words[2], "top.h");

    // Rows of the prepared file, bottom row first from its pixel offset.
    const std::string prepared = readFile(dir.file("top's sheet.bmp"));
    ASSERT_GT(prepared.size(), 62u);
    const auto le32 = [&](size_t at) {
        return uint32_t(uint8_t(prepared[at])) | uint32_t(uint8_t(prepared[at + 1])) << 8 |
               uint32_t(uint8_t(prepared[at + 2])) << 16 | uint32_t(uint8_t(prepared[at + 3])) << 24;
    };
    EXPECT_EQ(le32(18), 32u);
    EXPECT_EQ(le32(22), 11u);
    std::vector<std::string> withRoom = art;
    withRoom.resize(11);
    const std::vector<uint8_t> rows = bmp::packRows(withRoom, 32);
    EXPECT_EQ(prepared.substr(le32(10)), std::string(rows.begin(), rows.end()));

    const RunResult converted = runProgram("/bin/sh", {"-c", command}, dir.path());
    ASSERT_EQ(converted.status, 0) << converted.out << converted.err;
    EXPECT_EQ(converted.out.find("possibly incomplete conversion"), std::string::npos);
    EXPECT_EQ(glyphBytes(readFile(dir.file("top.h"))),
              "00 00 f0 90 00 00 60 60 00 00 90 60 f0 80 80 f0 90 90 90 60 f0 10 20 40");
}

}  // namespace
