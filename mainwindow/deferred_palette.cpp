#include "mainwindow/deferred_palette.h"

#include <QEvent>

#include <algorithm>

namespace tallyrow {
namespace {

void apply(QWidget& control, QPalette::ColorRole role, const QColor& color) {
    if (control.palette().color(role) == color) {
        return;
    }
    QPalette palette = control.palette();
    palette.setColor(role, color);
    control.setPalette(palette);
}

} // namespace

void setDeferredColor(QWidget& control, QPalette::ColorRole role, const QColor& color) {
    if (!control.isVisible()) {
        apply(control, role, color);
        return;
    }
    DeferredPalette::of(*control.window()).set(control, role, color);
}

DeferredPalette::DeferredPalette(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
}

DeferredPalette& DeferredPalette::of(QWidget& window) {
    auto* queue = window.findChild<DeferredPalette*>(QString(), Qt::FindDirectChildrenOnly);
    return queue != nullptr ? *queue : *new DeferredPalette(window);
}

void DeferredPalette::set(QWidget& control, QPalette::ColorRole role, const QColor& color) {
    const auto same = std::find_if(pending_.begin(), pending_.end(), [&](const Pending& p) {
        return p.control == &control && p.role == role;
    });
    if (same != pending_.end()) {
        same->color = color;
    } else {
        pending_.push_back({&control, role, color});
    }
    // The window paints soon, and the colours go on first.
    control.update();
}

// Every paint of a window on screen starts from its update request; a window that is hidden
// and shown again paints anew, so the colours go on when it is shown too.
bool DeferredPalette::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::UpdateRequest || event->type() == QEvent::Show ||
        event->type() == QEvent::Hide) {
        applyAll();
    }
    return QObject::eventFilter(watched, event);
}

void DeferredPalette::applyAll() {
    std::vector<Pending> waiting;
    waiting.swap(pending_);
    for (const Pending& p : waiting) {
        if (p.control != nullptr) {
            apply(*p.control, p.role, p.color);
        }
    }
}

} // namespace tallyrow
