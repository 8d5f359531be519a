/*
 * Gives tests a scratch folder that lasts as long as its object, and helpers that handle whole
 * files by path.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A scratch directory that is removed with everything in it.
class TempDir {
public:
    TempDir();
    ~TempDir();
    // A copy would remove the folder while the other object still uses it.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
bool fileExists(const std::string& path);
void writeBytes(const std::string& path, const std::vector<uint8_t>& bytes);
