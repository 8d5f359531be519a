/*
 * Puts the results of a sheet analysis into words: the grid, the command line that converts the
 * sheet with it, and what that conversion would lose. The functions print nothing and keep no
 * state; they return text made of whole lines, apart from the command and the quoting helpers, and
 * the warnings and notes come back empty when there is nothing to say, so a caller can join them
 * freely. The analysis says what the sheet holds, the command grid what the converter is told, and
 * the window plan what it will write; one report often compares two of them, so they must belong
 * to the same sheet and grid.
 */
#include "inspect/report.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <string>

#include "driver/options.h"
#include "sheet/font_sheet.h"

namespace {

// Longest list of places that lostInkLines and faintCellsReport print; cells beyond it are only
// counted.
constexpr size_t kPlacesListed = 12;

std::string str(int64_t v) { return std::to_string(v); }

const char* origin(bool given) { return given ? "given" : "found"; }

// Describes one direction. The settled grid tells what lies on the sheet, while size, pitch, count
// and start are the values the command leads to, and the two counts may differ. A decided of 0 or
// less means no rival pitch. glyphLines must be a plural ending in a single s, because the
// singular is cut from it below.
std::string axisLines(const char* title, const char* sizeName, const char* lineName,
                      const char* glyphLines, const AxisAnalysis& axis, const RuleLines& rules,
                      int64_t decided, int32_t size, int32_t pitch, int32_t count,
                      bool offsetGiven, int64_t start, const ReportNotes& notes = {}) {
    const AxisGrid& g = axis.settled;
    std::string text = std::string(title) + ": " + str(g.count) + " of " + str(size) + " " +
                       lineName + "s at a pitch of " + str(pitch) + ", the first from " +
                       str(start) + "\n";
    text += std::string("  ") + sizeName + " " + str(size) + " (" + origin(axis.sizeGiven) +
            "), pitch " + str(pitch) + " (" + origin(axis.pitchGiven) + "), count " + str(count) +
            " (" + origin(axis.countGiven) + "), start " + str(start) + " (" +
            (offsetGiven ? "from the given offset" : "found") + ")\n";
    // The paper row is asked about first: a count raised for it can differ from g.count too, and
    // the second branch would then wrongly speak of glyphs after a blank cell. A count the user
    // gave gets neither explanation.
    if (notes.paperRowCounted && !axis.countGiven)
        text += "  the count takes in a glyph row of paper below the last, added to the prepared "
                "sheet: the converter ends there, writes nothing of it, and does not warn\n";
    else if (count != g.count && !axis.countGiven)
        text += "  the count is one more than the " + str(g.count) +
                " glyph rows: the converter ends the last glyph row it counts at its first blank "
                "cell, and glyphs follow one in the last row\n";
    if (notes.pitchToBottom)
        text += "  one glyph row: its pitch reaches the bottom of the sheet, so the converter "
                "stops after it without a warning\n";
    if (g.noSeparator)
        text += std::string("  no blank ") + lineName + " separates the cells; the grid starts at " +
                "the first ink " + lineName + "\n";
    // The share is a fraction; adding 0.5 before the cast rounds it to the nearest whole percent,
    // so 0.976 becomes 98 and not 97.
    if (g.wholeCells)
        text += std::string("  no ") + lineName + " is blank across the sheet; the cells fill it, " +
                "and in " + str(static_cast<int64_t>(g.separatorShare * 100 + 0.5)) + " % of them the " +
                (g.separatorLast ? "last " : "first ") + lineName + " is blank: each window is the whole cell\n";
    if (g.leadingBlankCells > 0) {
        // "glyph rows 0-1 hold ... blank glyphs", "glyph row 0 holds ... a blank glyph"
        const bool many = g.leadingBlankCells > 1;
        const std::string plural = glyphLines;
        // With 2 blank cells and "rows" this reads "glyph rows 0-1 hold"; with 1 the final s is
        // dropped for "glyph row 0 holds". One reason follows in brackets: a whole font goes
        // before a full row, and filling the sheet is what remains when neither applies.
        text += "  glyph " + (many ? plural + " 0-" + str(g.leadingBlankCells - 1) + " hold no ink and are written as "
                                          "blank glyphs ("
                                   : plural.substr(0, plural.size() - 1) + " 0 holds no ink and is written as a "
                                                                            "blank glyph (") +
                (g.leadingBlankFont > 0 ? "with them the sheet holds " + str(g.leadingBlankFont) + " glyphs, a whole font"
                 : g.leadingBlankRow    ? "with it the row holds " + str(g.count) + " glyphs, as a chart's rows do"
                                        : std::string("the grid fills the sheet")) +
                ")\n";
    }
    if (rules.found) {
        // Lines between n cells number n - 1, and a frame adds one at each end. For 4 cells, 3
        // lines lie between them and 5 make a frame, so more lines than cells means the outer ones
        // are there. Leading blank cells are taken off first, so that they do not hide a frame.
        const bool frame = rules.count > g.count - g.leadingBlankCells;
        text += "  grid lines of " + str(rules.width) + (rules.width == 1 ? " pixel" : " pixels") +
                " between the cells" + (frame ? " and around them" : "") + ", left out (every " +
                str(rules.pitch) + " " + lineName + "s from " + str(rules.first) + ")\n";
    }
    if (decided > 0)
        text += "  the given pitch " + str(pitch) + " decides: a pitch of " + str(decided) +
                " fits the sheet nearly as well\n";
    text += "  runeplate's own detection: " + axis.detection + "\n";
    return text;
}

// How a sheet drawn at a scale is converted, and how to get the font at its
// own size instead.
std::string scaleLines(const InspectArgs& args, const DrawnScale& scale) {
    // Called by gridReport only for a sheet that is scaled. It leaves the command for the sheet as
    // drawn alone and only suggests another route, through a smaller image that has to be
    // inspected afresh.
    std::string text;
    if (scale.scanLines) {
        text = "Scale: every pixel is drawn 2 pixels wide with a blank row below it (scan lines); "
               "the command converts the glyphs as drawn, twice their size.\n";
    } else {
        text = "Scale: every pixel is drawn as a " + str(scale.scaleX) + " x " + str(scale.scaleY) +
               " block; the command converts the glyphs as drawn, " + str(scale.scaleX) +
               " times their size.\n";
    }
    char percent[32];
    // Decimals matter for factors that do not divide 100: at a factor of 3, 33.333 % of 3000
    // columns is 999.99, while a plain 33 % would be 990 and shift the sampled pixels off their
    // blocks.
    std::snprintf(percent, sizeof percent, "%.3f", 100.0 / static_cast<double>(scale.scaleX));
    const std::string small = pathStem(args.sheet) + "-1x.png";
    text += "  For the font at its own size, scale the image down first and inspect that, e.g. "
            "convert " + shellQuote(args.sheet) + " -sample " + percent + "% " + shellQuote(small) +
            " (ImageMagick)";
    // A phase other than 0 means the blocks do not start at the sheet's corner, so the crop has to
    // come before the sampling.
    if (scale.phaseX != 0 || scale.phaseY != 0)
        text += " after cropping " + str(scale.phaseX) + " columns at the left and " +
                str(scale.phaseY) + " rows at the top (-crop +" + str(scale.phaseX) + "+" +
                str(scale.phaseY) + ")";
    return text + ".\n";
}

// Above the grid, the band of rows next to it is labels above the columns
// when a title lies above that band: the first row of that band, or
// INT64_MAX when there is none. Only lost ink of the one kind counts.
int64_t labelsAboveFrom(const WindowPlan& plan, bool ofGlyphs) {
    // A negative cellRow marks ink above the first glyph row. Each piece gives its inclusive range
    // of rows, and pieces side by side, such as the letters of one title, give ranges that
    // overlap.
    std::vector<std::pair<int64_t, int64_t>> bands;  // rows top ... bottom
    for (const LostInk& lost : plan.lost)
        if (lost.cellRow < 0 && lost.ofGlyphs() == ofGlyphs) bands.emplace_back(lost.top, lost.bottom);
    // Sorted by top row, so the merging pass need only compare each range with the last merged
    // one.
    std::sort(bands.begin(), bands.end());
    std::vector<std::pair<int64_t, int64_t>> merged;
    for (const auto& band : bands) {
        // The + 1 joins ranges that touch: rows 2-5 and 6-9 become 2-9, while 2-5 and 7-9 stay
        // apart because row 6 is blank. The maximum is needed since a range may lie inside the one
        // before it, as 3-4 does in 2-9.
        if (!merged.empty() && band.first <= merged.back().second + 1)
            merged.back().second = std::max(merged.back().second, band.second);
        else
            merged.push_back(band);
    }
    // A single band is taken for a title. INT64_MAX then makes the caller's test lost.top >=
    // labelsFrom fail for real rows, so nothing is called a label.
    return merged.size() >= 2 ? merged.back().first : INT64_MAX;
}

// Ink outside the grid gathered as a person sees it: what lies above the
// grid (a title, column labels), left or right of it (row labels), below
// it; a few pixels are a stray mark. Ink inside the grid is listed by cell.
std::string lostInkLines(const SheetAnalysis& a, const WindowPlan& plan, bool ofGlyphs) {
    // The order is relied on: the first four values index both regions and names, so kInside,
    // which has no slot in either, must stay last.
    enum Region { kAbove, kLeft, kRight, kBelow, kInside };
    struct Gathered {
        uint64_t pixels = 0;
        int64_t left = 0, top = 0, right = -1, bottom = -1;
        void add(const LostInk& lost) {
            // The first piece replaces the box outright; widening from the initial left and top of
            // 0 would stretch each box to the sheet's corner. A pixel count of 0 marks the empty
            // state, so this must run before the count grows.
            if (pixels == 0) left = lost.left, top = lost.top, right = lost.right, bottom = lost.bottom;
            pixels += lost.pixels;
            left = std::min(left, lost.left), right = std::max(right, lost.right);
            top = std::min(top, lost.top), bottom = std::max(bottom, lost.bottom);
        }
    };
    Gathered regions[4];
    const int64_t labelsFrom = labelsAboveFrom(plan, ofGlyphs);
    Gathered nextAbove;
    std::vector<const LostInk*> cells;
    for (const LostInk& lost : plan.lost) {
        if (lost.ofGlyphs() != ofGlyphs) continue;
        // Rows are tested before columns in the choice below, so ink above and to the left of the
        // grid counts as above it, and ink below and to the right as below it. The left and right
        // regions thus hold only ink level with the glyph rows.
        const AxisGrid& rows = a.rows.settled;
        const AxisGrid& columns = a.columns.settled;
        // Glyph ink is named by its cell wherever it lies.
        const Region region = ofGlyphs ? kInside
                              : lost.cellRow < 0 ? kAbove
                              : lost.cellRow >= rows.count ? kBelow
                              : lost.cellColumn < 0 ? kLeft
                              : lost.cellColumn >= columns.count ? kRight
                                                                 : kInside;
        if (region == kInside)
            cells.push_back(&lost);
        else if (region == kAbove && lost.top >= labelsFrom)
            nextAbove.add(lost);
        else
            regions[region].add(lost);
    }
    const auto where = [](const Gathered& g) {
        return " at x " + str(g.left) + (g.right > g.left ? "-" + str(g.right) : "") + ", y " +
               str(g.top) + (g.bottom > g.top ? "-" + str(g.bottom) : "");
    };
    // At most 4 pixels in a box of at most 3 x 3, the bounds being inclusive. It is applied to the
    // whole region, so two specks far apart in one region make a wide box and are reported under
    // the region's name instead.
    const auto mark = [](const Gathered& g) {
        return g.pixels <= 4 && g.right - g.left < 3 && g.bottom - g.top < 3;
    };
    const char* const names[] = {"a title above the grid", "labels left of the glyph rows",
                                 "labels right of the glyph rows", "ink below the grid"};
    std::string text;
    for (int r = 0; r < 4; ++r) {
        const Gathered& g = regions[r];
        if (g.pixels == 0 && !(r == kAbove && nextAbove.pixels > 0)) continue;
        if (g.pixels == 0) {
            text += "    labels above the columns: " + str(static_cast<int64_t>(nextAbove.pixels)) +
                    " pixels" + where(nextAbove) + "\n";
            continue;
        }
        if (mark(g))
            text += "    a stray mark" +
                    (g.pixels > 1 ? std::string(" of ") + str(static_cast<int64_t>(g.pixels)) + " pixels" : "") +
                    where(g) + "\n";
        else
            text += std::string("    ") + names[r] + ": " + str(static_cast<int64_t>(g.pixels)) +
                    " pixels" + where(g) + "\n";
        // Printed straight after the title, ahead of the other regions, because both lie above the
        // grid.
        if (r == kAbove && nextAbove.pixels > 0)
            text += "    labels above the columns: " + str(static_cast<int64_t>(nextAbove.pixels)) +
                    " pixels" + where(nextAbove) + "\n";
    }
    for (size_t i = 0; i < cells.size(); ++i) {
        // With 15 cells, twelve are listed and the line says "and 3 more cells"; with exactly
        // twelve the loop ends before this is reached.
        if (i == kPlacesListed) {
            text += "    and " + std::to_string(cells.size() - i) + " more cells\n";
            break;
        }
        const LostInk& lost = *cells[i];
        text += "    " + std::to_string(lost.pixels) + " in cell row " + str(lost.cellRow) +
                " column " + str(lost.cellColumn) + " at x " + str(lost.left) + "-" +
                str(lost.right) + ", y " + str(lost.top) + "-" + str(lost.bottom) + "\n";
    }
    return text;
}

}  // namespace

