// Fonts built by a firmware project's own CMake build, against the installed
// package and in-tree: runeplate_add_font() converts the sheet (found and
// checked by runeplate-inspect when it is not a plain one-bit BMP),
// regenerates it exactly when the image, the options or either program
// change, keeps the ASCII art out of the build log, writes a header that any
// number of C and C++ files include, and leaves nothing behind when it fails.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include "bmp_writer.h"
#include "installed_package.h"
#include "run_program.h"
#include "small_sheets.h"
#ifdef RUNEPLATE_INSPECT_BINARY
#include "png_writer.h"
#endif

namespace {

const std::string kConsumer = RUNEPLATE_SOURCE_DIR "/examples/consumer";
RunResult sh(const std::string& command, const std::string& cwd) { return shell(command, cwd); }

size_t count(const std::string& text, const std::string& word) {
    size_t n = 0;
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++n;
    return n;
}

bool contains(const std::string& text, const std::string& word) {
    return text.find(word) != std::string::npos;
}

void copyFile(const std::string& from, const std::string& to) {
    std::ofstream(to, std::ios::binary) << readFile(from);
}

void writeText(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Every glyph of the digits sheet replaced by a box, 6 x 7 at a pitch of 8
// as the digits are drawn unless told otherwise.
std::vector<uint8_t> boxSheet(int width = 6, int height = 7, int pitch = 8) {
    std::string box = std::string(width, 'x');
    for (int line = 1; line < height - 1; ++line) box += "/x" + std::string(width - 2, '.') + "x";
    box += "/" + std::string(width, 'x');
    std::vector<std::string> art(height + 2);
    for (int k = 0; k < 12; ++k) place(art, 1 + pitch * k, 1, box);
    return bmp::fromArt(art, (12 * pitch + 31) / 32 * 32);
}

std::vector<uint8_t> eightBitSheet() {
    bmp::Header header;
    header.width = 32;
    header.height = 4;
    header.bitCount = 8;
    return bmp::file(header, std::vector<uint8_t>(128, 0));
}

// The files below `dir`, relative to it, with their modification times in
// nanoseconds.
std::map<std::string, long long> filesBelow(const std::string& dir) {
    std::map<std::string, long long> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
        struct stat info;
        if (entry.is_regular_file() && stat(entry.path().c_str(), &info) == 0)
            files[std::filesystem::relative(entry.path(), dir).string()] =
                info.st_mtim.tv_sec * 1000000000LL + info.st_mtim.tv_nsec;
    }
    return files;
}

std::vector<std::string> namesBelow(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& file : filesBelow(dir)) names.push_back(file.first);
    return names;
}

void setTime(const std::string& path, time_t when) {
    const utimbuf times = {when, when};
    EXPECT_EQ(utime(path.c_str(), &times), 0) << path;
}

void setTimesBelow(const std::string& dir, time_t when) {
    for (const auto& file : filesBelow(dir)) setTime(dir + "/" + file.first, when);
}

class CMakePackage : public ::testing::Test {
protected:
    TempDir project;
    std::string build() const { return project.file("build"); }
    std::string fontDir(const std::string& target) const { return build() + "/runeplate/" + target; }
    std::string header() const { return fontDir("banner") + "/digits.h"; }
    std::string source() const { return fontDir("banner") + "/digits.c"; }

    // The example consumer, copied so that its sheet can be changed.
    void copyConsumer() {
        for (const char* name : {"CMakeLists.txt", "main.c", "digits.bmp"})
            copyFile(kConsumer + "/" + name, project.file(name));
    }
    RunResult configure(const std::string& extra = "") {
        return sh("cmake -S . -B build -DCMAKE_PREFIX_PATH='" + installedPrefix() + "' " + extra,
                  project.path());
    }
    RunResult make() { return sh("cmake --build build 2>&1", project.path()); }
    RunResult banner(const std::string& text) {
        return runProgram(build() + "/banner", {text}, project.path());
    }
    void replaceInLists(const std::string& from, const std::string& to) {
        std::string lists = readFile(project.file("CMakeLists.txt"));
        ASSERT_NE(lists.find(from), std::string::npos) << lists;
        lists.replace(lists.find(from), from.size(), to);
        std::ofstream(project.file("CMakeLists.txt")) << lists;
    }
};

