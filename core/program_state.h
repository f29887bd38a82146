// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program-wide variables: the only state shared between the windows. The program owns
// one and hands it to each window and to the engine; a fresh one is the state of a program
// just started.

#include "core/controls.h"

#include <cstdint>

namespace tallyrow {

// A light cyan: the focus colour until the user chooses another.
inline constexpr Color kDefaultTextBackColor = 16777088;

struct ProgramState {
    // Back colour of the text box that has the focus, in both windows.
    Color glngTextBackColor = kDefaultTextBackColor;

    // The main window is loaded.
    bool gblnCalcLoaded = false;

    // The financial calculator's configuration asked for by the menu: 1 Loan, 2 Investment,
    // 3 Standard.
    std::int16_t gintFinCalcType = 1;
};

} // namespace tallyrow
