#pragma once

#include <string>

// How the printed command names the converter: "runeplate" when a shell
// finds it on the PATH; otherwise the runeplate that stands beside this
// program (a build tree), by its path, so that pasting the command works.
std::string converterProgram();
