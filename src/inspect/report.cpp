#include "inspect/report.h"

#include <algorithm>
#include <string>

#include "sheet/font_sheet.h"

namespace {

constexpr size_t kPlacesListed = 12;

std::string str(int64_t v) { return std::to_string(v); }

const char* origin(bool given) { return given ? "given" : "found"; }

bool inside(int64_t cell, const AxisGrid& grid) { return cell >= 0 && cell < grid.count; }

std::string axisLines(const char* title, const char* sizeName, const char* lineName,
                      const AxisAnalysis& axis, int32_t size, int32_t pitch, int32_t count,
                      bool offsetGiven, int64_t start, const ReportNotes& notes = {}) {
    const AxisGrid& g = axis.settled;
    std::string text = std::string(title) + ": " + str(g.count) + " of " + str(size) + " " +
                       lineName + "s at a pitch of " + str(pitch) + ", the first from " +
                       str(start) + "\n";
    text += std::string("  ") + sizeName + " " + str(size) + " (" + origin(axis.sizeGiven) +
            "), pitch " + str(pitch) + " (" + origin(axis.pitchGiven) + "), count " + str(count) +
            " (" + origin(axis.countGiven) + "), start " + str(start) + " (" +
            (offsetGiven ? "from the given offset" : "found") + ")\n";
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
    text += "  runeplate's own detection: " + axis.detection + "\n";
    return text;
}

}  // namespace

std::string shellQuote(const std::string& word) {
    bool plain = !word.empty();
    for (char c : word)
        plain = plain && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || std::string("_@%+=:,./-").find(c) != std::string::npos);
    if (plain) return word;
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string sheetStem(const std::string& path) {
    const std::string stem = pathStem(path);
    return stem.empty() ? "font" : stem;
}

std::string convertCommand(const InspectArgs& args, const CommandGrid& grid) {
    CommandTarget target;
    target.sheet = args.sheet;
    target.destination = sheetStem(args.sheet) + ".h";
    return convertCommand(args, grid, target);
}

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
    if (grid.offsetX != 0 || wasGiven(args, "-oX")) add("-oX", grid.offsetX);
    if (grid.offsetY != 0 || wasGiven(args, "-oY")) add("-oY", grid.offsetY);
    const ConversionOptions& o = args.options;
    if (wasGiven(args, "-f")) add("-f", o.flat);
    if (target.prepared ? target.inkClear : wasGiven(args, "-i"))
        add("-i", target.prepared ? 1 : o.invert);
    if (wasGiven(args, "-lE")) add("-lE", o.littleEndian);
    if (wasGiven(args, "-c")) add("-c", o.compress);
    return command;
}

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
            str(a.rows.firstInk) + " to " + str(a.rows.lastInk) + "\n\n";
    // Where the converter's windows start: from the first ink line, moved
    // by the offsets (a window left of the sheet starts at its edge).
    text += axisLines("Columns", "glyph width", "pixel column", a.columns, grid.charWidth,
                      grid.rasterX, grid.numColumns, wasGiven(args, "-oX"),
                      std::max<int64_t>(a.columns.firstInk - grid.offsetX, 0));
    text += axisLines("Rows", "glyph height", "pixel row", a.rows, grid.charHeight, grid.rasterY,
                      grid.numRows, wasGiven(args, "-oY"), a.rows.firstInk + grid.offsetY, notes);
    return text;
}

std::string warningsReport(const SheetAnalysis& a, const CommandGrid& grid,
                           const WindowPlan& plan) {
    std::string text;
    if (plan.lostPixels > 0) {
        text += "- " + std::to_string(plan.lostPixels) +
                " ink pixels lie outside every glyph window that will be written:\n";
        for (size_t i = 0; i < plan.lost.size(); ++i) {
            if (i == kPlacesListed) {
                text += "    and " + std::to_string(plan.lost.size() - i) + " more places\n";
                break;
            }
            const LostInk& lost = plan.lost[i];
            const bool inGrid = inside(lost.cellRow, a.rows.settled) &&
                                inside(lost.cellColumn, a.columns.settled);
            text += "    " + std::to_string(lost.pixels) + " in " +
                    (inGrid ? "cell row " + str(lost.cellRow) + " column " + str(lost.cellColumn)
                            : std::string("no cell (outside the grid)")) +
                    " at x " + str(lost.left) + "-" + str(lost.right) + ", y " + str(lost.top) +
                    "-" + str(lost.bottom) + "\n";
        }
    }
    const auto smallBox = [&](const AxisAnalysis& axis, int32_t size, const char* what) {
        if (axis.found.found && axis.sizeGiven && int64_t{size} < axis.found.size)
            text += std::string("- the ") + what + " " + str(size) + " is smaller than the " +
                    str(axis.found.size) + " lines of ink a cell holds\n";
    };
    smallBox(a.columns, grid.charWidth, "glyph width");
    smallBox(a.rows, grid.charHeight, "glyph height");
    if (plan.blankGlyphs > 0) {
        text += "- " + std::to_string(plan.blankGlyphs) +
                " cells will be written as blank glyphs (glyph row, column):";
        for (const auto& [row, column] : plan.blankCells)
            text += " (" + std::to_string(row) + ", " + std::to_string(column) + ")";
        text += plan.blankGlyphs > plan.blankCells.size() ? " ...\n" : "\n";
    }
    // A last glyph row that is all paper ends the conversion and loses nothing.
    if (plan.lastRowStops && (plan.lastRowStopsAt > 0 || plan.inkCellsAfterStop > 0))
        text += "- the last glyph row stops at its blank cell " +
                std::to_string(plan.lastRowStopsAt) + "; the " +
                std::to_string(plan.columns - plan.lastRowStopsAt) + " cells from there on " +
                (plan.inkCellsAfterStop > 0 ? "are left out, " +
                                                  std::to_string(plan.inkCellsAfterStop) +
                                                  " of them with ink\n"
                                            : "are blank and left out\n");
    if (!plan.glyphRows.empty() && plan.glyphRows.back().lines < grid.charHeight) {
        const int64_t lines = plan.glyphRows.back().lines;
        text += "- the last glyph row gets only " + str(lines) + " of its " + str(grid.charHeight) +
                " lines: ";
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