// Makes a word that a POSIX shell reads back as one argument with the same characters. Words made
// only of the listed characters stay bare to keep the command readable. An empty word must be
// quoted, or it would vanish from the command and move the arguments after it.
std::string shellQuote(const std::string& word) {
    bool plain = !word.empty();
    for (char c : word)
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || std::string("_@%+=:,./-").find(c) != std::string::npos);
    if (plain) return word;
    std::string quoted = "'";
    // Nothing can be escaped inside single quotes, so a quote in the word closes the string, adds
    // an escaped quote and opens it again: it's becomes 'it'\''s'.
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// The fallback keeps a destination built from the stem from being a bare extension such as ".h".
std::string sheetStem(const std::string& path) {
    const std::string stem = pathStem(path);
    return stem.empty() ? "font" : stem;
}

// Converts the sheet as the user named it: only the sheet and destination are filled in, and the
// program and the prepared flag keep the defaults of CommandTarget. The extension follows the
// output form, .bdf for BDF and .h for the others.
std::string convertCommand(const InspectArgs& args, const CommandGrid& grid) {
    CommandTarget target;
    target.sheet = args.sheet;
    target.destination = sheetStem(args.sheet) + (args.options.form == FontForm::bdf ? ".bdf" : ".h");
    return convertCommand(args, grid, target);
}

