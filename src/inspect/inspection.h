#pragma once

#include <string>

#include "grid/grid_check.h"
#include "inspect/inspect_args.h"
#include "inspect/sheet_grid.h"
#include "inspect/sheet_source.h"
#include "inspect/window_plan.h"

class FontSheet;

// The sheet the command hands the converter when the input is not one it
// can cut as it stands: the drawing with paper added at the right and the
// bottom (or blank rows below the grid left out). Nothing moves.
struct Preparation {
    bool needed = false;
    bool renamed = false;  // the image's own name would not make the arrays compile
    int64_t drawnWidth = 0, drawnHeight = 0;
    int64_t width = 0, height = 0;  // of the prepared sheet
    bool inkClear = false;          // ink stored as clear bits; the command says -i 1
    bool quiet = true;              // the converter will not warn "possibly incomplete"
    bool paperRowCounted = false;   // the count takes in a glyph row of paper below the last
    bool pitchToBottom = false;     // one glyph row, whose pitch reaches the bottom
};

// Everything runeplate-inspect works out about a loaded sheet, before it
// prints anything.
struct Inspection {
    SheetAnalysis analysis;  // analysis.ok false: no grid
    CommandGrid grid;        // the values the command hands the converter
    std::string refusal;     // why the converter would refuse that grid, or ""
    WindowPlan windows;      // what it will cut out
    Preparation preparation;
    GridCheck check;  // the chosen grid against the pieces of ink it cuts
};

// Normalises the sheet's polarity, finds the grid, settles the command's
// values, prepares the sheet when it must (the sheet in memory then becomes
// the prepared one) and plans its windows.
Inspection inspectSheet(FontSheet& sheet, const InspectArgs& args, const SheetSource& source);

// Checks the chosen grid of `result.analysis` against the pieces of ink
// (grid lines left out) into `result.check`. A direction found, not given,
// whose windows cut most of the glyph ink apart slices the glyphs: the
// analysis then fails, with the value to give.
void checkChosenGrid(const FontSheet& sheet, const InspectArgs& args, Inspection& result);

// The options of the printed command, as the converter will hold them.
ConversionOptions commandOptions(const InspectArgs& args, const Inspection& inspection);
