// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the runner needs from each window of the program, beyond what any widget offers:
// the window's own view of its text boxes, focus, colours, geometry and state. Every
// window class the runner knows has one driver here; the rest of the runner works on the
// driver and the window's widgets only.

#include "core/controls.h"
#include "settings/calc_settings.h"

#include <QAction>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace tallyrow::script {

class WindowDriver {
public:
    virtual ~WindowDriver() = default;

    virtual QString name() const = 0;
    virtual QWidget& widget() const = 0;
    // The control that has the keyboard focus, as the window's handlers see it.
    virtual QWidget* focusedControl() const = 0;
    // The window's text box NAME as its handlers see it (positions in the engine's units),
    // or null when NAME is no text box of the window.
    virtual TextBox* textBoxNamed(const QString& name) const = 0;
    // The text of box NAME becomes TEXT as a mouse edit would leave it.
    virtual void mouseEdit(const QString& name, const QString& text) = 0;
    virtual Color backColorOf(const QWidget& control) const = 0;
    virtual bool isTopmost() const = 0;
    virtual TwipsGeometry twipsGeometry() const = 0;
    virtual void setTwipsGeometry(const TwipsGeometry& geometry) = 0;
    // The window's own variables that a snapshot shows.
    virtual QJsonObject state() const = 0;
};

// The windows the runner can drive, in the order a snapshot lists them.
const QStringList& knownWindowNames();

// A driver over a top-level widget of the program, or null when the widget is none of the
// known windows.
std::unique_ptr<WindowDriver> driverFor(QWidget& topLevel);

// The named controls of a window: child widgets with an object name of their own, neither
// Qt's internal parts, the window's client area, its menus, nor another window's.
std::vector<QWidget*> controlsOf(const QWidget& window);
QWidget* controlNamed(const QWidget& window, const QString& name);

// The window's named menu items (submenus and separators included).
std::vector<QAction*> menuItemsOf(const QWidget& window);
QAction* menuItemNamed(const QWidget& window, const QString& name);

// A person can choose the item: it is enabled and shown, and so is every menu on the way
// to it.
bool canBeChosen(const QAction& item);

} // namespace tallyrow::script
