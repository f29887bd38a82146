// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/mirrored_scroll_bars.h"

#include "gui/opaque_scroll_bars.h"
#include "gui/scroll_bar_paint_cache.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QStyleOptionSlider>

namespace tallyrow {

void WatchedScrollBar::sliderChange(SliderChange change) {
    QScrollBar::sliderChange(change);
    if (changed_) {
        changed_();
    }
}

MirrorScrollBar::MirrorScrollBar(QScrollBar& watched)
    : QScrollBar(watched.orientation()), watched_(watched) {
    setFocusPolicy(watched.focusPolicy());
    setInvertedAppearance(watched.invertedAppearance());
    setInvertedControls(watched.invertedControls());
    takeExactly();
    // What the user does here scrolls the text: the watched bar's value follows this one's,
    // except while this one is only taking the watched bar's.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) {
        if (!taking_) {
            watched_.setValue(value);
        }
    });
}

MirrorScrollBar::Shown MirrorScrollBar::shownWith(int minimum, int maximum, int pageStep,
                                                  int value) const {
    QStyleOptionSlider option;
    initStyleOption(&option);
    option.minimum = minimum;
    option.maximum = maximum;
    option.pageStep = pageStep;
    option.sliderPosition = value;
    option.sliderValue = value;
    return {
        style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this),
        minimum == maximum};
}

void MirrorScrollBar::follow() {
    if (held_ || shownWith(minimum(), maximum(), pageStep(), value()) !=
                     shownWith(watched_.minimum(), watched_.maximum(), watched_.pageStep(),
                               watched_.value())) {
        takeExactly();
    }
}

void MirrorScrollBar::takeExactly() {
    taking_ = true;
    setRange(watched_.minimum(), watched_.maximum());
    setPageStep(watched_.pageStep());
    setSingleStep(watched_.singleStep());
    setValue(watched_.value());
    taking_ = false;
}

bool MirrorScrollBar::event(QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        held_ = true;
        takeExactly();
        break;
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::ContextMenu:
    case QEvent::Resize:
    case QEvent::Show:
        takeExactly();
        break;
    case QEvent::MouseButtonRelease:
        held_ = false;
        break;
    default:
        break;
    }
    return QScrollBar::event(event);
}

void mirrorScrollBars(QAbstractScrollArea& area) {
    QStyle* style = area.style();
    if (!styleFillsScrollBars(*style)) {
        return;
    }
    const struct {
        Qt::Orientation orientation;
        Qt::Alignment side;
    } bars[] = {{Qt::Horizontal, Qt::AlignRight}, {Qt::Vertical, Qt::AlignBottom}};
    for (const auto& bar : bars) {
        auto* watched = new WatchedScrollBar(bar.orientation);
        if (bar.orientation == Qt::Vertical) {
            area.setVerticalScrollBar(watched);
        } else {
            area.setHorizontalScrollBar(watched);
        }
        // Qt lays the area out again after every change of a scroll bar's range, in case
        // the bar is to show or hide, and raises the scroll bars' boxes there, which repaints
        // them. A scroll bar always shown never does either.
        const Qt::ScrollBarPolicy policy = bar.orientation == Qt::Vertical
                                               ? area.verticalScrollBarPolicy()
                                               : area.horizontalScrollBarPolicy();
        if (policy == Qt::ScrollBarAlwaysOn) {
            QObject::disconnect(watched, &QAbstractSlider::rangeChanged, &area, nullptr);
        }
        auto* mirror = new MirrorScrollBar(*watched);
        watched->onChange([mirror] { mirror->follow(); });
        // The area outlives its scroll bars, which it deletes before its later children.
        auto* cache = new ScrollBarPaintCache(style->name());
        cache->setParent(&area);
        mirror->setStyle(cache);
        area.addScrollBarWidget(mirror, bar.side);
        // After the style's polish, which clears it.
        mirror->ensurePolished();
        mirror->setAttribute(Qt::WA_OpaquePaintEvent);
        watched->hide();
    }
}

} // namespace tallyrow
