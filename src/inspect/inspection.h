#pragma once

#include <string>

#include "inspect/inspect_args.h"
#include "inspect/sheet_grid.h"
#include "inspect/window_plan.h"

class FontSheet;

// Everything runeplate-inspect works out about a loaded sheet, before it
// prints anything.
struct Inspection {
    SheetAnalysis analysis;  // analysis.ok false: no grid
    CommandGrid grid;        // the values the command hands the converter
    std::string refusal;     // why the converter would refuse that grid, or ""
    WindowPlan windows;      // what it will cut out
};

// Normalises the sheet's polarity, finds the grid, settles the command's
// values and plans its windows.
Inspection inspectSheet(FontSheet& sheet, const InspectArgs& args);

// The options of the printed command, as the converter will hold them.
ConversionOptions commandOptions(const InspectArgs& args, const CommandGrid& grid);
