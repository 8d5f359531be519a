#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "grid/grid_choice.h"
#include "grid/sheet_finder.h"
#include "inspect/inspect_args.h"
#include "inspect/sheet_source.h"

class FontSheet;

// One direction of the sheet: what the finder saw, what the user fixed, and
// what the converter's own detection would make of it.
struct AxisAnalysis {
    AxisGrid found;    // the finder alone
    AxisGrid settled;  // with the user's values
    bool sizeGiven = false, pitchGiven = false, countGiven = false;
    int64_t firstInk = 0, lastInk = -1;
    int64_t firstBlank = -1;  // the first line without ink, -1 when none
    bool detectionOk = false;
    std::string detection;  // the converter's own result, in words
};

struct SheetAnalysis {
    bool ok = false;
    std::string failure;   // why no grid, for a person
    std::string advice;    // which values to give then
    bool inverted = false;
    bool blankRow = false, blankColumn = false;  // the converter needs one of each
    int64_t width = 0, height = 0;
    AxisAnalysis rows, columns;
    RuleLines ruleRows, ruleColumns;  // grid lines in the ink colour, left out
    DrawnScale scale;
    GridTie tie;  // a second grid nearly as good: the user must choose
    // The grid the sheet shows with no value given, which tells ink of
    // glyphs from ink set apart when given values leave ink out; found false
    // when the sheet shows none by itself.
    AxisGrid ownRows, ownColumns;
    bool ownPending = false;  // values were given: findOwnGrid() has yet to look
    int64_t rowPitchDecided = 0, columnPitchDecided = 0;  // see SheetGrid
    GridDecision decision;  // the scored candidates' verdict and runner-up
    std::vector<InkComponent> pieces;  // see ChosenGrid; empty: not yet read
};

// Makes ink the set bits (as the converter does, unless the source has
// settled the ink already), then finds the grid.
SheetAnalysis analyseSheet(FontSheet& sheet, const InspectArgs& args, const SheetSource& source);

// Looks for the grid the sheet shows with no value given, once, when
// values were given (the sheet as analysed, its polarity normalised).
void findOwnGrid(const FontSheet& sheet, SheetAnalysis& analysis);

// True when line `line` lies in one of the grid's windows.
bool inWindow(int64_t line, const AxisGrid& grid);
