/*
 * Searches each PATH directory in order for an executable runeplate, then the directory of the
 * running program, read from /proc/self/exe. When both fail, the bare name is returned all the
 * same, so a result does not prove that the program exists.
 */
#include "inspect/converter_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

namespace {

bool isProgram(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::string converterProgram() {
    // An empty entry of the PATH is the current directory, as to a shell.
    if (const char* path = std::getenv("PATH")) {
        const std::string dirs = path;
        for (size_t from = 0;;) {
            const size_t colon = dirs.find(':', from);
            // The last entry has no colon, and npos as the length takes the rest.
            const std::string dir = dirs.substr(from, colon == std::string::npos ? colon : colon - from);
            if (isProgram((dir.empty() ? "." : dir) + "/runeplate")) return "runeplate";
            if (colon == std::string::npos) break;
            from = colon + 1;
        }
    }
    char self[PATH_MAX];
    // readlink writes no terminating null, so the string is built from the returned length.
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string beside(self, static_cast<size_t>(n));
        beside = beside.substr(0, beside.rfind('/') + 1) + "runeplate";
        if (isProgram(beside)) return beside;
    }
    return "runeplate";
}
