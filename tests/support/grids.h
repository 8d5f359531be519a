#pragma once

#include "grid/grid_finder.h"

// A found grid of `count` windows of `size` lines, `pitch` apart from `start`.
inline AxisGrid foundGrid(int64_t start, int64_t size, int64_t pitch, int64_t count) {
    AxisGrid grid;
    grid.found = true;
    grid.start = start, grid.size = size, grid.pitch = pitch, grid.count = count;
    return grid;
}
