// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's icon for its windows, from the PNGs rendered from tallyrow.svg (drawing the
// SVG would load Qt's SVG code at start-up), built into the program as their pixels.

#include <QIcon>

namespace tallyrow {

QIcon applicationIcon();

} // namespace tallyrow
