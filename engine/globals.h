#pragma once

// The program-wide variables: the only state shared between the windows.

#include "core/controls.h"

#include <cstdint>

namespace tallyrow::modGlobals {

// Back colour of the text box that has the focus, in both windows (a light cyan until the
// user chooses another).
inline constexpr Color kDefaultTextBackColor = 16777088;
inline Color glngTextBackColor = kDefaultTextBackColor;

// The main window is loaded.
inline bool gblnCalcLoaded = false;

// The financial calculator's configuration asked for by the menu: 1 Loan, 2 Investment,
// 3 Standard.
inline std::int16_t gintFinCalcType = 1;

} // namespace tallyrow::modGlobals
