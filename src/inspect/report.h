#pragma once

#include <string>

#include "image/shades.h"
#include "inspect/faint_cells.h"
#include "inspect/inspect_args.h"
#include "inspect/sheet_grid.h"
#include "inspect/window_plan.h"

// A path or word as one argument of a POSIX shell.
std::string shellQuote(const std::string& word);

// The sheet's stem as the converter derives it, or "font" when that is empty.
std::string sheetStem(const std::string& path);

// What the command runs, on which sheet, into which file.
struct CommandTarget {
    std::string program = "runeplate";
    std::string sheet;        // the sheet the converter reads
    std::string destination;  // the font file it writes
    bool prepared = false;    // the sheet is a prepared one: -i follows its polarity
    bool inkClear = false;    // ... which stores ink as clear bits
};

// PROGRAM SHEET DESTINATION and every option the conversion needs.
std::string convertCommand(const InspectArgs& args, const CommandGrid& grid,
                           const CommandTarget& target);
// runeplate SHEET STEM.h, the sheet as given.
std::string convertCommand(const InspectArgs& args, const CommandGrid& grid);

// What the report says beyond the grid itself.
struct ReportNotes {
    std::string colours;           // how an image's colours became ink; "" for a one-bit BMP
    std::string shades;            // shadesLine() of the image
    bool paperRowCounted = false;  // the count takes in a glyph row of paper below the last
    bool pitchToBottom = false;    // one glyph row, whose pitch reaches the bottom
};

// The grid of both directions, where each value came from, and what the
// converter's own detection would have done.
std::string gridReport(const InspectArgs& args, const SheetAnalysis& analysis,
                       const CommandGrid& grid, const ReportNotes& notes = {});

// Two grids that explain the sheet nearly equally well: each, with the
// value that picks it and the inspector's command with that value.
std::string tieReport(const InspectArgs& args, const SheetAnalysis& analysis);

// What the command will lose or add; empty when nothing.
std::string warningsReport(const SheetAnalysis& analysis, const CommandGrid& grid,
                           const WindowPlan& plan);

// The line that sorts what the command loses for scripts and the build:
// "Lost ink: A pixels set apart, G pixels of glyphs, F faint cells", where
// A is ink set apart from the glyphs (a title, labels, stray marks outside
// every cell), G ink of glyphs the windows cut off, and F the cells whose
// only ink fell on the paper side of the threshold. Empty when all are 0.
// The line under "Glyphs written:" when the last glyph row ends at a blank
// cell with only blank cells after it (a font of 95 in rows of 16): the
// converter writes nothing more, and nothing is lost. "" otherwise.
std::string lastRowNote(const WindowPlan& plan);

std::string lostInkSummary(const WindowPlan& plan, uint64_t faintCells);

// When the converter will print "possibly incomplete conversion", the line
// that says whether a glyph is really cut short: "Converter warning: possibly
// incomplete conversion, every glyph row whole" when it only counts its glyph
// rows from ink above the windows (a title) and the sheet goes on past the
// last, or "..., last glyph row cut short". Empty when it will not warn.
std::string incompleteSummary(const WindowPlan& plan, const CommandGrid& grid);

// "Shades: N pixels lie between paper and ink; ..." when an image has many
// intermediate shades (see ShadeSplit), else "".
std::string shadesLine(const ShadeSplit& shades);

// The warning about windows whose only ink is faint, with the way out; ""
// when there are none.
std::string faintCellsReport(const std::vector<FaintCell>& cells, const ShadeSplit& shades);
