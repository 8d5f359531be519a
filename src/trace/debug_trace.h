#pragma once

// Diagnostics for whoever watches the process: standard error and nowhere
// else, so they never mix with the font text or the console art.
void debugTrace(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
