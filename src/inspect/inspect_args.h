#pragma once

#include <string>
#include <vector>

#include "sheet/conversion_options.h"

// runeplate-inspect IMAGE [KEY VALUE]... [--picture PATH] [--sheet PATH]
struct InspectArgs {
    std::string sheet;
    std::string picture;   // empty: STEM-grid.png in the current directory
    std::string prepared;  // empty: IDENT.bmp in the current directory
    ConversionOptions options;
    std::vector<std::string> givenKeys;  // option keys the user set
    bool usage = false;                  // too few arguments
    std::string badKey, badValue;        // a refused option value
};

InspectArgs parseInspectArgs(int argc, const char* const* argv);

bool wasGiven(const InspectArgs& args, const std::string& key);