// Program, sheet and destination come first and are quoted, since they may hold spaces. The six
// grid values are written in every case, found or given, so the command does not depend on a
// search. Other settings appear only when they matter or were given.
std::string convertCommand(const InspectArgs& args, const CommandGrid& grid,
                           const CommandTarget& target) {
    std::string command = shellQuote(target.program) + " " + shellQuote(target.sheet) + " " +
                          shellQuote(target.destination);
    const auto add = [&](const char* key, int32_t value) {
        command += std::string(" ") + key + " " + std::to_string(value);
    };
    add("-cW", grid.charWidth);
    add("-cH", grid.charHeight);
    add("-rX", grid.rasterX);
    add("-rY", grid.rasterY);
    add("-nR", grid.numRows);
    add("-nC", grid.numColumns);
    // An offset of 0 is left out unless the user typed it; the same test serves both directions,
    // and negative values are written as they are.
    if (grid.offsetX != 0 || wasGiven(args, "-oX")) add("-oX", grid.offsetX);
    if (grid.offsetY != 0 || wasGiven(args, "-oY")) add("-oY", grid.offsetY);
    const ConversionOptions& o = args.options;
    if (wasGiven(args, "-f")) add("-f", o.flat);
    // For a prepared sheet the user's own -i is set aside, because it spoke of the original image:
    // inkClear alone decides, and the key is written as 1 or not at all. Otherwise a given -i is
    // repeated with its value, even when that is 0.
    if (target.prepared ? target.inkClear : wasGiven(args, "-i"))
        add("-i", target.prepared ? 1 : o.invert);
    if (wasGiven(args, "-lE")) add("-lE", o.littleEndian);
    if (wasGiven(args, "-c")) add("-c", o.compress);
    // The library forms' keys, each as given.
    if (wasGiven(args, "-fmt")) command += std::string(" -fmt ") + formWord(o.form);
    const std::pair<const char*, int32_t> formKeys[] = {
        {"-cp", o.firstCode}, {"-sp", o.letterSpacing}, {"-pw", o.proportional},
        {"-sw", o.spaceAdvance}, {"-bl", o.baseline}};
    for (const auto& [key, value] : formKeys)
        if (wasGiven(args, key)) add(key, value);
    return command;
}

