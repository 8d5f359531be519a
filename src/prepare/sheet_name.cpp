/*
 * Derives the default file name of a prepared sheet from its input's name, stepping aside when
 * that name would be the input file itself.
 */
#include "prepare/sheet_name.h"

#include <sys/stat.h>

#include "sheet/font_sheet.h"

std::string identifierStem(const std::string& path) {
    std::string stem = pathStem(path);
    for (char& c : stem) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        const bool digit = c >= '0' && c <= '9';
        if (!letter && !digit && c != '_') c = '_';
    }
    // Runs after the replacement, so an empty stem gives "font_" and "9" gives "font_9".
    if (stem.empty() || (stem[0] >= '0' && stem[0] <= '9')) stem = "font_" + stem;
    return stem;
}

bool sameFile(const std::string& a, const std::string& b) {
    struct stat sa, sb;
    if (stat(a.c_str(), &sa) != 0 || stat(b.c_str(), &sb) != 0) return false;
    return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

std::string defaultSheetPath(const std::string& input) {
    const std::string ident = identifierStem(input);
    const std::string path = ident + ".bmp";
    // A path that does not exist yet fails stat in sameFile, so the plain name is kept.
    return sameFile(path, input) ? ident + "_sheet.bmp" : path;
}
