/*
 * Turns a one-bit sheet into the numbers a grid search reads: ink per line, ink per line split by
 * band, and ink shared by neighbouring lines. It also makes altered copies or edits, shrinking a
 * sheet drawn in larger blocks and blanking rules or everything outside a box. Lines are counted
 * from the top left throughout, while the pixels are stored bottom row first, so both reads and
 * writes turn the row number over. drawnScale measures block size and phase, and shrunk takes that
 * result for the same sheet.
 */
#include "grid/sheet_signals.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "grid/bit_tally.h"
#include "sheet/font_sheet.h"

namespace {

// Counts the stored bits of a row, so any padding at its end is part of the width and columns
// there simply hold no ink unless their bits are set.
int64_t widthOf(const FontSheet& sheet) { return int64_t{sheet.rowStride} * 8; }

// `y` has to lie in 0 to height - 1: row 0 is the stored row height - 1.
const uint8_t* rowFromTop(const FontSheet& sheet, int64_t y) {
    return sheet.storedRow(sheet.height - 1 - y);
}

// Positions come left to right because the highest bit of a byte is its leftmost pixel: bit 0x80
// of byte 2 is x = 16.
template <typename F>
void forEachInkIn(const uint8_t* row, int32_t stride, F f) {
    for (int32_t i = 0; i < stride; ++i) {
        if (row[i] == 0) continue;
        for (int bit = 0; bit < 8; ++bit)
            if (row[i] & (0x80 >> bit)) f(int64_t{i} * 8 + bit);
    }
}

// Folds the distance of `at` from the first position seen into a gcd;
// false once the gcd is 1 (nothing to find any more).
struct GcdOfSteps {
    // A gcd of 0 means no distance yet, since gcd(0, d) is d. Positions 3, 11 and 27 give
    // distances 8 and 24, so a gcd of 8 and a phase of 3. With a single position the gcd stays 0
    // and the scale is 1.
    int64_t first = -1, gcd = 0;
    bool add(int64_t at) {
        if (first < 0) {
            first = at;
            return true;
        }
        gcd = std::gcd(gcd, at > first ? at - first : first - at);
        return gcd != 1;
    }
    // The block size and where the blocks start.
    int64_t scale() const { return gcd > 1 ? gcd : 1; }
    int64_t phase() const { return gcd > 1 ? first % gcd : 0; }
};

}  // namespace

BandProfile columnInkByBand(const FontSheet& sheet, const std::vector<int32_t>& bandOfRow,
                            int64_t bands) {
    BandProfile profile{widthOf(sheet), bands, {}};
    // Sized in full before the first add, because the tally is handed pointers into this vector
    // and growing it would leave them dangling. Band b starts at b * lines.
    profile.ink.assign(static_cast<size_t>(profile.lines * bands), 0);
    ColumnTally tally(sheet.rowStride);
    for (int64_t y = 0; y < sheet.height; ++y) {
        // Needs an entry for every row of the sheet; a negative one leaves the row out of all
        // bands.
        const int32_t band = bandOfRow[static_cast<size_t>(y)];
        if (band >= 0) tally.add(rowFromTop(sheet, y), profile.ink.data() + int64_t{band} * profile.lines);
    }
    tally.flush();
    return profile;
}

BandProfile rowInkByBand(const FontSheet& sheet, const std::vector<int32_t>& bandOfColumn,
                         int64_t bands) {
    BandProfile profile{sheet.height, bands, {}};
    profile.ink.assign(static_cast<size_t>(profile.lines * bands), 0);
    std::vector<BandSpan> spans;
    for (BandSpan span : bandSpans(bandOfColumn)) {
        // Spans are clipped to the row, and those wholly past its end dropped, so the counter is
        // not asked for bits beyond the stride.
        span.end = std::min(span.end, widthOf(sheet));
        if (span.first < span.end) spans.push_back(span);
    }
    SpanCounter counter(sheet.rowStride);
    for (int64_t y = 0; y < sheet.height; ++y) {
        counter.load(rowFromTop(sheet, y));
        // Added rather than assigned, so a band made of several spans gets the sum of them.
        for (const BandSpan& span : spans)
            profile.ink[static_cast<size_t>(span.band * profile.lines + y)] +=
                static_cast<uint32_t>(counter.count(span.first, span.end));
    }
    return profile;
}