// Builds the main report in a fixed order: sheet, ink, scale if any, columns, rows, and the
// runner-up if the score overruled the finder. The notes on glyph rows go to the row lines only;
// the column call takes the empty default.
std::string gridReport(const InspectArgs& args, const SheetAnalysis& a, const CommandGrid& grid,
                       const ReportNotes& notes) {
    std::string text = "Sheet: " + args.sheet + ", " + str(a.width) + " x " + str(a.height) +
                       " pixels\n";
    text += "Ink: " +
            (!notes.colours.empty() ? notes.colours
             : a.inverted     ? std::string(args.options.invert > 0
                                                ? "clear bits (inverted by -i)"
                                                : "clear bits (set bits are the majority)")
                              : std::string("set bits (the minority)")) +
            ", columns " + str(a.columns.firstInk) + " to " + str(a.columns.lastInk) + ", rows " +
            str(a.rows.firstInk) + " to " + str(a.rows.lastInk) + "\n" + notes.shades + "\n";
    // Where the converter's windows start: from the first ink line, moved
    // by the offsets (a window left of the sheet starts at its edge).
    if (a.scale.scaled()) text += scaleLines(args, a.scale) + "\n";
    // The two offsets have opposite signs: a positive -oX moves the windows left, a positive -oY
    // moves them down. With the first ink at 5, an offsetX of 2 starts the columns at 3, and it
    // takes an offsetY of -2 to start the rows at 3.
    text += axisLines("Columns", "glyph width", "pixel column", "columns", a.columns, a.ruleColumns,
                      a.columnPitchDecided, grid.charWidth, grid.rasterX, grid.numColumns,
                      wasGiven(args, "-oX"), std::max<int64_t>(a.columns.firstInk - grid.offsetX, 0));
    text += axisLines("Rows", "glyph height", "pixel row", "rows", a.rows, a.ruleRows,
                      a.rowPitchDecided, grid.charHeight, grid.rasterY, grid.numRows,
                      wasGiven(args, "-oY"), a.rows.firstInk + grid.offsetY, notes);
    // Where the score chose against the finder's rules, what it weighed.
    const GridDecision& d = a.decision;
    // If both directions were overruled, only the rows' runner-up is described. The same flag goes
    // to whyItLost, so its wording fits the axis passed with it.
    const bool rows = d.rowsOverruled && d.rowsRunnerUp.found;
    if (rows || (d.columnsOverruled && d.columnsRunnerUp.found))
        text += "The grid scored clearly best of the candidates; the next best, " +
                whyItLost(rows ? d.rowsRunnerUp.axis : d.columnsRunnerUp.axis, rows) + ".\n";
    return text;
}

