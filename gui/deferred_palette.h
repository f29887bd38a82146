// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A control's colours, applied to its palette when its window next paints rather than at
// once. The engine often changes a colour and changes it back within one handler: every
// posted line takes the focus to the tape, which paints the entry white and the tape in the
// focus colour, and hands it back, which undoes both. Each palette set goes through all the
// control's children and repaints them; applying only the last colours of each control, in
// one palette set just before the window paints, shows the same picture and skips the round
// trips. A control whose window has nothing on screen yet takes its colours at once.

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QWidget>

#include <array>
#include <initializer_list>
#include <vector>

namespace tallyrow {

// One colour role of a control's palette in each colour group, indexed by
// QPalette::ColorGroup (active, disabled, inactive).
struct RoleColours {
    QPalette::ColorRole role;
    std::array<QColor, QPalette::NColorGroups> groups;
};

void setDeferredColors(QWidget& control, std::initializer_list<RoleColours> colours);

// The colours waiting for one window to paint; a child of the window, found by type.
class DeferredPalette : public QObject {
    Q_OBJECT

public:
    static DeferredPalette& of(QWidget& window);
    void set(QWidget& control, std::initializer_list<RoleColours> colours);
    // Drops what waits for control in the roles of colours.
    void forget(const QWidget& control, std::initializer_list<RoleColours> colours);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DeferredPalette(QWidget& window);
    struct Pending {
        QPointer<QWidget> control;
        std::vector<RoleColours> colours;
    };
    std::vector<Pending> pending_;
    void applyAll();
};

} // namespace tallyrow
