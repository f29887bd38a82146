// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/deferred_palette.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace tallyrow {
namespace {

template <typename Colours> void applyColours(QWidget& control, const Colours& colours) {
    QPalette palette = control.palette();
    bool changed = false;
    for (const RoleColours& colour : colours) {
        for (int group = 0; group < QPalette::NColorGroups; ++group) {
            const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
            const QColor& wanted = colour.groups[static_cast<std::size_t>(group)];
            if (palette.color(colourGroup, colour.role) != wanted) {
                palette.setColor(colourGroup, colour.role, wanted);
                changed = true;
            }
        }
    }
    if (changed) {
        control.setPalette(palette);
    }
}

} // namespace

// A window that has not painted yet (just shown, before the window system exposed it) or
// cannot paint (hidden, minimized) shows nothing that a round trip would repaint: its controls
// take their colours at once, and any still waiting for an earlier paint are dropped.
void setDeferredColors(QWidget& control, std::initializer_list<RoleColours> colours) {
    QWidget& window = *control.window();
    const QWindow* handle = window.windowHandle();
    if (control.isVisible() && handle != nullptr && handle->isExposed()) {
        DeferredPalette::of(window).set(control, colours);
        return;
    }
    if (auto* queue = window.findChild<DeferredPalette*>(QString(), Qt::FindDirectChildrenOnly)) {
        queue->forget(control, colours);
    }
    applyColours(control, colours);
}

DeferredPalette::DeferredPalette(QWidget& window) : QObject(&window) {
    window.installEventFilter(this);
}

DeferredPalette& DeferredPalette::of(QWidget& window) {
    auto* queue = window.findChild<DeferredPalette*>(QString(), Qt::FindDirectChildrenOnly);
    return queue != nullptr ? *queue : *new DeferredPalette(window);
}

void DeferredPalette::set(QWidget& control, std::initializer_list<RoleColours> colours) {
    auto same = std::find_if(pending_.begin(), pending_.end(),
                             [&](const Pending& p) { return p.control == &control; });
    if (same == pending_.end()) {
        pending_.push_back({&control, {}});
        same = std::prev(pending_.end());
    }
    for (const RoleColours& colour : colours) {
        const auto role = std::find_if(same->colours.begin(), same->colours.end(),
                                       [&](const RoleColours& c) { return c.role == colour.role; });
        if (role != same->colours.end()) {
            *role = colour;
        } else {
            same->colours.push_back(colour);
        }
    }
    // The colours go on at the window's next paint, which this asks for. Repainting the
    // control now would repaint it for a round trip too, which in the end changes nothing;
    // its palette, when it does change, repaints what it must.
    QCoreApplication::postEvent(parent(), new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
}

void DeferredPalette::forget(const QWidget& control, std::initializer_list<RoleColours> colours) {
    for (Pending& p : pending_) {
        if (p.control != &control) {
            continue;
        }
        for (const RoleColours& colour : colours) {
            std::erase_if(p.colours, [&](const RoleColours& c) { return c.role == colour.role; });
        }
    }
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
            applyColours(*p.control, p.colours);
        }
    }
}

} // namespace tallyrow
