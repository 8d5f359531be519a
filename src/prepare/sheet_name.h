#pragma once

#include <string>

// The stem of `path` (no folders, no last extension) made a C identifier, so
// that the arrays the converter names after a prepared sheet compile: every
// character other than a letter, a digit or '_' becomes '_', and a stem that
// starts with a digit (or is empty) gets the prefix "font_".
std::string identifierStem(const std::string& path);

// True when both paths name one existing file (the same device and inode),
// whatever links or relative parts lead there.
bool sameFile(const std::string& a, const std::string& b);

// Where the prepared sheet of `input` goes by default: IDENT.bmp in the
// current directory, or IDENT_sheet.bmp when that would be the input itself.
std::string defaultSheetPath(const std::string& input);
