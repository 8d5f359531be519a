#pragma once

// The whole runeplate-inspect run; returns the exit status:
// 0 a grid that writes every ink pixel, 3 a grid that leaves ink out,
// 1 a refused sheet or no grid, 2 a bad option value.
int runInspect(int argc, const char* const* argv);

// Keeps freed buffers of the C library's heap for the next allocation (see
// run_inspect.cpp); once, before runInspect().
void keepFreedBuffers();
