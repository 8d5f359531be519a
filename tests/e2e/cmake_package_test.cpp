// Fonts built by a firmware project's own CMake build, against the installed
// package and in-tree: runeplate_add_font() converts the sheet, regenerates
// it exactly when the sheet, the options or the converter change, keeps the
// ASCII art out of the build log and leaves no header behind when it fails.
#include <gtest/gtest.h>
#include <utime.h>

#include <ctime>

#include <fstream>

#include "bmp_writer.h"
#include "run_program.h"
#include "small_sheets.h"

namespace {

const std::string kConsumer = RUNEPLATE_SOURCE_DIR "/examples/consumer";
constexpr int kBuildSeconds = 280;

RunResult sh(const std::string& command, const std::string& cwd) {
    return runProgram("/bin/sh", {"-c", command}, cwd, kBuildSeconds);
}

size_t count(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

void copyFile(const std::string& from, const std::string& to) {
    std::ofstream(to, std::ios::binary) << readFile(from);
}

// Every glyph of the digits sheet replaced by a 6 x 7 box.
std::vector<uint8_t> boxSheet() {
    std::vector<std::string> art(9);
    for (int k = 0; k < 12; ++k)
        place(art, 1 + 8 * k, 1, "xxxxxx/x....x/x....x/x....x/x....x/x....x/xxxxxx");
    return bmp::fromArt(art, 96);
}

std::vector<uint8_t> eightBitSheet() {
    bmp::Header header;
    header.width = 32;
    header.height = 4;
    header.bitCount = 8;
    return bmp::file(header, std::vector<uint8_t>(128, 0));
}

class CMakePackage : public ::testing::Test {
protected:
    static TempDir* prefix;

    static void SetUpTestSuite() {
        prefix = new TempDir;
        RunResult r = sh("cmake --install '" RUNEPLATE_BUILD_DIR "' --prefix '" + prefix->path() + "'",
                         prefix->path());
        ASSERT_EQ(r.status, 0) << r.out << r.err;
    }
    static void TearDownTestSuite() {
        delete prefix;
        prefix = nullptr;
    }

    TempDir project;
    std::string build() const { return project.file("build"); }
    std::string header() const { return project.file("build/runeplate/banner/digits.h"); }

    // The example consumer, copied so that its sheet can be changed.
    void copyConsumer() {
        for (const char* name : {"CMakeLists.txt", "main.c", "digits.bmp"})
            copyFile(kConsumer + "/" + name, project.file(name));
    }
    RunResult configure(const std::string& extra = "") {
        return sh("cmake -S . -B build -DCMAKE_PREFIX_PATH='" + prefix->path() + "' " + extra,
                  project.path());
    }
    RunResult make() { return sh("cmake --build build 2>&1", project.path()); }
    RunResult banner(const std::string& text) {
        return runProgram(build() + "/banner", {text}, project.path());
    }
};

TempDir* CMakePackage::prefix = nullptr;

// "1-" as digits.txt draws them, '#' for ink, two blanks between glyphs.
const std::string kOneMinus = "  ##          \n"
                              " ###          \n"
                              "####          \n"
                              "  ##    ######\n"
                              "  ##          \n"
                              "  ##          \n"
                              "######        \n";

TEST_F(CMakePackage, ConsumerBuildsAndFollowsTheSheet) {
    copyConsumer();
    ASSERT_EQ(configure().status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    // One line for the font; the ASCII art went to the log.
    EXPECT_EQ(count(built.out, "Converting font sheet digits"), 1u) << built.out;
    EXPECT_EQ(built.out.find("..xx.."), std::string::npos) << built.out;
    EXPECT_NE(readFile(header() + ".log").find("..xx..\n"), std::string::npos);
    EXPECT_EQ(banner("1-").out, kOneMinus);
    // The glyph of 1 in the header, byte by byte from its drawing.
    EXPECT_NE(readFile(header()).find("0x30,  // ..xx..\n0x70,  // .xxx..\n0xf0,  // xxxx..\n"),
              std::string::npos);

    RunResult again = make();
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(count(again.out, "Converting font sheet"), 0u) << again.out;

    writeBytes(project.file("digits.bmp"), boxSheet());
    RunResult changed = make();
    EXPECT_EQ(count(changed.out, "Converting font sheet digits"), 1u) << changed.out;
    EXPECT_EQ(banner("7").out, "######\n#    #\n#    #\n#    #\n#    #\n#    #\n######\n");

    // New options: the step runs again, once.
    std::string lists = readFile(project.file("CMakeLists.txt"));
    lists.replace(lists.find("runeplate_add_font(banner digits.bmp)"),
                  std::string("runeplate_add_font(banner digits.bmp)").size(),
                  "runeplate_add_font(banner digits.bmp OPTIONS -lE 0)");
    std::ofstream(project.file("CMakeLists.txt")) << lists;
    RunResult reoptioned = make();
    EXPECT_EQ(count(reoptioned.out, "Converting font sheet digits"), 1u) << reoptioned.out;
    EXPECT_NE(readFile(header()).find("// 6x7 Big endian\n"), std::string::npos);
    EXPECT_EQ(count(make().out, "Converting font sheet"), 0u);

    // A newer converter: the step runs again.
    const std::string converter = prefix->file("bin/runeplate");
    const time_t now = time(nullptr);
    const utimbuf older = {now - 10, now - 10}, newer = {now - 5, now - 5};
    ASSERT_EQ(utime(header().c_str(), &older), 0);
    ASSERT_EQ(utime(converter.c_str(), &newer), 0);
    EXPECT_EQ(count(make().out, "Converting font sheet digits"), 1u);
}

TEST_F(CMakePackage, RefusedSheetFailsTheBuildAndLeavesNoHeader) {
    copyConsumer();
    ASSERT_EQ(configure().status, 0);
    ASSERT_EQ(make().status, 0);
    ASSERT_TRUE(fileExists(header()));
    writeBytes(project.file("digits.bmp"), eightBitSheet());
    RunResult failed = make();
    EXPECT_NE(failed.status, 0);
    EXPECT_NE(failed.out.find("Illegal file format. Must be 1bit/pixel file.\n"), std::string::npos)
        << failed.out;
    EXPECT_NE(failed.out.find(header() + ".log"), std::string::npos) << failed.out;
    EXPECT_FALSE(fileExists(header()));
    // Nothing stale counts as up to date: the next build fails again.
    EXPECT_NE(make().status, 0);
    EXPECT_FALSE(fileExists(header()));
}

TEST_F(CMakePackage, LargeSheetKeepsTheBuildLogShort) {
    // 4,096 glyphs of 16 x 16: about a megabyte of ASCII art.
    ASSERT_EQ(sh("'" RUNEPLATE_BUILD_DIR "/gensheet' 16 16 64 64 18 1 big.bmp", project.path()).status, 0);
    std::ofstream(project.file("CMakeLists.txt"))
        << "cmake_minimum_required(VERSION 3.20)\nproject(big C)\n"
           "find_package(Runeplate CONFIG REQUIRED)\n"
           "add_executable(big main.c)\nruneplate_add_font(big big.bmp OUTPUT fonts/big.h COMPRESSED)\n";
    std::ofstream(project.file("main.c"))
        << "#include \"fonts/big.h\"\n#include \"fonts/big_C.h\"\n"
           "int main(void) { return sizeof big_16x16 % 32 == 0 && big_16x16_glidx[0] == 0 ? 0 : 1; }\n";
    ASSERT_EQ(configure().status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_LT(built.out.size(), 2000u) << built.out;
    EXPECT_GT(readFile(project.file("build/runeplate/big/fonts/big.h.log")).size(), 1000000u);
    EXPECT_EQ(runProgram(project.file("build/big"), {}, project.path()).status, 0);
}

TEST_F(CMakePackage, InTreeWithAddSubdirectory) {
    copyConsumer();
    RunResult configured = configure("-DRUNEPLATE_SOURCE='" RUNEPLATE_SOURCE_DIR "'");
    ASSERT_EQ(configured.status, 0) << configured.out << configured.err;
    RunResult built = sh("cmake --build build -j2 2>&1", project.path());
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_EQ(banner("1-").out, kOneMinus);
    // The in-tree build has no tests or examples of Runeplate's own.
    EXPECT_FALSE(fileExists(build() + "/runeplate/tests"));
    writeBytes(project.file("digits.bmp"), boxSheet());
    EXPECT_EQ(count(make().out, "Converting font sheet digits"), 1u);
    EXPECT_EQ(banner("0").out, "######\n#    #\n#    #\n#    #\n#    #\n#    #\n######\n");
}

TEST(ConsumerExample, SheetIsItsDrawing) {
    TempDir dir;
    RunResult r = runProgram(RUNEPLATE_BUILD_DIR "/mksheet",
                             {kConsumer + "/digits.txt", dir.file("digits.bmp")}, dir.path());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(readFile(dir.file("digits.bmp")), readFile(kConsumer + "/digits.bmp"));
}

}  // namespace