DrawnScale drawnScale(const FontSheet& sheet) {
    DrawnScale scale;
    const int64_t height = sheet.height;
    const size_t stride = static_cast<size_t>(sheet.rowStride);
    // Scan lines: every inked row has a blank row below it, and all inked
    // rows share one parity.
    {
        int parity = -1;
        bool scan = true;
        int64_t inked = 0;
        for (int64_t y = 0; y < height && scan; ++y) {
            const uint8_t* row = rowFromTop(sheet, y);
            bool any = false;
            for (size_t i = 0; i < stride && !any; ++i) any = row[i] != 0;
            if (!any) continue;
            ++inked;
            // The first inked row sets the parity, and one inked row of the other parity ends the
            // test.
            if (parity < 0) parity = static_cast<int>(y % 2);
            scan = static_cast<int>(y % 2) == parity;
        }
        // Under four inked rows, alternation is too little evidence. Inked rows 1, 3, 5 and 7
        // pass, with a phase of 1.
        if (scan && inked >= 4) {
            scale.scanLines = true;
            scale.scaleY = 2;
            scale.phaseY = parity;
        }
    }
    // Along the rows: every change between paper and ink.
    GcdOfSteps across;
    bool going = true;
    for (int64_t y = 0; y < height && going; ++y) {
        const uint8_t* row = rowFromTop(sheet, y);
        uint8_t previous = 0;  // the last pixel of the byte before, as bit 7
        for (size_t i = 0; i < stride && going; ++i) {
            // Sets a bit where a pixel differs from its left neighbour, with paper assumed before
            // the first. For 0x3C after a blank byte, 00111100 ^ 00011110 is 00100010: ink starts
            // at 2 and stops at 6.
            const uint8_t changes = static_cast<uint8_t>(row[i] ^ ((row[i] >> 1) | previous));
            previous = static_cast<uint8_t>((row[i] & 1) << 7);
            for (int bit = 0; bit < 8 && changes && going; ++bit)
                if (changes & (0x80 >> bit)) going = across.add(static_cast<int64_t>(i) * 8 + bit);
        }
    }
    // Either two distances share no factor above 1, or no row has a change, as on a blank sheet.
    // Scan lines found above are dropped as well.
    if (!going || across.first < 0) return DrawnScale{};
    scale.scaleX = across.scale();
    scale.phaseX = across.phase();
    // With scan lines, ink and blank rows alternate, so the row changes would give a gcd of 1 and
    // hide the scale.
    if (!scale.scanLines) {
        // Down the sheet: every row that differs from the one above.
        GcdOfSteps down;
        // Runs one past the last row so that ink touching the bottom edge still yields its closing
        // change; beyond either edge counts as blank.
        for (int64_t y = 0; y <= height && going; ++y) {
            const uint8_t* above = y > 0 ? rowFromTop(sheet, y - 1) : nullptr;
            const uint8_t* here = y < height ? rowFromTop(sheet, y) : nullptr;
            bool differs;
            if (!above || !here) {
                const uint8_t* only = above ? above : here;
                differs = false;
                for (size_t i = 0; i < stride && !differs; ++i) differs = only[i] != 0;
            } else {
                differs = std::memcmp(above, here, stride) != 0;
            }
            if (differs) going = down.add(y);
        }
        if (!going) return DrawnScale{};
        scale.scaleY = down.scale();
        scale.phaseY = down.phase();
    }
    // Blocks of one pixel both ways: not scaled. A sheet scaled one way only
    // is taken as it is too: the glyphs may simply be wide.
    if (scale.scaleX == 1 || scale.scaleY == 1) return DrawnScale{};
    return scale;
}

