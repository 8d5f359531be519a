#pragma once

#include <cstdint>
#include <vector>

#include "grid/grid_finder.h"
#include "grid/sheet_finder.h"
#include "sheet/font_sheet.h"

// What the steps of findSheetGrid share, in the order they fill it: each
// step reads what the ones before it left and moves the grid on. It holds
// copies of the sheet and pointers into itself, so it stays where it is
// made.
struct SheetSearch {
    SheetSearch(const FontSheet& sheet, const AxisGiven& rowGiven, const AxisGiven& columnGiven, int64_t width)
        : sheet(sheet), rowGiven(rowGiven), columnGiven(columnGiven), width(width) {}
    SheetSearch(const SheetSearch&) = delete;
    SheetSearch& operator=(const SheetSearch&) = delete;

    const FontSheet& sheet;  // as given
    AxisGiven rowGiven, columnGiven;
    int64_t width = 0;  // the sheet's own width when it is exact, else 0
    SheetGrid result;   // rule lines, a tie and the values that decided it

    // The sheet without its rule lines (`sheet` itself or `cleaned`), and
    // the one searched for whole cells: the same, or `strayFree`, a copy
    // without the stray marks around dense cells.
    FontSheet cleaned, strayFree;
    const FontSheet* unruled = nullptr;
    const FontSheet* searched = nullptr;

    // Directions given in full are not searched: these are their grids.
    bool rowsFixed = false, columnsFixed = false;
    AxisGrid fixedRows, fixedColumns;

    // The grid so far, and as the lines blank across the sheet folded it.
    AxisGrid rows, columns;
    AxisGrid foldedRows, foldedColumns;

    // Ink per row and per column of the sheet searched.
    std::vector<uint64_t> rowLines, columnLines;
};