// The installed converter replaced by one that runs it and then fails with a
// message after a page of output, as a full disk would make it; put back when
// the test ends.
class FailingConverter {
public:
    explicit FailingConverter(const std::string& path) : path_(path) {
        std::filesystem::rename(path_, path_ + ".real");
        std::ofstream(path_) << "#!/bin/sh\n\"$0.real\" \"$@\"\n"
                                "head -c 3000 /dev/zero | tr '\\0' .\necho\n"
                                "echo 'Unable to write the output file (disk full).'\nexit 1\n";
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
    }
    ~FailingConverter() { std::filesystem::rename(path_ + ".real", path_); }

private:
    std::string path_;
};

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
    EXPECT_NE(readFile(fontDir("banner") + "/digits.log").find("..xx..\n"), std::string::npos);
    EXPECT_EQ(banner("1-").out, kOneMinus);
    // The glyph of 1, byte by byte from its drawing, and the sizes of 12
    // glyphs of 6 x 7 in the header.
    EXPECT_TRUE(contains(readFile(source()), "0x30,  // ..xx..\n0x70,  // .xxx..\n0xf0,  // xxxx..\n"));
    const std::string declared = readFile(header());
    EXPECT_TRUE(contains(declared, "extern const uint8_t digits_6x7[84];\n")) << declared;
    EXPECT_TRUE(contains(declared, "#define DIGITS_GLYPH_COUNT 12\n")) << declared;
    // A plain one-bit BMP converts as runeplate converts it, run in the
    // project's folder: the same bytes, the same names.
    {
        TempDir by;
        copyFile(project.file("digits.bmp"), by.file("digits.bmp"));
        ASSERT_EQ(runProgram(installedPrefix() + "/bin/runeplate", {"digits.bmp", "digits.c"}, by.path()).status, 0);
        EXPECT_EQ(readFile(source()), readFile(by.file("digits.c")));
    }

    RunResult again = make();
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(count(again.out, "Converting font sheet"), 0u) << again.out;
    // Configuring again changes nothing that the step depends on.
    ASSERT_EQ(configure().status, 0);
    RunResult reconfigured = make();
    EXPECT_EQ(count(reconfigured.out, "Converting font sheet"), 0u) << reconfigured.out;

    writeBytes(project.file("digits.bmp"), boxSheet());
    RunResult changed = make();
    EXPECT_EQ(count(changed.out, "Converting font sheet digits"), 1u) << changed.out;
    EXPECT_EQ(banner("7").out, "######\n#    #\n#    #\n#    #\n#    #\n#    #\n######\n");

    // New options: the step runs again, once.
    replaceInLists("runeplate_add_font(banner digits.bmp)",
                   "runeplate_add_font(banner digits.bmp OPTIONS -lE 0)");
    RunResult reoptioned = make();
    EXPECT_EQ(count(reoptioned.out, "Converting font sheet digits"), 1u) << reoptioned.out;
    EXPECT_NE(readFile(source()).find("// 6x7 Big endian\n"), std::string::npos);
    EXPECT_EQ(count(make().out, "Converting font sheet"), 0u);
    // Glyphs one line taller than the sheet has room for: the converter's
    // warning is the build's.
    replaceInLists("OPTIONS -lE 0", "OPTIONS -lE 0 -cH 9");
    RunResult cut = make();
    EXPECT_EQ(cut.status, 0) << cut.out;
    EXPECT_TRUE(contains(cut.out, "CMake Warning")) << cut.out;
    EXPECT_TRUE(contains(cut.out, "possibly incomplete conversion of digits.bmp")) << cut.out;

    // A newer converter, and nothing else newer than the outputs: the step
    // runs again.
    const time_t now = time(nullptr);
    setTimesBelow(fontDir("banner"), now - 10);
    for (const std::string& input : {project.file("digits.bmp"), fontDir("banner") + "/digits.options"})
        setTime(input, now - 20);
    setTime(installedPrefix() + "/bin/runeplate", now - 5);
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
    EXPECT_TRUE(contains(failed.out, "With FIND_GRID, runeplate_add_font() has runeplate-inspect"))
        << failed.out;
    // The hint is one whole sentence, naming the sheet.
    EXPECT_TRUE(contains(failed.out,
                         "find the grid of digits.bmp and prepare a sheet that runeplate can cut."))
        << failed.out;
    EXPECT_NE(failed.out.find(fontDir("banner") + "/digits.log"), std::string::npos) << failed.out;
    EXPECT_FALSE(fileExists(header()));
    EXPECT_FALSE(fileExists(source()));
    // Nothing stale counts as up to date: the next build fails again.
    EXPECT_NE(make().status, 0);
    EXPECT_FALSE(fileExists(header()));
}

