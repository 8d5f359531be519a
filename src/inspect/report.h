#pragma once

#include <string>

#include "inspect/inspect_args.h"
#include "inspect/sheet_grid.h"
#include "inspect/window_plan.h"

// A path or word as one argument of a POSIX shell.
std::string shellQuote(const std::string& word);

// The sheet's stem as the converter derives it, or "font" when that is empty.
std::string sheetStem(const std::string& path);

// runeplate SHEET STEM.h and every option the conversion needs.
std::string convertCommand(const InspectArgs& args, const CommandGrid& grid);

// The grid of both directions, where each value came from, and what the
// converter's own detection would have done.
std::string gridReport(const InspectArgs& args, const SheetAnalysis& analysis,
                       const CommandGrid& grid);

// What the command will lose or add; empty when nothing.
std::string warningsReport(const SheetAnalysis& analysis, const CommandGrid& grid,
                           const WindowPlan& plan);
