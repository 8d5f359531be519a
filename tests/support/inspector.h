#pragma once

// runeplate-inspect as the end-to-end tests run it, and its printed command.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_program.h"

// The converter the inspector names when runeplate is not on the PATH: the
// one beside it in the build tree.
inline const std::string& builtRuneplate() {
    static const std::string path = RUNEPLATE_BINARY;
    return path;
}

// The inspector with a PATH of its own: `inPath` (folders ending in ':'),
// then the system's folders.
inline RunResult inspectWithPath(const std::string& inPath, const std::vector<std::string>& args,
                                 const std::string& cwd) {
    std::vector<std::string> command = {"PATH=" + inPath + "/usr/bin:/bin",
                                        RUNEPLATE_INSPECT_BINARY};
    command.insert(command.end(), args.begin(), args.end());
    return runProgram("/usr/bin/env", command, cwd);
}

// The inspector without runeplate on its PATH.
inline RunResult inspect(const std::vector<std::string>& args, const std::string& cwd) {
    return inspectWithPath("", args, cwd);
}

inline std::string lastLine(const std::string& text) {
    const size_t end = text.size() && text.back() == '\n' ? text.size() - 1 : text.size();
    const size_t start = text.rfind('\n', end - 1);
    return text.substr(start == std::string::npos ? 0 : start + 1, end - (start + 1));
}

// Runs a printed command whose words need no quoting.
inline RunResult runCommand(const std::string& command, const std::string& cwd) {
    std::istringstream words(command);
    std::string program, word;
    words >> program;
    EXPECT_EQ(program, builtRuneplate());
    std::vector<std::string> args;
    while (words >> word) args.push_back(word);
    return runRuneplate(args, cwd);
}

// The byte literals of a font file, in order, as "f0 90 ...".
inline std::string glyphBytes(const std::string& font) {
    std::string bytes;
    for (size_t at = font.find("0x"); at != std::string::npos; at = font.find("0x", at + 4))
        bytes += (bytes.empty() ? "" : " ") + font.substr(at + 2, 2);
    return bytes;
}
