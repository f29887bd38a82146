#pragma once

// A control's back colour, applied to its palette when its window next paints rather than
// at once. The engine often changes a colour and changes it back within one handler: every
// posted line takes the focus to the tape, which paints the entry white and the tape in the
// focus colour, and hands it back, which undoes both. Each palette set goes through all the
// control's children and repaints them; applying only the last colour of each control, just
// before the window paints, shows the same picture and skips the round trips. A control that
// is not on screen takes its colour at once.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <vector>

namespace tallyrow {

void setDeferredColor(QWidget& control, QPalette::ColorRole role, const QColor& color);

// The colours waiting for one window to paint; a child of the window, found by type.
class DeferredPalette : public QObject {
    Q_OBJECT

public:
    static DeferredPalette& of(QWidget& window);
    void set(QWidget& control, QPalette::ColorRole role, const QColor& color);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DeferredPalette(QWidget& window);
    struct Pending {
        QPointer<QWidget> control;
        QPalette::ColorRole role;
        QColor color;
    };
    std::vector<Pending> pending_;
    void applyAll();
};

} // namespace tallyrow
