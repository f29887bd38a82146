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
    for (QScrollBar* bar : {area.horizontalScrollBar(), area.verticalScrollBar()}) {
        bar->setAttribute(Qt::WA_OpaquePaintEvent);
        // The box its scroll bar fills; while it counts as see-through, every repaint of the
        // area (its focus coming and going, its colours) repaints the scroll bar in it too.
        QWidget* container = bar->parentWidget();
        if (container != nullptr && container != &area) {
            container->setAttribute(Qt::WA_OpaquePaintEvent);
        }
    }
}

} // namespace tallyrow