namespace {

// Glyphs after the blank cell where the last row stops are lost. The
// inspector counts a row of paper more only where the count was found; a
// given one is kept, so the user is told how to get them, when the glyph
// row after the last is paper.
std::string lastRowStopWarning(const SheetAnalysis& a, const CommandGrid& grid, const WindowPlan& plan) {
    if (!plan.lastRowStops || plan.inkCellsAfterStop == 0) return "";
    // The top of the last glyph row plus the pitch is where one more row would begin. With a top
    // of 9, a pitch of 4 and the last ink in row 11, that is row 13, all paper, so raising -nR by
    // one makes the present last row no longer the last.
    const bool paperNext = !plan.glyphRows.empty() && plan.glyphRows.back().top + grid.rasterY > a.rows.lastInk;
    // The cells left out include the blank one itself: with 4 columns and a stop at 1, 3 cells are
    // left out, though at most 2 of them hold ink.
    return "- the last glyph row stops at its blank cell " + std::to_string(plan.lastRowStopsAt) + "; the " +
           std::to_string(plan.columns - plan.lastRowStopsAt) + " cells from there on are left out, " +
           std::to_string(plan.inkCellsAfterStop) + " of them with ink" +
           (a.rows.countGiven && paperNext
                ? "; given -nR " + str(int64_t{grid.numRows} + 1) + ", a glyph row of paper more, the converter writes them"
                : "") +
           "\n";
}

}  // namespace

