#include "sheet/font_sheet.h"

std::string pathStem(const std::string& path) {
    // Deliberately not turned into a valid C identifier: users' build
    // scripts rely on the stem being the file name as typed.
    std::string name = path;
    size_t slash = name.rfind('/');
    if (slash != std::string::npos) name.erase(0, slash + 1);
    size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

std::string FontSheet::arrayBaseName() const { return pathStem(sourcePath); }
