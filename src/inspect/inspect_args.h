#pragma once

#include <string>
#include <vector>

#include "sheet/conversion_options.h"

// runeplate-inspect IMAGE [KEY VALUE]... [-th PERCENT] [--picture PATH] [--sheet PATH]
struct InspectArgs {
    std::string sheet;
    std::string picture;   // empty: STEM-grid.png in the current directory
    std::string prepared;  // empty: IDENT.bmp in the current directory
    // Where an image's pixels turn from ink to paper, in per cent of
    // luminance (0-100); the converter takes -th for an unknown word.
    int threshold = 50;
    ConversionOptions options;
    std::vector<std::string> givenKeys;  // option keys the user set
    bool usage = false;                  // too few arguments
    std::string badKey, badValue;        // a refused option value
};

InspectArgs parseInspectArgs(int argc, const char* const* argv);

bool wasGiven(const InspectArgs& args, const std::string& key);
