// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/screen_fit.h"

#include "gui/units.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

namespace tallyrow {

QRect fitToScreens(const QRect& outer, const QList<QRect>& areas) {
    if (areas.isEmpty()) {
        return outer;
    }
    // No window needs to be larger than the largest screen shows.
    int widest = 1;
    int tallest = 1;
    for (const QRect& area : areas) {
        widest = std::max(widest, area.width());
        tallest = std::max(tallest, area.height());
    }
    QRect fitted(outer.topLeft(),
                 QSize(std::min(outer.width(), widest), std::min(outer.height(), tallest)));

    const QRect* nearest = nullptr;
    qint64 nearestDistance = 0;
    const QPoint centre = fitted.center();
    for (const QRect& area : areas) {
        if (area.intersects(fitted)) {
            return fitted;
        }
        const qint64 dx = std::max({area.left() - centre.x(), 0, centre.x() - area.right()});
        const qint64 dy = std::max({area.top() - centre.y(), 0, centre.y() - area.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = &area;
            nearestDistance = distance;
        }
    }
    const QRect& area = *nearest;
    fitted.setSize(fitted.size().boundedTo(area.size()));
    fitted.moveTo(std::clamp(fitted.left(), area.left(),
                             std::max(area.left(), area.right() - fitted.width() + 1)),
                  std::clamp(fitted.top(), area.top(),
                             std::max(area.top(), area.bottom() - fitted.height() + 1)));
    return fitted;
}

TwipsGeometry fitToScreens(const TwipsGeometry& stored, const QList<QRect>& areas) {
    const QRect outer(twipsToPixels(stored.left), twipsToPixels(stored.top),
                      twipsToPixels(stored.width), twipsToPixels(stored.height));
    const QRect fitted = fitToScreens(outer, areas);
    const auto keepOr = [](float twips, int was, int now) {
        return was == now ? twips : static_cast<float>(pixelsToTwips(now));
    };
    return {keepOr(stored.left, outer.left(), fitted.left()),
            keepOr(stored.top, outer.top(), fitted.top()),
            keepOr(stored.height, outer.height(), fitted.height()),
            keepOr(stored.width, outer.width(), fitted.width())};
}

QList<QRect> availableScreenAreas() {
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens()) {
        areas.append(screen->availableGeometry());
    }
    return areas;
}

} // namespace tallyrow
