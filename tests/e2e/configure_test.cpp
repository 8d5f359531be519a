// Configuring Runeplate without the inspector's libraries: a build of the
// tests stops and names the packages, since a suite without the inspector
// would pass while leaving a third of its tests out; a build of the programs
// alone warns and goes on with the converter; switching the inspector off
// is the user's explicit choice and is quiet.
#include <gtest/gtest.h>

#include "run_program.h"

namespace {

struct Configured {
    int status;
    std::string out;
};

Configured configure(const std::string& options) {
    TempDir dir;
    const RunResult r = runProgram(
        "/bin/sh", {"-c", "cmake -S '" RUNEPLATE_SOURCE_DIR "' -B build " + options + " 2>&1"},
        dir.path(), 120);
    return {r.status, r.out};
}

bool contains(const std::string& text, const std::string& word) {
    return text.find(word) != std::string::npos;
}

// The folder that holds stb_image.h here, hidden from the search to stand
// for a machine without libstb-dev; libpng is hidden by disabling its search.
const std::string kNoStb = "-DCMAKE_IGNORE_PATH='" RUNEPLATE_STB_DIR "'";
const std::string kNoPng = "-DCMAKE_DISABLE_FIND_PACKAGE_PNG=ON";
// Unoptimised, so that the check of whole-program optimisation is left out.
const std::string kProgramsOnly = "-DRUNEPLATE_TESTS=OFF -DRUNEPLATE_EXAMPLES=OFF -DCMAKE_BUILD_TYPE=Debug";

TEST(Configure, MissingImageLibraries) {
    const struct {
        std::string options;
        int status;
        std::vector<std::string> says;
    } cases[] = {
        {kNoStb, 1,
         {"CMake Error", "apt-get install libstb-dev)", "-DRUNEPLATE_INSPECT=OFF",
          "The tests need the inspector."}},
        {kNoPng + " " + kNoStb, 1, {"CMake Error", "apt-get install libpng-dev libstb-dev)"}},
        {kNoPng + " " + kProgramsOnly, 0,
         {"CMake Warning", "apt-get install libpng-dev)", "runeplate-inspect is not built."}},
    };
    for (const auto& c : cases) {
        const Configured r = configure(c.options);
        EXPECT_EQ(r.status, c.status) << c.options << "\n" << r.out;
        for (const std::string& words : c.says) EXPECT_TRUE(contains(r.out, words)) << words << "\n" << r.out;
    }
    // Switched off, the inspector needs nothing and nothing is said.
    const Configured off = configure(kNoStb + " -DRUNEPLATE_INSPECT=OFF " + kProgramsOnly);
    EXPECT_EQ(off.status, 0) << off.out;
    EXPECT_FALSE(contains(off.out, "libstb-dev")) << off.out;
}

}  // namespace
