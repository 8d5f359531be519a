#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A scratch directory that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

struct RunResult {
    int status = -1;  // exit status as the shell sees it
    std::string out;
    std::string err;
};

// Runs the built runeplate with these arguments in directory `cwd`.
RunResult runRuneplate(const std::vector<std::string>& args, const std::string& cwd);

std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
