#pragma once

// Runeplate installed from the build tree once per test run, for the tests
// that build projects against the CMake package.
#include <gtest/gtest.h>

#include <string>

#include "run_program.h"
#include "temp_dir.h"

// A project's configure and build may take a while on a busy machine.
constexpr int kPackageBuildSeconds = 280;

inline RunResult shell(const std::string& command, const std::string& cwd) {
    return runProgram("/bin/sh", {"-c", command}, cwd, kPackageBuildSeconds);
}

// The installation's prefix; the first call installs, and a failed install
// fails the test that asked (and every later one).
inline const std::string& installedPrefix() {
    static TempDir prefix;
    static const RunResult installed = shell(
        "cmake --install '" RUNEPLATE_BUILD_DIR "' --prefix '" + prefix.path() + "'", prefix.path());
    EXPECT_EQ(installed.status, 0) << installed.out << installed.err;
    return prefix.path();
}
