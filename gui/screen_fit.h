// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A stored window geometry made usable on the screens there are now. The store may hold a
// place on a screen that is gone, or a size no screen can show (which would also make the
// window system allocate a backing store of that size): either would put the window out
// of use, so the size is bounded by the screens' available areas and a place off every
// screen comes back onto the nearest one. What already fits is left exactly as stored.

#include "settings/calc_settings.h"

#include <QList>
#include <QRect>

namespace tallyrow {

// OUTER (pixels) fitted to the AREAS (available screen geometries, pixels); no areas: OUTER.
QRect fitToScreens(const QRect& outer, const QList<QRect>& areas);

// The same for a geometry in twips, keeping the stored twips of every part not changed.
TwipsGeometry fitToScreens(const TwipsGeometry& stored, const QList<QRect>& areas);

// The available geometries of the screens connected now.
QList<QRect> availableScreenAreas();

} // namespace tallyrow
