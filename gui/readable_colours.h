// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Text colours that read on the back colours the program paints itself.

#include <QColor>

namespace tallyrow {

// How far apart two colours are in brightness, from 1 (alike) to 21 (black and white): the
// ratio of their relative luminances, as accessibility guidelines measure contrast.
double contrastRatio(const QColor& a, const QColor& b);

// The text colour for a back colour: preferred (the theme's) where it reads on it, otherwise
// black or white, whichever stands out more. A dark theme's white text on the light focus
// colour turns black; a light theme's black text on a dark colour the user chose turns white.
QColor readableTextOn(const QColor& back, const QColor& preferred);

} // namespace tallyrow