// Collects the warnings, each block testing its own condition, so several can appear together.
// Lost glyph ink comes first, then ink that belongs to no glyph. The result is empty when no
// condition holds.
std::string warningsReport(const SheetAnalysis& a, const CommandGrid& grid,
                           const WindowPlan& plan) {
    std::string text;
    if (plan.glyphLostPixels > 0) {
        text += "- " + std::to_string(plan.glyphLostPixels) +
                " ink pixels of glyphs lie outside every glyph window that will be written:\n";
        text += lostInkLines(a, plan, true);
        const auto given = [](const AxisAnalysis& axis) {
            return axis.sizeGiven || axis.pitchGiven || axis.countGiven;
        };
        if (given(a.rows) || given(a.columns))
            text += "    the given grid values cut glyphs: correct them, or leave them out to have "
                    "the grid found\n";
    }
    // lostPixels counts both kinds of ink and glyphLostPixels is the part from glyphs, so with 100
    // and 30 this block speaks of 70. The false passed to lostInkLines picks the same kind, which
    // keeps the list in step with the number.
    if (plan.lostPixels > plan.glyphLostPixels) {
        text += "- " + std::to_string(plan.lostPixels - plan.glyphLostPixels) +
                " ink pixels lie outside every glyph window that will be written:\n";
        text += lostInkLines(a, plan, false);
    }
    // Only blank lines at the pitch in use say how wide a glyph's ink is:
    // at another pitch (glyphs that touch in pairs) the cells differ.
    const auto smallBox = [&](const AxisAnalysis& axis, int32_t size, const char* what) {
        // Compares the size the user gave with the one read from the sheet itself: a given width
        // of 5 where the cells hold 7 columns of ink is reported, and a size that was found is
        // not.
        if (axis.found.found && axis.sizeGiven && axis.found.pitch == axis.settled.pitch &&
            int64_t{size} < axis.found.size)
            text += std::string("- the ") + what + " " + str(size) + " is smaller than the " +
                    str(axis.found.size) + " lines of ink a cell holds\n";
    };
    smallBox(a.columns, grid.charWidth, "glyph width");
    smallBox(a.rows, grid.charHeight, "glyph height");
    // A strip inside a margin: blank glyphs before its first (the space)
    // look just like more margin.
    const auto roomBefore = [&](const AxisGrid& along, const AxisGrid& across, const char* lineName) {
        // Only a single strip of glyphs qualifies, and one with leading blank cells is skipped
        // because the grid already begins with blanks. The pitch test protects the division below,
        // and a start smaller than the pitch leaves no room for a whole cell.
        if (!along.found || !across.found || across.count != 1 || along.leadingBlankCells > 0 ||
            along.pitch <= 0 || along.start < along.pitch)
            return;
        // Whole cells only: a start of 20 at a pitch of 8 has room for 2 blank glyphs, and the 4
        // pixels over are ignored.
        const int64_t room = along.start / along.pitch;
        text += "- the glyphs begin " + str(along.start) + " pixel " + lineName + " from the sheet's edge, room for " +
                str(room) + (room == 1 ? " blank glyph" : " blank glyphs") +
                " before the first: if the font begins with one (a space), cut the sheet to the cells, the "
                "first blank one at its edge and the last glyph's at the other\n";
    };
    // Asked once along each direction, with the other one required to hold a single row or column,
    // so horizontal and vertical strips are both covered.
    roomBefore(a.columns.settled, a.rows.settled, "columns");
    roomBefore(a.rows.settled, a.columns.settled, "rows");
    if (plan.blankGlyphs > 0) {
        text += "- " + std::to_string(plan.blankGlyphs) +
                (plan.blankGlyphs == 1 ? " cell" : " cells") +
                " will be written as blank glyphs (glyph row, column):";
        // The plan may list fewer cells than it counts; all listed ones are printed, and the dots
        // after them show that there are more.
        for (const auto& [row, column] : plan.blankCells)
            text += " (" + std::to_string(row) + ", " + std::to_string(column) + ")";
        text += plan.blankGlyphs > plan.blankCells.size() ? " ...\n" : "\n";
    }
    text += lastRowStopWarning(a, grid, plan);
    if (!plan.glyphRows.empty() && plan.glyphRows.back().lines < grid.charHeight) {
        const int64_t lines = plan.glyphRows.back().lines;
        text += "- the last glyph row gets only " + str(lines) + " of its " + str(grid.charHeight) +
                " lines: ";
        // A negative offsetY puts the windows above the first ink row, so its negation is the
        // positive number of rows to name: -2 is printed as 2, both as the distance and as the
        // blank rows to add.
        if (grid.offsetY < 0)
            text += "the converter counts rows from the first ink row, " + str(-grid.offsetY) +
                    " below the window's top, and stops at the bottom of the sheet; " + str(-grid.offsetY) +
                    " more blank rows below the glyphs would avoid it\n";
        else
            text += "the bottom of the sheet cuts it short\n";
    }
    if (plan.repeatedInkRows > 0)
        text += "- " + std::to_string(plan.repeatedInkRows) +
                " glyph lines lie past the edge of the sheet and repeat its inked edge row\n";
    return text;
}

