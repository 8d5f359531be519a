#pragma once

// The whole program behind main(): returns the process exit status.
int runRuneplate(int argc, const char* const* argv);
