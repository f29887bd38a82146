// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the command line asks for, decided before any window code runs: the program itself
// takes no arguments, so a plain start costs nothing here.

#include <cstdio>
#include <optional>

namespace tallyrow {

// Prints the help or the version to out, or a one-line error to err, and returns the exit
// status for an argument; says on err that a desktop session is needed, and returns 1, when
// no display is named in the environment. Returns nothing for a normal start.
std::optional<int> commandLineExit(int argc, const char* const argv[], std::FILE* out,
                                   std::FILE* err);

} // namespace tallyrow
