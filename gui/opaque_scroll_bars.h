// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every posted line moves the tape's vertical scroll bar, and a scroll bar that Qt takes for
// see-through has the widgets behind it painted first: its container, the tape's frame, the
// client area and the window, each a large fill. The Fusion style paints every pixel of a
// scroll bar in solid colours (a test checks), so there its scroll bars are marked as
// painting their whole area and what is behind them is left alone. Other styles may draw
// scroll bars with see-through parts (over the text, or with rounded ends) and keep Qt's way.
// The boxes Qt keeps each scroll bar in, which it fills, are marked alike: else a repaint of
// the area (the focus coming or going) repaints the scroll bars as well.

#include <QAbstractScrollArea>

namespace tallyrow {

// Whether the style draws a scroll bar's every pixel opaque.
bool styleFillsScrollBars(const QStyle& style);
void markOpaqueScrollBars(QAbstractScrollArea& area);

} // namespace tallyrow
