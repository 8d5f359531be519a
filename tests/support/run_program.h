#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "temp_dir.h"

struct RunResult {
    int status = -1;  // exit status as the shell sees it
    std::string out;
    std::string err;
};

// Runs the built runeplate with these arguments in directory `cwd`.
RunResult runRuneplate(const std::vector<std::string>& args, const std::string& cwd);
