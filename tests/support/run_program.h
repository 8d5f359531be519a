#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "temp_dir.h"

struct RunResult {
    int status = -1;  // exit status as the shell sees it; 128 + signal when killed
    std::string out;
    std::string err;
    bool timedOut = false;
};

// A run that takes longer than this is killed and reported, so a program that
// loops for ever fails its test instead of hanging the suite.
constexpr int kRunSecondsLimit = 60;
constexpr unsigned long long kRunFileBytesLimit = 1ull << 30;

// Runs `binary` with these arguments in directory `cwd`.
RunResult runProgram(const std::string& binary, const std::vector<std::string>& args,
                     const std::string& cwd, int secondsLimit = kRunSecondsLimit);

// Runs the built runeplate with these arguments in directory `cwd`.
RunResult runRuneplate(const std::vector<std::string>& args, const std::string& cwd);
