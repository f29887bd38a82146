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
    // The got-focus handler may itself have moved the focus on.
    if (current_ == w && w->isEnabled()) {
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
