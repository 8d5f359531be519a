#include "sheet/font_sheet.h"

int32_t FontSheet::recordLine(const uint8_t* line, size_t length) {
    // Entries are unique, so finding the one equal line is the same as the
    // first match of a scan, without the scan.
    int32_t* slot = nullptr;
    if (length == 1 || length == 2) {
        if (shortLineLookup.empty()) shortLineLookup.assign(65536 + 256, -1);
        size_t key = length == 1 ? 65536 + line[0] : size_t{line[0]} << 8 | line[1];
        slot = &shortLineLookup[key];
    } else {
        auto inserted = longLineLookup.emplace(
            std::string(reinterpret_cast<const char*>(line), length), -1);
        slot = &inserted.first->second;
    }
    if (*slot < 0) {
        *slot = static_cast<int32_t>(lineDictionary.size());
        lineDictionary.push_back(LineEntry{std::vector<uint8_t>(line, line + length)});
    }
    lineIndices.push_back(*slot);
    return *slot;
}
