#include "grid/components.h"

#include <algorithm>
#include <deque>

#include "sheet/font_sheet.h"

namespace {

// A run of ink in a row, with the piece it was put in.
struct Run {
    int64_t first, last;
    int32_t piece;
};

// Eight bytes of a row from byte i on, the first pixel in the top bit; bytes
// past the row's end are paper.
uint64_t wordAt(const uint8_t* row, int64_t i, int64_t stride) {
    uint64_t word = 0;
    for (int64_t k = 0; k < 8; ++k) word |= uint64_t{i + k < stride ? row[i + k] : 0u} << (56 - 8 * k);
    return word;
}

// Appends the runs of ink of one row, left to right, going from one change
// between paper and ink to the next a word at a time.
void rowRuns(const uint8_t* row, int64_t stride, std::vector<Run>& runs) {
    int64_t open = -1;
    for (int64_t i = 0; i < stride; i += 8) {
        const uint64_t word = wordAt(row, i, stride);
        const uint64_t before = open >= 0 ? uint64_t{1} << 63 : 0;  // the pixel before, as ink
        uint64_t changes = word ^ ((word >> 1) | before);
        while (changes) {
            const int bit = __builtin_clzll(changes);
            const int64_t x = i * 8 + bit;
            if (open < 0) open = x;
            else runs.push_back({open, x - 1, -1}), open = -1;
            changes &= ~(uint64_t{1} << (63 - bit));
        }
    }
    if (open >= 0) runs.push_back({open, stride * 8 - 1, -1});
}

// Pieces that may turn out to be parts of one: each joined piece points to
// the one it was joined to, and only the first of a joined set (the one
// begun first, so that pieces come out in reading order) keeps the box.
// The boxes grow in blocks: a large sheet has hundreds of thousands, and
// moving them on each doubling of a vector cost more than labelling them.
struct Pieces {
    std::vector<int32_t> parent;
    std::deque<InkComponent> boxes;

    int32_t root(int32_t i) {
        while (parent[static_cast<size_t>(i)] != i) {
            int32_t& up = parent[static_cast<size_t>(i)];
            up = parent[static_cast<size_t>(up)];
            i = up;
        }
        return i;
    }
    int32_t begin(const Run& run, int64_t y) {
        parent.push_back(static_cast<int32_t>(parent.size()));
        boxes.push_back({run.first, y, run.last, y, static_cast<uint64_t>(run.last - run.first + 1)});
        return parent.back();
    }
    void add(int32_t piece, const Run& run, int64_t y) {
        InkComponent& box = boxes[static_cast<size_t>(piece)];
        box.left = std::min(box.left, run.first);
        box.right = std::max(box.right, run.last);
        box.bottom = std::max(box.bottom, y);
        box.pixels += static_cast<uint64_t>(run.last - run.first + 1);
    }
    // Joins two roots; returns the one that stays.
    int32_t join(int32_t a, int32_t b) {
        if (a == b) return a;
        if (b < a) std::swap(a, b);
        parent[static_cast<size_t>(b)] = a;
        const InkComponent& from = boxes[static_cast<size_t>(b)];
        InkComponent& to = boxes[static_cast<size_t>(a)];
        to.left = std::min(to.left, from.left);
        to.top = std::min(to.top, from.top);
        to.right = std::max(to.right, from.right);
        to.bottom = std::max(to.bottom, from.bottom);
        to.pixels += from.pixels;
        return a;
    }
};

// Puts each run of a row in a piece: the piece of the runs above it that it
// touches (joining them), or a new one.
void placeRuns(std::vector<Run>& runs, const std::vector<Run>& above, int64_t y, Pieces& pieces) {
    size_t a = 0;
    for (Run& run : runs) {
        // Runs touch when they overlap, a column apart at a corner included.
        while (a < above.size() && above[a].last < run.first - 1) ++a;
        int32_t piece = -1;
        for (size_t b = a; b < above.size() && above[b].first <= run.last + 1; ++b) {
            const int32_t other = pieces.root(above[b].piece);
            piece = piece < 0 ? other : pieces.join(piece, other);
        }
        if (piece < 0)
            piece = pieces.begin(run, y);
        else
            pieces.add(piece, run, y);
        run.piece = piece;
    }
}

}  // namespace

std::vector<InkComponent> inkComponents(const FontSheet& sheet) {
    Pieces pieces;
    std::vector<Run> above, runs;
    for (int64_t y = 0; y < sheet.height; ++y) {
        runs.clear();
        rowRuns(sheet.storedRow(sheet.height - 1 - y), sheet.rowStride, runs);
        placeRuns(runs, above, y, pieces);
        std::swap(above, runs);
    }
    size_t roots = 0;
    for (size_t i = 0; i < pieces.parent.size(); ++i) roots += pieces.parent[i] == static_cast<int32_t>(i);
    std::vector<InkComponent> components;
    components.reserve(roots);
    for (size_t i = 0; i < pieces.parent.size(); ++i)
        if (pieces.parent[i] == static_cast<int32_t>(i)) components.push_back(pieces.boxes[i]);
    return components;
}
