// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's icon for its windows, from the PNGs rendered from tallyrow.svg: decoding a
// few small PNGs costs far less at start-up than loading Qt's SVG code to draw it.

#include <QIcon>

namespace tallyrow {

QIcon applicationIcon();

} // namespace tallyrow
