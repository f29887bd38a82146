// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which of the window's own controls has the focus, and the got- and lost-focus handlers
// that run when it moves. The engine's focus changes and the user's (a click, Tab) both go
// through here, so the handlers run exactly once per move and also while the window is not
// the active one. Focus that leaves for a message box or another window, and comes back
// from it, is not a move between controls and runs nothing.
//
// The engine's moves take effect here at once, but reach the window system only when the
// handling of the key (or click) that made them is over: every posted line takes the focus
// to the tape, so that it scrolls to its end, and straight back to the entry. Given to Qt,
// each of those moves repaints the tape's whole frame and what lies behind its edges, and
// wakes the caret of both boxes, for a picture that ends where it began. A key the window
// system had already queued behind the one that moved the focus (a fast typist's keys come
// in bursts) would still reach the control Qt had: the move is handed over before it.

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>

namespace tallyrow {

class FocusTracker : public QObject {
public:
    explicit FocusTracker(QObject* parent = nullptr) : QObject(parent) {}

    // Follows w's focus; got and lost may be empty for controls without handlers.
    void track(QWidget* w, std::function<void()> got = {}, std::function<void()> lost = {});

    // Moves the focus to w, running the handlers; w takes the window system's focus once
    // the event being handled now is over.
    void moveTo(QWidget* w);
    QWidget* current() const { return current_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Handlers {
        std::function<void()> got;
        std::function<void()> lost;
    };
    std::map<const QWidget*, Handlers> handlers_;
    QPointer<QWidget> current_;
    bool handOverQueued_ = false;
    void runMove(QWidget* w);
    void handOver();

    // While a hand-over waits, hands it over before a key reaches this window's controls,
    // and passes the key on to the control that has the focus then.
    class KeyGate : public QObject {
    public:
        explicit KeyGate(FocusTracker& tracker) : tracker_(tracker) {}

    protected:
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        FocusTracker& tracker_;
    };
    KeyGate keyGate_{*this};
};

} // namespace tallyrow