#ifdef RUNEPLATE_INSPECT_BINARY
// A one-bit BMP with all six grid values is checked like a found grid: it
// builds while the values fit, and after the sheet is redrawn with larger
// glyphs the stale grid would cut them, so the build fails and leaves no
// font, where the converter alone would write cut glyphs without a word.
TEST_F(CMakePackage, OneBitBmpWithTheWholeGridIsChecked) {
    copyConsumer();
    replaceInLists("runeplate_add_font(banner digits.bmp)",
                   "runeplate_add_font(banner digits.bmp OPTIONS -cW 6 -cH 7 -rX 8 -rY 8 -nR 1 -nC 12)");
    ASSERT_EQ(configure().status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_EQ(banner("1-").out, kOneMinus);
    EXPECT_TRUE(fileExists(fontDir("banner") + "/digits.report"));

    writeBytes(project.file("digits.bmp"), boxSheet(7, 7, 9));
    RunResult failed = make();
    EXPECT_NE(failed.status, 0) << failed.out;
    EXPECT_TRUE(contains(failed.out, "cuts glyphs (above)")) << failed.out;
    EXPECT_FALSE(fileExists(header()));
    EXPECT_FALSE(fileExists(source()));
}
#endif

TEST_F(CMakePackage, ConverterFailingAfterWritingItsFilesFailsTheBuild) {
    copyConsumer();
    ASSERT_EQ(configure().status, 0);
    FailingConverter failing(installedPrefix() + "/bin/runeplate");
    RunResult failed = make();
    EXPECT_NE(failed.status, 0);
    // The converter's last words, after more output than the build shows.
    EXPECT_TRUE(contains(failed.out, "Unable to write the output file (disk full).")) << failed.out;
    EXPECT_FALSE(fileExists(header()));
    EXPECT_FALSE(fileExists(source()));
}

TEST_F(CMakePackage, LargeSheetKeepsTheBuildLogShort) {
    // 4,096 glyphs of 16 x 16: about a megabyte of ASCII art.
    ASSERT_EQ(sh("'" RUNEPLATE_BUILD_DIR "/gensheet' 16 16 64 64 18 1 big.bmp", project.path()).status, 0);
    // Dots in a folder name and in the header's: the compressed file's "_C"
    // goes before the last one. A project of C++ alone gets the C arrays too.
    std::ofstream(project.file("CMakeLists.txt"))
        << "cmake_minimum_required(VERSION 3.20)\nproject(big CXX)\n"
           "find_package(Runeplate CONFIG REQUIRED)\n"
           "add_executable(big main.cpp)\n"
           "runeplate_add_font(big big.bmp OUTPUT fonts.v1/big.font.h COMPRESSED)\n";
    // Glyphs of 16 lines of 2 bytes, one index per glyph line.
    std::ofstream(project.file("main.cpp"))
        << "#include \"fonts.v1/big.font.h\"\n"
           "int main(void) {\n"
           "  return sizeof big_16x16 == BIG_GLYPH_COUNT * 32 && BIG_GLYPH_COUNT > 4000 &&\n"
           "         BIG_GLYPH_BYTES == 32 && BIG_LINE_BYTES == 2 &&\n"
           "         sizeof big_16x16_glidx / sizeof big_16x16_glidx[0] == sizeof big_16x16 / 2 &&\n"
           "         big_16x16_glidx[0] == 0 ? 0 : 1;\n}\n";
    ASSERT_EQ(configure().status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_LT(built.out.size(), 2000u) << built.out;
    EXPECT_GT(readFile(fontDir("big") + "/fonts.v1/big.font.log").size(), 1000000u);
    EXPECT_TRUE(fileExists(fontDir("big") + "/fonts.v1/big.font_C.c"));
    EXPECT_EQ(runProgram(project.file("build/big"), {}, project.path()).status, 0);
}

#ifdef RUNEPLATE_INSPECT_BINARY
// Letters A to L, 5 x 7, as a font sheet drawing shows them.
const std::vector<std::string> kLetters = {
    ".xxx./x...x/x...x/xxxxx/x...x/x...x/x...x", "xxxx./x...x/x...x/xxxx./x...x/x...x/xxxx.",
    ".xxx./x...x/x..../x..../x..../x...x/.xxx.", "xxxx./x...x/x...x/x...x/x...x/x...x/xxxx.",
    "xxxxx/x..../x..../xxxx./x..../x..../xxxxx", "xxxxx/x..../x..../xxxx./x..../x..../x....",
    ".xxx./x...x/x..../x.xxx/x...x/x...x/.xxxx", "x...x/x...x/x...x/xxxxx/x...x/x...x/x...x",
    ".xxx./..x../..x../..x../..x../..x../.xxx.", "..xxx/...x./...x./...x./...x./x..x./.xx..",
    "x...x/x..x./x.x../xx.../x.x../x..x./x...x", "x..../x..../x..../x..../x..../x..../xxxxx",
};

// The twelve letters in 3 rows of 4, the first at (left, top); underlined
// letters are 5 x 8; a title is a bar of 20 pixels on the top row.
struct Drawing {
    int left, top, pitchX, pitchY;
    bool underline, title;
    int width, height;
};
const Drawing kSpaced = {3, 2, 8, 10, false, false, 35, 31};
const Drawing kRedrawn = {3, 2, 7, 11, true, false, 35, 35};
const Drawing kTitled = {3, 4, 8, 10, false, true, 35, 33};

std::string letter(size_t k, bool underline) {
    return kLetters[k] + (underline ? "/xxxxx" : "");
}

// White glyphs on magenta, the usual look of a published tileset.
void writeDrawing(const std::string& path, const Drawing& d) {
    std::vector<std::string> art(d.height);
    for (size_t k = 0; k < kLetters.size(); ++k)
        place(art, d.left + (k % 4) * d.pitchX, d.top + (k / 4) * d.pitchY, letter(k, d.underline));
    if (d.title) place(art, d.left, 0, std::string(20, 'x'));
    const uint8_t white[4] = {255, 255, 255, 255}, magenta[4] = {255, 0, 255, 255};
    const std::vector<uint8_t> png =
        pngw::encode(pngw::fromArt(art, d.width, white, magenta), pngw::Format{2, 8, false, false});
    ASSERT_FALSE(png.empty());
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    writeBytes(path, png);
}

// What the letters program prints for `text`: the letters as drawn, then the
// font's sizes.
std::string lettersOut(const std::string& text, bool underline) {
    std::string out;
    for (int line = 0; line < (underline ? 8 : 7); ++line) {
        for (char c : text) {
            const std::string glyph = letter(static_cast<size_t>(c - 'A'), underline);
            std::string row = glyph.substr(static_cast<size_t>(line) * 6, 5);
            for (char& p : row) p = p == 'x' ? '#' : '.';
            out += row;
        }
        out += "\n";
    }
    return out + "12 glyphs of 5 x " + (underline ? "8" : "7") + "\n";
}

// A program of a C file and two C++ files that include the font's header,
// with the font from fonts/font.png. The C++ files check what the header
// promises C++: read twice, it declares nothing twice (the include guard),
// and its arrays keep their C names even when it is included inside a
// namespace (extern "C"); without either the program does not build.
void writeLettersProject(const std::string& dir, const std::string& fontArguments,
                         const std::string& runeplate = "find_package(Runeplate CONFIG REQUIRED)") {
    writeText(dir + "/CMakeLists.txt",
              "cmake_minimum_required(VERSION 3.20)\nproject(letters C CXX)\n" + runeplate +
                  "\nadd_executable(letters main.c glyphs.cpp linkage.cpp)\n"
                  "runeplate_add_font(letters fonts/font.png FIRST_CODE 65 " + fontArguments + ")\n");
    writeText(dir + "/main.c",
              "#include <stdio.h>\n#include \"font.h\"\n"
              "int glyph_count(void);\n"
              "const void *font_address(void);\n"
              "int main(int argc, char **argv) {\n"
              "    if (font_address() != (const void *)font_glyphs) return 2;\n"
              "    for (int line = 0; line < FONT_HEIGHT; ++line) {\n"
              "        for (const char *c = argv[1]; *c; ++c) {\n"
              "            const uint8_t *glyph = FONT_GLYPH(*c);\n"
              "            for (int x = 0; x < FONT_WIDTH; ++x)\n"
              "                putchar(glyph[line * FONT_LINE_BYTES] & (0x80 >> x) ? '#' : '.');\n"
              "        }\n"
              "        putchar('\\n');\n"
              "    }\n"
              "    printf(\"%d glyphs of %d x %d\\n\", glyph_count(), FONT_WIDTH, FONT_HEIGHT);\n"
              "    return 0;\n}\n");
    // Twelve glyphs of 5 pixels, one byte a line, as drawn.
    writeText(dir + "/glyphs.cpp",
              "#include \"font.h\"\n#undef FONT_WIDTH\n#include \"font.h\"\n"
              "#ifdef FONT_WIDTH\n#error \"font.h was read twice\"\n#endif\n"
              "static_assert(FONT_GLYPH_COUNT == 12 && FONT_LINE_BYTES == 1 &&\n"
              "              FONT_GLYPH_BYTES == FONT_HEIGHT && sizeof font_glyphs == 12 * FONT_HEIGHT,\n"
              "              \"sizes\");\n"
              "extern \"C\" int glyph_count() {\n"
              "    const void *first = font_glyphs;\n"
              "    return (const void *)FONT_GLYPH('A') == first ? int(sizeof font_glyphs / FONT_GLYPH_BYTES)\n"
              "                                                : -1;\n"
              "}\n");
    writeText(dir + "/linkage.cpp",
              "#include <stdint.h>\nnamespace wrapped {\n#include \"font.h\"\n}\n"
              "extern \"C\" const void *font_address() { return wrapped::font_glyphs; }\n");
}

class CMakeFont : public CMakePackage {
protected:
    std::string image() const { return project.file("fonts/font.png"); }
    std::string fontFile(const std::string& name, const std::string& target = "letters") const {
        return fontDir(target) + "/" + name;
    }
    RunResult letters(const std::string& text) {
        return runProgram(build() + "/letters", {text}, project.path());
    }
    // The letters program with these font arguments, configured and built
    // from `drawing`.
    RunResult buildLetters(const std::string& fontArguments, const Drawing& drawing) {
        writeLettersProject(project.path(), fontArguments);
        writeDrawing(image(), drawing);
        EXPECT_EQ(configure().status, 0);
        return make();
    }
    // The lines of the inspector's warnings, as its report holds them.
    std::vector<std::string> reportWarnings() const {
        std::vector<std::string> lines;
        std::istringstream report(readFile(fontFile("font.report")));
        for (std::string line; std::getline(report, line);)
            if (line.rfind("- ", 0) == 0) lines.push_back(line);
        return lines;
    }
};

TEST_F(CMakeFont, PngWithNoOptionsBuildsAndFollowsItsDrawing) {
    RunResult built = buildLetters("", kSpaced);
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_EQ(count(built.out, "Converting font sheet fonts/font.png"), 1u) << built.out;
    EXPECT_FALSE(contains(built.out, "arning")) << built.out;
    EXPECT_EQ(letters("HIDE").out, lettersOut("HIDE", false));
    // A, byte by byte from its drawing; the comment names the image by its
    // path relative to the project, as the header does.
    const std::string font = readFile(fontFile("font.c"));
    EXPECT_EQ(font.rfind("// font created by Runeplate from fonts/font.png\n", 0), 0u) << font;
    EXPECT_TRUE(contains(font, "const uint8_t font_5x7[] = {\n0x70,  // .xxx.\n0x88,  // x...x\n"
                               "0x88,  // x...x\n0xf8,  // xxxxx\n0x88,  // x...x\n"
                               "0x88,  // x...x\n0x88,  // x...x\n"))
        << font;
    const std::string declared = readFile(fontFile("font.h"));
    EXPECT_TRUE(contains(declared, "extern const uint8_t font_5x7[84];\n")) << declared;
    EXPECT_TRUE(contains(declared, "#define FONT_FIRST_CODE 65\n")) << declared;
    // Nothing was written beside the image.
    EXPECT_EQ(namesBelow(project.file("fonts")), std::vector<std::string>{"font.png"});

    // A build with nothing changed, also after configuring again, rewrites
    // nothing.
    const auto files = filesBelow(fontDir("letters"));
    RunResult again = make();
    EXPECT_EQ(count(again.out, "Converting font sheet"), 0u) << again.out;
    ASSERT_EQ(configure().status, 0);
    again = make();
    EXPECT_EQ(count(again.out, "Converting font sheet"), 0u) << again.out;
    EXPECT_EQ(filesBelow(fontDir("letters")), files);

    // A newer inspector, and nothing else newer than the outputs: the step
    // runs again.
    const time_t now = time(nullptr);
    setTimesBelow(fontDir("letters"), now - 10);
    for (const std::string& input : {image(), fontFile("font.options"), installedPrefix() + "/bin/runeplate"})
        setTime(input, now - 20);
    setTime(installedPrefix() + "/bin/runeplate-inspect", now - 5);
    EXPECT_EQ(count(make().out, "Converting font sheet fonts/font.png"), 1u);

    // Redrawn with another spacing and underlined: the same program follows.
    writeDrawing(image(), kRedrawn);
    RunResult redrawn = make();
    ASSERT_EQ(redrawn.status, 0) << redrawn.out;
    EXPECT_EQ(count(redrawn.out, "Converting font sheet fonts/font.png"), 1u) << redrawn.out;
    EXPECT_EQ(letters("HIDE").out, lettersOut("HIDE", true));
    EXPECT_TRUE(contains(readFile(fontFile("font.h")), "#define font_glyphs font_5x8\n"));
}

TEST_F(CMakeFont, TitleFailsWithTheWarningUnlessAllowed) {
    const std::string grid = "OPTIONS -cW 5 -cH 7 -rX 8 -rY 10 -nR 3 -nC 4 -oY 4";
    writeLettersProject(project.path(), grid);
    writeDrawing(image(), kTitled);
    ASSERT_EQ(configure().status, 0);
    RunResult failed = make();
    EXPECT_NE(failed.status, 0);
    const std::vector<std::string> warnings = reportWarnings();
    ASSERT_FALSE(warnings.empty()) << readFile(fontFile("font.report"));
    for (const std::string& warning : warnings) EXPECT_TRUE(contains(failed.out, warning)) << failed.out;
    EXPECT_TRUE(contains(failed.out, fontFile("font-grid.png"))) << failed.out;
    EXPECT_TRUE(fileExists(fontFile("font-grid.png")));
    EXPECT_FALSE(fileExists(fontFile("font.c")));
    EXPECT_FALSE(fileExists(fontFile("font.h")));

    replaceInLists(grid, grid + " ALLOW_LOST_INK");
    RunResult allowed = make();
    ASSERT_EQ(allowed.status, 0) << allowed.out;
    for (const std::string& warning : warnings) EXPECT_TRUE(contains(allowed.out, warning)) << allowed.out;
    EXPECT_EQ(letters("BALL").out, lettersOut("BALL", false));
}

TEST_F(CMakeFont, StaleGridFailsAfterARedraw) {
    RunResult built = buildLetters("OPTIONS -cW 5 -cH 7 -rX 8 -rY 10 -nR 3 -nC 4", kSpaced);
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_EQ(letters("JAKE").out, lettersOut("JAKE", false));

    writeDrawing(image(), kRedrawn);
    RunResult failed = make();
    EXPECT_NE(failed.status, 0);
    const std::vector<std::string> warnings = reportWarnings();
    ASSERT_FALSE(warnings.empty()) << readFile(fontFile("font.report"));
    for (const std::string& warning : warnings) EXPECT_TRUE(contains(failed.out, warning)) << failed.out;
    EXPECT_FALSE(fileExists(fontFile("font.c")));
}

TEST_F(CMakeFont, UnreadableImageFailsWithTheDecodersReasonAndLeavesNothing) {
    writeLettersProject(project.path(), "");
    // A GIF's signature, then bytes that are no image: stb_image gives up in
    // the GIF's compressed data, and the build shows its reason with the
    // image named as the project names it.
    writeText(image(), "GIF89a, or rather not\n");
    ASSERT_EQ(configure().status, 0);
    RunResult failed = make();
    EXPECT_NE(failed.status, 0);
    EXPECT_TRUE(contains(failed.out, "\ncannot read fonts/font.png: unknown code\n")) << failed.out;
    for (const char* name : {"font.c", "font.h", "font-sheet", "font-grid.png"})
        EXPECT_FALSE(fileExists(fontFile(name))) << name;
    EXPECT_EQ(namesBelow(project.file("fonts")), std::vector<std::string>{"font.png"});
}

// With -f 0 each glyph is braced: the header declares the two-dimensional
// array and FONT_GLYPH(c) takes a row of it; the program reads the same.
TEST_F(CMakeFont, BracedGlyphsWithFZero) {
    RunResult built = buildLetters("OPTIONS -f 0", kSpaced);
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_EQ(letters("FACE").out, lettersOut("FACE", false));
    const std::string declared = readFile(fontFile("font.h"));
    EXPECT_TRUE(contains(declared, "extern const uint8_t font_5x7[12][7];\n")) << declared;
    EXPECT_TRUE(contains(declared, "#define FONT_GLYPH(c) (&font_5x7[(c) - FONT_FIRST_CODE][0])\n"))
        << declared;
    EXPECT_TRUE(contains(readFile(fontFile("font.c")), "const uint8_t font_5x7[][7] = {\n{\n0x70,"));
}

// A published sheet's name as it comes, starting with a digit and holding a
// blank: the arrays get the prefix font_ and compile, the header keeps the
// image's stem, and the comments name the image.
TEST_F(CMakeFont, NameStartingWithADigit) {
    writeText(project.file("CMakeLists.txt"),
              "cmake_minimum_required(VERSION 3.20)\nproject(terminal C)\n"
              "find_package(Runeplate CONFIG REQUIRED)\nadd_executable(terminal main.c)\n"
              "runeplate_add_font(terminal \"fonts/08x16 Terminal.png\" FIRST_CODE 65 COMPRESSED)\n");
    writeText(project.file("main.c"),
              "#include <stdio.h>\n#include \"08x16 Terminal.h\"\n"
              "int main(int argc, char **argv) {\n"
              "    for (int line = 0; line < FONT_08X16_TERMINAL_HEIGHT; ++line) {\n"
              "        for (const char *c = argv[1]; *c; ++c)\n"
              "            for (int x = 0; x < FONT_08X16_TERMINAL_WIDTH; ++x)\n"
              "                putchar(FONT_08X16_TERMINAL_GLYPH(*c)[line] & (0x80 >> x) ? '#' : '.');\n"
              "        putchar('\\n');\n"
              "    }\n"
              "    printf(\"%d glyphs of %d x %d\\n\", (int)(sizeof font_08x16_Terminal_5x7 / 7),\n"
              "           FONT_08X16_TERMINAL_WIDTH, FONT_08X16_TERMINAL_HEIGHT);\n"
              "    return 0;\n}\n");
    writeDrawing(project.file("fonts/08x16 Terminal.png"), kSpaced);
    ASSERT_EQ(configure().status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_EQ(runProgram(build() + "/terminal", {"HIDE"}, project.path()).out, lettersOut("HIDE", false));
    const std::string made = fontDir("terminal") + "/08x16 Terminal";
    EXPECT_TRUE(contains(readFile(made + ".h"),
                         "#define font_08x16_Terminal_glyphs font_08x16_Terminal_5x7\n"));
    // Both files name the image the project gave, not the sheet prepared from it.
    EXPECT_EQ(readFile(made + ".c").rfind("// font created by Runeplate from fonts/08x16 Terminal.png\n// 5x7 ", 0), 0u);
    EXPECT_EQ(readFile(made + "_C.c")
                  .rfind("// compressed font created by Runeplate from fonts/08x16 Terminal.png\n", 0),
              0u);
}

// Images that the build itself makes do not exist when the project is
// configured: each is judged by its extension, a PNG found and checked by
// the inspector, a BMP converted as runeplate converts it. Under Ninja, which
// compares command lines, and through the options file, which every
// generator sees, new OPTIONS convert the font again, once.
TEST_F(CMakeFont, MadeImagesAndNewOptionsUnderNinja) {
    writeText(project.file("CMakeLists.txt"),
              "cmake_minimum_required(VERSION 3.20)\nproject(made C)\n"
              "find_package(Runeplate CONFIG REQUIRED)\n"
              "set(made ${CMAKE_CURRENT_BINARY_DIR}/images)\n"
              "foreach(name font.png digits.bmp)\n"
              "  add_custom_command(OUTPUT ${made}/${name}\n"
              "    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/drawn/${name}.data ${made}/${name}\n"
              "    DEPENDS drawn/${name}.data)\n"
              "endforeach()\n"
              "add_executable(made main.c)\n"
              "runeplate_add_font(made ${made}/font.png FIRST_CODE 65)\n"
              "runeplate_add_font(made ${made}/digits.bmp)\n");
    writeText(project.file("main.c"),
              "#include <stdio.h>\n#include \"font.h\"\n#include \"digits.h\"\n"
              "int main(void) {\n"
              "    for (int line = 0; line < FONT_HEIGHT; ++line) {\n"
              "        for (int x = 0; x < FONT_WIDTH; ++x)\n"
              "            putchar(FONT_GLYPH('L')[line] & (0x80 >> x) ? '#' : '.');\n"
              "        putchar('\\n');\n"
              "    }\n"
              "    printf(\"%d digits of %d x %d\\n\", DIGITS_GLYPH_COUNT, DIGITS_WIDTH, DIGITS_HEIGHT);\n"
              "    return 0;\n}\n");
    writeDrawing(project.file("drawn/font.png.data"), kSpaced);
    copyFile(kConsumer + "/digits.bmp", project.file("drawn/digits.bmp.data"));
    ASSERT_EQ(configure("-G Ninja").status, 0);
    RunResult built = make();
    ASSERT_EQ(built.status, 0) << built.out;
    const std::string expected = lettersOut("L", false);
    EXPECT_EQ(runProgram(build() + "/made", {}, project.path()).out,
              expected.substr(0, expected.rfind("12 glyphs")) + "12 digits of 6 x 7\n");
    EXPECT_TRUE(fileExists(fontDir("made") + "/font.report"));
    EXPECT_FALSE(fileExists(fontDir("made") + "/digits.report"));

    replaceInLists("font.png FIRST_CODE 65)", "font.png FIRST_CODE 65 OPTIONS -lE 0)");
    RunResult reoptioned = make();
    ASSERT_EQ(reoptioned.status, 0) << reoptioned.out;
    EXPECT_EQ(count(reoptioned.out, "Converting font sheet"), 1u) << reoptioned.out;
    EXPECT_TRUE(contains(readFile(fontFile("font.c", "made")).substr(0, 200), "// 5x7 Big endian\n"));
    EXPECT_EQ(count(make().out, "Converting font sheet"), 0u);

    // The options file written again, as configuring writes it when the
    // arguments change, and nothing else: the step runs again, as it must
    // where the command line is not compared.
    const std::string options = fontFile("font.options", "made");
    writeText(options, readFile(options));
    RunResult touched = make();
    EXPECT_EQ(count(touched.out, "Converting font sheet"), 1u) << touched.out;
}

TEST_F(CMakeFont, TwoClonesInDifferentFoldersBuildTheSameFiles) {
    TempDir other;
    for (const TempDir* clone : {&project, &other}) {
        writeLettersProject(clone->path(), "");
        std::ofstream(clone->file("CMakeLists.txt"), std::ios::app)
            << "runeplate_add_font(letters digits.bmp)\n";
        writeDrawing(clone->file("fonts/font.png"), kSpaced);
        copyFile(kConsumer + "/digits.bmp", clone->file("digits.bmp"));
        ASSERT_EQ(sh("cmake -S . -B build -DCMAKE_PREFIX_PATH='" + installedPrefix() +
                         "' > /dev/null && cmake --build build 2>&1",
                     clone->path())
                      .status,
                  0);
    }
    for (const char* name : {"font.c", "font.h", "digits.c", "digits.h"}) {
        const std::string mine = readFile(fontFile(name));
        EXPECT_FALSE(mine.empty()) << name;
        EXPECT_EQ(mine, readFile(other.file("build/runeplate/letters/") + name)) << name;
        EXPECT_FALSE(contains(mine, "/tmp/")) << name;
    }
}
#endif

TEST_F(CMakePackage, InTreeWithAddSubdirectory) {
    copyConsumer();
#ifdef RUNEPLATE_INSPECT_BINARY
    // The letters program beside the example, its font found by the
    // inspector built in the same tree.
    writeLettersProject(project.file("letters"), "", "");
    writeDrawing(project.file("letters/fonts/font.png"), kSpaced);
    std::ofstream(project.file("CMakeLists.txt"), std::ios::app) << "add_subdirectory(letters)\n";
#endif
    // Built unoptimised: what is tested here is the build, not the speed of
    // the programs, and whole-program optimisation of both would take
    // minutes of the suite.
    RunResult configured =
        configure("-DRUNEPLATE_SOURCE='" RUNEPLATE_SOURCE_DIR "' -DCMAKE_BUILD_TYPE=Debug");
    ASSERT_EQ(configured.status, 0) << configured.out << configured.err;
    RunResult built = sh("cmake --build build -j2 2>&1", project.path());
    ASSERT_EQ(built.status, 0) << built.out;
    EXPECT_EQ(banner("1-").out, kOneMinus);
    // The in-tree build has no tests or examples of Runeplate's own.
    EXPECT_FALSE(fileExists(build() + "/runeplate/tests"));
    writeBytes(project.file("digits.bmp"), boxSheet());
    EXPECT_EQ(count(make().out, "Converting font sheet digits"), 1u);
    EXPECT_EQ(banner("0").out, "######\n#    #\n#    #\n#    #\n#    #\n#    #\n######\n");
#ifdef RUNEPLATE_INSPECT_BINARY
    const std::string program = build() + "/letters/letters";
    EXPECT_EQ(runProgram(program, {"HIDE"}, project.path()).out, lettersOut("HIDE", false));
    writeDrawing(project.file("letters/fonts/font.png"), kRedrawn);
    EXPECT_EQ(count(make().out, "Converting font sheet fonts/font.png"), 1u);
    EXPECT_EQ(runProgram(program, {"HIDE"}, project.path()).out, lettersOut("HIDE", true));
#endif
}

TEST(ConsumerExample, SheetIsItsDrawing) {
    TempDir dir;
    RunResult r = runProgram(RUNEPLATE_BUILD_DIR "/mksheet",
                             {kConsumer + "/digits.txt", dir.file("digits.bmp")}, dir.path());
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(readFile(dir.file("digits.bmp")), readFile(kConsumer + "/digits.bmp"));
}

}  // namespace
