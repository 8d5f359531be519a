#include "grid/components.h"

#include <algorithm>

#include "sheet/font_sheet.h"

namespace {

struct Run {
    int32_t first, last, row;
};

int32_t root(std::vector<int32_t>& parent, int32_t i) {
    while (parent[static_cast<size_t>(i)] != i) {
        int32_t& up = parent[static_cast<size_t>(i)];
        up = parent[static_cast<size_t>(up)];
        i = up;
    }
    return i;
}

void join(std::vector<int32_t>& parent, int32_t a, int32_t b) {
    a = root(parent, a), b = root(parent, b);
    // The older run stays the root, so components come out in reading order.
    if (a != b) parent[static_cast<size_t>(std::max(a, b))] = std::min(a, b);
}

// Appends the runs of ink of one row, left to right.
void rowRuns(const uint8_t* row, int32_t stride, int32_t y, std::vector<Run>& runs) {
    int32_t open = -1;
    for (int32_t i = 0; i < stride; ++i) {
        const uint8_t byte = row[i];
        if ((byte == 0 && open < 0) || (byte == 0xFF && open >= 0)) continue;
        for (int bit = 0; bit < 8; ++bit) {
            const bool ink = byte & (0x80 >> bit);
            const int32_t x = i * 8 + bit;
            if (ink && open < 0) open = x;
            if (!ink && open >= 0) {
                runs.push_back({open, x - 1, y});
                open = -1;
            }
        }
    }
    if (open >= 0) runs.push_back({open, stride * 8 - 1, y});
}

}  // namespace

std::vector<InkComponent> inkComponents(const FontSheet& sheet) {
    std::vector<Run> runs;
    std::vector<int32_t> parent;
    size_t above = 0, aboveEnd = 0;  // the runs of the row above
    for (int32_t y = 0; y < sheet.height; ++y) {
        const size_t from = runs.size();
        rowRuns(sheet.storedRow(sheet.height - 1 - y), sheet.rowStride, y, runs);
        for (size_t r = from; r < runs.size(); ++r) parent.push_back(static_cast<int32_t>(r));
        // Runs touch when they overlap, a column apart at a corner included.
        size_t a = above;
        for (size_t r = from; r < runs.size(); ++r) {
            while (a < aboveEnd && runs[a].last < runs[r].first - 1) ++a;
            for (size_t b = a; b < aboveEnd && runs[b].first <= runs[r].last + 1; ++b)
                join(parent, static_cast<int32_t>(b), static_cast<int32_t>(r));
        }
        above = from;
        aboveEnd = runs.size();
    }
    std::vector<InkComponent> components;
    std::vector<int32_t> index(runs.size(), -1);
    for (size_t r = 0; r < runs.size(); ++r) {
        const int32_t top = root(parent, static_cast<int32_t>(r));
        int32_t& k = index[static_cast<size_t>(top)];
        if (k < 0) {
            k = static_cast<int32_t>(components.size());
            components.push_back({runs[r].first, runs[r].row, runs[r].last, runs[r].row, 0});
        }
        InkComponent& c = components[static_cast<size_t>(k)];
        c.left = std::min<int64_t>(c.left, runs[r].first);
        c.right = std::max<int64_t>(c.right, runs[r].last);
        c.bottom = std::max<int64_t>(c.bottom, runs[r].row);
        c.pixels += static_cast<uint64_t>(runs[r].last - runs[r].first + 1);
    }
    return components;
}
