// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/focus_tracker.h"

#include <QCoreApplication>
#include <QFocusEvent>

namespace tallyrow {

void FocusTracker::track(QWidget* w, std::function<void()> got, std::function<void()> lost) {
    handlers_[w] = Handlers{std::move(got), std::move(lost)};
    w->installEventFilter(this);
}

void FocusTracker::runMove(QWidget* w) {
    if (w == current_) {
        return;
    }
    QWidget* previous = current_;
    current_ = w;
    if (previous != nullptr) {
        const auto found = handlers_.find(previous);
        if (found != handlers_.end() && found->second.lost) {
            found->second.lost();
        }
    }
    const auto found = handlers_.find(w);
    if (found != handlers_.end() && found->second.got) {
        found->second.got();
    }
}

void FocusTracker::moveTo(QWidget* w) {
    runMove(w);
    if (!handOverQueued_) {
        handOverQueued_ = true;
        QCoreApplication::instance()->installEventFilter(&keyGate_);
        QMetaObject::invokeMethod(this, &FocusTracker::handOver, Qt::QueuedConnection);
    }
}

// Whatever the focus went through, the control that has it now is the one to give it to; a
// got-focus handler may itself have moved it on, and a click may have moved it since. When
// the window is not the active one, Qt keeps the control for the window's next activation.
void FocusTracker::handOver() {
    if (!handOverQueued_) {
        return;
    }
    handOverQueued_ = false;
    QCoreApplication::instance()->removeEventFilter(&keyGate_);
    QWidget* w = current_;
    if (w != nullptr && w->isEnabled() && w->window()->focusWidget() != w) {
        w->setFocus(Qt::OtherFocusReason);
    }
}

bool FocusTracker::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        // A window's first activation gives the focus to its first control: that is a move
        // too, the first one. Later activations only bring back the focus that was there.
        const bool returning =
            reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
        if (!returning || current_ == nullptr) {
            runMove(static_cast<QWidget*>(watched));
        }
    }
    return false;
}

bool FocusTracker::KeyGate::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        break;
    default:
        return false;
    }
    // Keys the program sends a control itself go where it sends them. The shortcut map's
    // question about a key, which comes first, is never spontaneous.
    if (!event->spontaneous() && event->type() != QEvent::ShortcutOverride) {
        return false;
    }
    auto* target = qobject_cast<QWidget*>(watched);
    const QWidget* moved = tracker_.current_;
    if (target == nullptr || moved == nullptr || target->window() != moved->window()) {
        return false;
    }
    tracker_.handOver();
    QWidget* focused = moved->window()->focusWidget();
    if (focused == nullptr || focused == target) {
        return false;
    }
    // The key was on its way to the control that had the focus before the move.
    QCoreApplication::sendEvent(focused, event);
    return true;
}

} // namespace tallyrow
