/*
 * Takes a count of ink per line and tells where the ink begins and ends, which lines are blank,
 * and which light runs at the ends can be ignored.
 */
#include "grid/line_ink.h"

#include <algorithm>

#include "grid/grid_finder.h"

int64_t lastInkOf(const std::vector<uint64_t>& ink) {
    int64_t last = static_cast<int64_t>(ink.size()) - 1;
    while (last >= 0 && ink[static_cast<size_t>(last)] == 0) --last;
    return last;
}

int64_t firstInkOf(const std::vector<uint64_t>& ink) {
    int64_t first = 0;
    while (first < static_cast<int64_t>(ink.size()) && ink[static_cast<size_t>(first)] == 0) ++first;
    return first;
}

int64_t spanOf(const std::vector<uint64_t>& ink) {
    // With n lines and no ink this is -1 - n + 1 = -n, which the max turns into 0.
    return std::max<int64_t>(lastInkOf(ink) - firstInkOf(ink) + 1, 0);
}

std::vector<bool> blankOf(const std::vector<uint64_t>& ink) {
    std::vector<bool> blank(ink.size());
    for (size_t i = 0; i < ink.size(); ++i) blank[i] = ink[i] == 0;
    return blank;
}

void dropStrays(std::vector<bool>& blank, const std::vector<uint64_t>& ink) {
    const std::vector<InkRun> runs = findInkRuns(blank);
    if (runs.size() < 3) return;
    std::vector<uint64_t> sums;
    uint64_t total = 0;
    for (const InkRun& run : runs) {
        uint64_t sum = 0;
        for (int64_t i = run.first; i <= run.last; ++i) sum += ink[static_cast<size_t>(i)];
        sums.push_back(sum);
        total += sum;
    }
    // Integer division: runs of 1, 30, 30, 30 and 1 give 92 / 5 / 100 = 0, so the floor of 2
    // holds.
    const uint64_t light = std::max<uint64_t>(2, total / runs.size() / 100);
    const auto clear = [&](size_t r) {
        for (int64_t i = runs[r].first; i <= runs[r].last; ++i) blank[static_cast<size_t>(i)] = true;
    };
    size_t front = 0, back = runs.size() - 1;
    // Three runs must stand before each clearing, so at least two are left.
    for (int k = 0; k < 2 && back - front >= 2 && sums[front] <= light; ++k) clear(front++);
    for (int k = 0; k < 2 && back - front >= 2 && sums[back] <= light; ++k) clear(back--);
}

bool blankLines(const std::vector<uint64_t>& ink, int64_t from, int64_t to) {
    for (int64_t i = std::max<int64_t>(from, 0); i < to && i < static_cast<int64_t>(ink.size()); ++i)
        if (ink[static_cast<size_t>(i)] > 0) return false;
    return true;
}