// The harmless counterpart of lastRowStopWarning: ink after the stop leads to the warning, no ink
// leads to this note, so a plan gets at most one of the two.
std::string lastRowNote(const WindowPlan& plan) {
    // A last glyph row that is all paper ends the conversion and loses
    // nothing; nor do blank cells after the one it stops at.
    if (!plan.lastRowStops || plan.lastRowStopsAt == 0 || plan.inkCellsAfterStop > 0) return "";
    const uint64_t rest = plan.columns - plan.lastRowStopsAt;
    return "  the last glyph row ends at its blank cell " + std::to_string(plan.lastRowStopsAt) + ": the " +
           std::to_string(rest) + (rest == 1 ? " cell from there on holds" : " cells from there on hold") +
           " no ink\n";
}

// Used when two pitches fit about equally well and the user has to choose. The tie concerns one
// direction, and tie.rows selects the grid, the keys and the nouns together, so they must be
// changed together.
std::string tieReport(const InspectArgs& args, const SheetAnalysis& a) {
    const GridTie& tie = a.tie;
    const AxisGrid& chosen = tie.rows ? a.rows.settled : a.columns.settled;
    const char* key = tie.rows ? "-rY" : "-rX";
    const char* lines = tie.rows ? "pixel rows" : "pixel columns";
    std::string text = "Sheet: " + args.sheet + ", " + str(a.width) + " x " + str(a.height) +
                       " pixels\n";
    text += std::string("Two grids explain the sheet nearly equally well: the glyphs sit alike in ") +
            str(static_cast<int64_t>(tie.agreement * 100 + 0.5)) + " % and " +
            str(static_cast<int64_t>(tie.otherAgreement * 100 + 0.5)) +
            " % of their cells, and both hold every ink " + (tie.rows ? "row" : "column") +
            ". Give the " + (tie.rows ? "vertical" : "horizontal") + " pitch (" + key +
            ") that is right:\n";
    // Both candidates are printed in the same form, the settled one first, so they can be compared
    // and either command copied.
    for (const AxisGrid* g : {&chosen, &tie.other}) {
        text += "  " + std::string(key) + " " + str(g->pitch) + ": " + str(g->count) + " of " +
                str(g->size) + " " + lines + " at a pitch of " + str(g->pitch) + ", the first from " +
                str(g->start) + "\n";
        // The whole direction, not the pitch alone: given only a pitch, the
        // search may still find other windows or another count at it (a
        // first glyph row taken for a title).
        text += "    runeplate-inspect " + shellQuote(args.sheet) + " " + key + " " + str(g->pitch) + " " +
                (tie.rows ? "-cH " : "-cW ") + str(g->size) + " " + (tie.rows ? "-nR " : "-nC ") + str(g->count) +
                "\n";
    }
    return text;
}

