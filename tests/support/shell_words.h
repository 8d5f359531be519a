#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "temp_dir.h"

// The words a POSIX shell makes of `line`, as it would hand them to a
// program: a printed command is checked by what the shell reads, not by its
// spelling.
inline std::vector<std::string> shellWords(const std::string& line) {
    TempDir dir;
    std::ofstream(dir.file("words.sh")) << "set -- " << line << "\nprintf '%s\\0' \"$@\"\n";
    std::vector<std::string> words;
    FILE* shell = popen(("sh " + dir.file("words.sh")).c_str(), "r");
    if (!shell) {
        ADD_FAILURE() << "cannot run sh";
        return words;
    }
    std::string word;
    for (int c; (c = std::fgetc(shell)) != EOF;) {
        if (c != 0) {
            word += static_cast<char>(c);
            continue;
        }
        words.push_back(word);
        word.clear();
    }
    EXPECT_EQ(pclose(shell), 0) << line;
    return words;
}
