// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/focus_tracker.h"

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
        QMetaObject::invokeMethod(this, &FocusTracker::handOver, Qt::QueuedConnection);
    }
}

// Whatever the focus went through, the control that has it now is the one to give it to; a
// got-focus handler may itself have moved it on, and a click may have moved it since. When
// the window is not the active one, Qt keeps the control for the window's next activation.
void FocusTracker::handOver() {
    handOverQueued_ = false;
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

} // namespace tallyrow