// One line with three counts, where glyph ink is taken off the total so that no pixel is counted
// twice: 100 lost pixels, 30 of them from glyphs, read as 70 and 30. If any count is above 0, the
// zeros are printed too.
std::string lostInkSummary(const WindowPlan& plan, uint64_t faintCells) {
    if (plan.lostPixels == 0 && faintCells == 0) return "";
    return "Lost ink: " + std::to_string(plan.lostPixels - plan.glyphLostPixels) +
           " pixels set apart, " + std::to_string(plan.glyphLostPixels) + " pixels of glyphs, " +
           std::to_string(faintCells) + " faint cells\n";
}

// Uses the same test for a short last row as warningsReport, so the two agree on whether glyph
// lines are missing or the warning comes with whole rows.
std::string incompleteSummary(const WindowPlan& plan, const CommandGrid& grid) {
    if (!plan.incomplete) return "";
    const bool cut = !plan.glyphRows.empty() && plan.glyphRows.back().lines < grid.charHeight;
    return std::string("Converter warning: possibly incomplete conversion, ") +
           (cut ? "last glyph row cut short\n" : "every glyph row whole\n");
}

// Silent unless many() holds. The first number is the sum of the two that follow: 30 taken as ink
// and 12 as paper are reported as 42.
std::string shadesLine(const ShadeSplit& shades) {
    if (!shades.many()) return "";
    return "Shades: " + str(static_cast<int64_t>(shades.inkShades + shades.paperShades)) +
           " pixels lie between paper and ink; at the threshold of " + str(shades.threshold) +
           " %, " + str(static_cast<int64_t>(shades.inkShades)) + " were taken as ink and " +
           str(static_cast<int64_t>(shades.paperShades)) + " as paper\n";
}

std::string faintCellsReport(const std::vector<FaintCell>& cells, const ShadeSplit& shades) {
    if (cells.empty()) return "";
    const bool one = cells.size() == 1;
    std::string text = "- " + std::to_string(cells.size()) + (one ? " cell holds" : " cells hold") +
                       " only ink fainter than the threshold (" + str(shades.threshold) +
                       " %), taken for paper: " + (one ? "it" : "they") +
                       " will be written blank (glyph row, column):\n";
    // Starts at the end of the scale that any cell can move: 0 where the largest threshold is
    // sought, 100 where the smallest is.
    int needed = shades.inkBelow ? 0 : 100;
    // Runs through all cells even after the listing stops, because the suggested threshold depends
    // on each of them; a break after the twelfth could leave a later, fainter cell blank.
    for (size_t i = 0; i < cells.size(); ++i) {
        const FaintCell& c = cells[i];
        // Judged by the cell's inkiest pixel, so the advice brings back some ink in each cell, not
        // necessarily all of it. With inkBelow, needs of 60 and 72 give "72 or more"; otherwise 40
        // and 30 give "30 or less".
        const int taking = thresholdTaking(c.inkiest, shades.inkBelow);
        needed = shades.inkBelow ? std::max(needed, taking) : std::min(needed, taking);
        if (i < kPlacesListed)
            text += "    (" + std::to_string(c.glyphRow) + ", " + std::to_string(c.column) + "): " +
                    std::to_string(c.pixels) + " pixels at x " + str(c.left) + "-" + str(c.right) +
                    ", y " + str(c.top) + "-" + str(c.bottom) + "\n";
        else if (i == kPlacesListed)
            text += "    and " + std::to_string(cells.size() - i) + " more cells\n";
    }
    return text + "    render the sheet without anti-aliasing, or give a threshold that takes " +
           (one ? "its" : "their") + " ink: -th " + std::to_string(needed) +
           (shades.inkBelow ? " or more\n" : " or less\n");
}