FontSheet shrunk(const FontSheet& sheet, const DrawnScale& scale) {
    FontSheet small;
    small.sourcePath = sheet.sourcePath;
    // Rounded up so a cut-off last block keeps its pixel: width 64, phase 2 and scale 4 give 65 /
    // 4 = 16.
    const int64_t width = (widthOf(sheet) - scale.phaseX + scale.scaleX - 1) / scale.scaleX;
    const int64_t height = (sheet.height - scale.phaseY + scale.scaleY - 1) / scale.scaleY;
    // Rows are padded to whole groups of four bytes: 16 pixels take 4 bytes, 40 take 8.
    small.rowStride = static_cast<int32_t>((width + 31) / 32 * 4);
    small.height = static_cast<int32_t>(height);
    small.pixels.assign(static_cast<size_t>(small.rowStride) * static_cast<size_t>(height), 0);
    // Rows and pixels before the phase are skipped; they are blank when the scale was measured on
    // this sheet, since ink there would have been a change at a smaller position.
    for (int64_t y = scale.phaseY; y < sheet.height; ++y) {
        uint8_t* out = small.pixels.data() +
                       (height - 1 - (y - scale.phaseY) / scale.scaleY) * small.rowStride;
        forEachInkIn(rowFromTop(sheet, y), sheet.rowStride, [&](int64_t x) {
            if (x < scale.phaseX) return;
            const int64_t c = (x - scale.phaseX) / scale.scaleX;
            // Or-ing makes a block inked if any of its pixels is, so the blank row of a scan line
            // pair does not erase the inked one.
            out[c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
        });
    }
    return small;
}

void clearRules(FontSheet& sheet, const RuleLines& rows, const RuleLines& columns) {
    const size_t stride = static_cast<size_t>(sheet.rowStride);
    // One mask for all rows, with a zero bit at each rule column, so the columns are tested only
    // once.
    std::vector<uint8_t> keep(stride, 0xFF);
    for (int64_t x = 0; x < widthOf(sheet); ++x)
        if (columns.isRule(x)) keep[static_cast<size_t>(x / 8)] &= static_cast<uint8_t>(~(0x80 >> (x % 8)));
    for (int64_t y = 0; y < sheet.height; ++y) {
        uint8_t* row = sheet.pixels.data() + (sheet.height - 1 - y) * sheet.rowStride;
        if (rows.isRule(y)) {
            std::memset(row, 0, stride);
            continue;
        }
        for (size_t i = 0; i < stride; ++i) row[i] &= keep[i];
    }
}

// All four bounds are inclusive. They may lie outside the sheet, and a box with left beyond right
// or top beyond bottom clears everything.
void clearOutside(FontSheet& sheet, int64_t top, int64_t bottom, int64_t left, int64_t right) {
    const size_t stride = static_cast<size_t>(sheet.rowStride);
    std::vector<uint8_t> keep(stride, 0);
    for (int64_t x = std::max<int64_t>(left, 0); x <= right && x < widthOf(sheet); ++x)
        keep[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
    for (int64_t y = 0; y < sheet.height; ++y) {
        uint8_t* row = sheet.pixels.data() + (sheet.height - 1 - y) * sheet.rowStride;
        const bool inside = y >= top && y <= bottom;
        for (size_t i = 0; i < stride; ++i) row[i] = inside ? row[i] & keep[i] : 0;
    }
}

// The result refers to `sheet` or to `scratch`, so both must outlive its use. `scratch` is left
// untouched when there are no rules.
const FontSheet& withoutRules(const FontSheet& sheet, const RuleLines& rows, const RuleLines& columns,
                              FontSheet& scratch) {
    if (!rows.found && !columns.found) return sheet;
    scratch = sheet;
    clearRules(scratch, rows, columns);
    return scratch;
}

std::vector<uint64_t> rowInk(const FontSheet& sheet) {
    std::vector<uint64_t> ink(static_cast<size_t>(sheet.height), 0);
    for (int64_t y = 0; y < sheet.height; ++y) ink[static_cast<size_t>(y)] = bitsInSpan(rowFromTop(sheet, y), 0, widthOf(sheet));
    return ink;
}

std::vector<uint64_t> columnInk(const FontSheet& sheet) {
    // Tallied in 32 bits, then widened on return to match rowInk.
    std::vector<uint32_t> counts(static_cast<size_t>(widthOf(sheet)), 0);
    ColumnTally tally(sheet.rowStride);
    for (int64_t y = 0; y < sheet.height; ++y) tally.add(rowFromTop(sheet, y), counts.data());
    tally.flush();
    return std::vector<uint64_t>(counts.begin(), counts.end());
}

// Entry y counts the columns inked in both row y - 1 and row y; entry 0 stays 0, having no row
// above. Rows 0xF0 and 0x3C share 0x30, so 2.
std::vector<uint64_t> rowBridges(const FontSheet& sheet) {
    std::vector<uint64_t> bridges(static_cast<size_t>(sheet.height), 0);
    for (int64_t y = 1; y < sheet.height; ++y) {
        const uint8_t* above = rowFromTop(sheet, y - 1);
        const uint8_t* row = rowFromTop(sheet, y);
        uint64_t n = 0;
        for (int32_t i = 0; i < sheet.rowStride; ++i) n += bitsIn(static_cast<uint8_t>(above[i] & row[i]));
        bridges[static_cast<size_t>(y)] = n;
    }
    return bridges;
}

// Entry x counts the rows inked at both x - 1 and x, so entry 0 is 0. A row starting 01110000
// gives pairs 00110000: one each for columns 2 and 3.
std::vector<uint64_t> columnBridges(const FontSheet& sheet) {
    std::vector<uint32_t> counts(static_cast<size_t>(widthOf(sheet)), 0);
    std::vector<uint8_t> pairs(static_cast<size_t>(sheet.rowStride));
    ColumnTally tally(sheet.rowStride);
    for (int64_t y = 0; y < sheet.height; ++y) {
        const uint8_t* row = rowFromTop(sheet, y);
        // The last pixel of the byte before, shifted in as the first.
        unsigned carry = 0;
        for (int32_t i = 0; i < sheet.rowStride; ++i) {
            pairs[static_cast<size_t>(i)] = static_cast<uint8_t>(row[i] & ((row[i] >> 1) | carry));
            carry = (row[i] & 1u) << 7;
        }
        tally.add(pairs.data(), counts.data());
    }
    tally.flush();
    return std::vector<uint64_t>(counts.begin(), counts.end());
}
