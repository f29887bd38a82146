// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/opaque_scroll_bars.h"

#include <QScrollBar>
#include <QStyle>

namespace tallyrow {

// Marks an area's two scroll bars as opaque only if the area's own style is named "fusion", in any
// letter case.
bool styleFillsScrollBars(const QStyle& style) {
    return style.name().compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0;
}

void markOpaqueScrollBars(QAbstractScrollArea& area) {
    if (!styleFillsScrollBars(*area.style())) {
        return;
    }
    // Qt creates both bars with the area, shown or not, so neither pointer is null.
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        bar->setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

} // namespace tallyrow
