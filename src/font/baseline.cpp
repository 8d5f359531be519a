/*
 * Finds the window line that letters stand on. One estimate is a vote among the bottom lines of
 * suitable letters and digits, the other looks for the steepest fall in ink from one line to the
 * next; findBaseline keeps both and prefers the letters.
 */
#include "font/baseline.h"

#include <cstring>
#include <map>

bool standsOnBaseline(uint32_t code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return true;
    // strchr converts its argument to char and also finds the terminator, so 0 and codes from 128
    // up must be kept out: 0x161 would pass as 'a'.
    return code != 0 && code < 128 && std::strchr("acemnorsuvwxz", static_cast<int>(code));
}

int32_t baselineFromLetters(const std::vector<InkBox>& boxes, uint32_t firstCode) {
    std::map<int32_t, size_t> bottoms;
    for (size_t i = 0; i < boxes.size(); ++i) {
        // Summed in 64 bits, so a high firstCode cannot wrap round to a letter.
        const uint64_t code = uint64_t{firstCode} + i;
        if (code < 128 && standsOnBaseline(static_cast<uint32_t>(code)) && !boxes[i].empty())
            ++bottoms[boxes[i].bottom()];
    }
    int32_t best = -1;
    size_t votes = 0;
    for (const auto& [line, count] : bottoms) {
        // The map runs from the top line down, so letting an equal count through gives a tie to
        // the lower line.
        if (count < votes) continue;
        best = line;
        votes = count;
    }
    return best;
}

int32_t baselineFromInkDrop(const std::vector<uint64_t>& inkPerLine) {
    int32_t best = inkPerLine.empty() ? 0 : static_cast<int32_t>(inkPerLine.size()) - 1;
    int64_t biggest = 0;
    for (size_t y = 0; y < inkPerLine.size(); ++y) {
        const uint64_t below = y + 1 < inkPerLine.size() ? inkPerLine[y + 1] : 0;
        const int64_t drop = static_cast<int64_t>(inkPerLine[y]) - static_cast<int64_t>(below);
        if (drop < biggest || drop <= 0) continue;
        best = static_cast<int32_t>(y);
        biggest = drop;
    }
    return best;
}

BaselineFinding findBaseline(const std::vector<InkBox>& boxes, uint32_t firstCode,
                             const std::vector<uint64_t>& inkPerLine) {
    BaselineFinding finding;
    finding.fromLetters = baselineFromLetters(boxes, firstCode);
    finding.fromInkDrop = baselineFromInkDrop(inkPerLine);
    finding.line = finding.fromLetters >= 0 ? finding.fromLetters : finding.fromInkDrop;
    return finding;
}
