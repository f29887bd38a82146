// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tallyrow-script/window_drivers.h"

#include "annuity/window/frmAnnuity.h"
#include "gui/units.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmCalc.h"

#include <QJsonArray>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <functional>

namespace tallyrow::script {
namespace {

// The view's length is passed along because a string_view need not end in a null character. The
// result is a QString with its own copy of the text.
QString tapeTextOf(Operation operation) {
    const std::string_view text = tapeText(operation);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Hands each request on to the calculator window's own methods, so a script sees what the window's
// handlers see. It keeps only a reference, so the window must outlive the driver.
class CalcDriver : public WindowDriver {
public:
    explicit CalcDriver(frmCalc& window) : window_(window) {}

    QString name() const override { return QStringLiteral("frmCalc"); }
    QWidget& widget() const override { return window_; }
    QWidget* focusedControl() const override { return window_.focusedControl(); }
    TextBox* textBoxNamed(const QString& name) const override { return window_.textBoxNamed(name); }
    void mouseEdit(const QString& name, const QString& text) override {
        window_.mouseEdit(name, text);
    }
    Color backColorOf(const QWidget& control) const override {
        return window_.backColorOf(&control);
    }
    bool isTopmost() const override { return window_.isTopmost(); }
    TwipsGeometry twipsGeometry() const override { return window_.twipsGeometry(); }
    void setTwipsGeometry(const TwipsGeometry& geometry) override {
        window_.setTwipsGeometry(geometry);
    }

    // The two operations are written as their tape text rather than as enum numbers. The values
    // are read at the moment of the call, so a snapshot taken before a step finishes shows the
    // state halfway.
    QJsonObject state() const override {
        const CalcState& e = window_.engine().calcState();
        return QJsonObject{
            {QStringLiteral("mdblTotal"), e.mdblTotal},
            {QStringLiteral("mdblMemory"), e.mdblMemory},
            {QStringLiteral("mintMode"), e.mintMode},
            {QStringLiteral("mstrTapeMark"), tapeTextOf(e.mstrTapeMark)},
            {QStringLiteral("mstrPendingOp"), tapeTextOf(e.mstrPendingOp)},
            {QStringLiteral("mblnEntryUsed"), e.mblnEntryUsed},
            {QStringLiteral("mblnEntryPosted"), e.mblnEntryPosted},
            {QStringLiteral("mblnNewCalc"), e.mblnNewCalc},
            {QStringLiteral("mblnTempCalc"), e.mblnTempCalc},
            {QStringLiteral("mblnPointKeyed"), e.mblnPointKeyed},
            {QStringLiteral("chosenLine"), window_.chosenTapeLine()},
            {QStringLiteral("markedLines"), markedLines()},
        };
    }

private:
    frmCalc& window_;

    // Copies the line numbers into JSON in the order the window gives them; with no marked lines
    // the array is empty, not absent.
    QJsonArray markedLines() const {
        QJsonArray lines;
        for (const int line : window_.markedTapeLines()) {
            lines.append(line);
        }
        return lines;
    }
};

// The financial calculator: fixed in size, with its configuration and timing as its state.
class AnnuityDriver : public WindowDriver {
public:
    explicit AnnuityDriver(frmAnnuity& window) : window_(window) {}

    QString name() const override { return QStringLiteral("frmAnnuity"); }
    QWidget& widget() const override { return window_; }
    QWidget* focusedControl() const override { return window_.focusedControl(); }
    TextBox* textBoxNamed(const QString& name) const override { return window_.textBoxNamed(name); }
    // The fields have no mouse handling of their own; their change handling runs.
    void mouseEdit(const QString& name, const QString& text) override {
        // A name that is no text box of the window is passed over without an error, so a caller
        // that needs one must check textBoxNamed first.
        if (TextBox* box = window_.textBoxNamed(name)) {
            // The focus is asked for before the text changes, so that whatever the change sets off
            // comes after the focus request, as it would for a person who clicks into the field
            // first.
            box->setFocus();
            box->setText(text.toStdString());
        }
    }
    Color backColorOf(const QWidget& control) const override {
        return window_.backColorOf(&control);
    }
    bool isTopmost() const override { return false; }
    TwipsGeometry twipsGeometry() const override {
        const QRect frame = window_.frameGeometry();
        // These values are positional: left, top, height, width. Height comes before width, and
        // since all four are floats a swap would still compile. The size is that of the outer
        // frame, title bar included.
        return {static_cast<float>(window_.twipsLeft()), static_cast<float>(window_.twipsTop()),
                static_cast<float>(pixelsToTwips(frame.height())),
                static_cast<float>(pixelsToTwips(frame.width()))};
    }
    // Its size is fixed: only the place changes.
    void setTwipsGeometry(const TwipsGeometry& geometry) override {
        // The casts drop the fraction, so a left of 1234.9 moves the window to 1234. The height
        // and width passed in are ignored.
        window_.moveTwips(static_cast<int>(geometry.left), static_cast<int>(geometry.top));
    }
    QJsonObject state() const override {
        return QJsonObject{
            {QStringLiteral("mintConfiguration"), window_.mintConfiguration},
            {QStringLiteral("mintDue"), window_.mintDue},
            {QStringLiteral("msngPVSign"), static_cast<double>(window_.msngPVSign)},
            {QStringLiteral("msngPmtSign"), static_cast<double>(window_.msngPmtSign)},
            {QStringLiteral("msngFVSign"), static_cast<double>(window_.msngFVSign)},
        };
    }

private:
    frmAnnuity& window_;
};

// The about box: fixed in size, with nothing of its own to show beyond its controls.
class AboutDriver : public WindowDriver {
public:
    explicit AboutDriver(frmAbout& window) : window_(window) {}

    QString name() const override { return QStringLiteral("frmAbout"); }
    QWidget& widget() const override { return window_; }
    // For a top-level widget, Qt's focusWidget gives the child that has, or would get, the focus
    // when the window is active, so this answers even while another window is in front.
    QWidget* focusedControl() const override { return window_.focusWidget(); }
    TextBox* textBoxNamed(const QString& name) const override { return window_.textBoxNamed(name); }
    // The contact box is read-only: a mouse edit leaves it as it is.
    void mouseEdit(const QString& /*name*/, const QString& /*text*/) override {}
    Color backColorOf(const QWidget& control) const override {
        // The qualified name is needed: a plain backColorOf would find this class's own method and
        // call it again without end.
        return tallyrow::backColorOf(control);
    }
    bool isTopmost() const override {
        return window_.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    }
    TwipsGeometry twipsGeometry() const override {
        // The frame's corner is reported, and QWidget::move also places the frame's corner, so
        // reading the geometry and setting it again aims at the same place, up to unit rounding.
        const QRect frame = window_.frameGeometry();
        return {static_cast<float>(pixelsToTwips(frame.x())),
                static_cast<float>(pixelsToTwips(frame.y())),
                static_cast<float>(pixelsToTwips(frame.height())),
                static_cast<float>(pixelsToTwips(frame.width()))};
    }
    // Its size is fixed: only the place changes.
    void setTwipsGeometry(const TwipsGeometry& geometry) override {
        window_.move(twipsToPixels(geometry.left), twipsToPixels(geometry.top));
    }
    QJsonObject state() const override { return {}; }

private:
    frmAbout& window_;
};

// One entry ties a window's object name to the function that builds its driver. The function
// returns null when the widget is not of the expected class.
struct WindowKind {
    QString name;
    std::function<std::unique_ptr<WindowDriver>(QWidget&)> wrap;
};

// The one table of drivable windows, built on the first call. Both knownWindowNames and driverFor
// read it, so a new window needs an entry here, and the order of entries is the order of the
// names.
const std::vector<WindowKind>& windowKinds() {
    static const std::vector<WindowKind> kinds{
        {QStringLiteral("frmCalc"),
         [](QWidget& w) -> std::unique_ptr<WindowDriver> {
             // The object name alone does not prove the class, so the cast checks it before the
             // driver binds a reference to the window.
             auto* calc = dynamic_cast<frmCalc*>(&w);
             return calc != nullptr ? std::make_unique<CalcDriver>(*calc) : nullptr;
         }},
        {QStringLiteral("frmAnnuity"),
         [](QWidget& w) -> std::unique_ptr<WindowDriver> {
             auto* annuity = dynamic_cast<frmAnnuity*>(&w);
             return annuity != nullptr ? std::make_unique<AnnuityDriver>(*annuity) : nullptr;
         }},
        {QStringLiteral("frmAbout"),
         [](QWidget& w) -> std::unique_ptr<WindowDriver> {
             auto* about = dynamic_cast<frmAbout*>(&w);
             return about != nullptr ? std::make_unique<AboutDriver>(*about) : nullptr;
         }},
    };
    return kinds;
}

// Widgets without a name can't be addressed by a script, and Qt names its own parts with these
// prefixes: qt_scrollarea_viewport, for example, is dropped.
bool isInternalName(const QString& name) {
    return name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
           name.startsWith(QLatin1String("_q_"));
}

// The window a menu item belongs to: menus are windows of their own (pop-ups), so the
// item's window is the one its menu bar or its first ordinary widget lives in.
const QWidget* ownerWindow(const QAction& item) {
    // The walk goes up the parents and skips menus, because window() on a pop-up menu returns the
    // menu itself. For an item in a submenu it passes the submenu and the menu, reaches the menu
    // bar, and returns that bar's window.
    for (const QObject* o = item.parent(); o != nullptr; o = o->parent()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        if (w != nullptr && qobject_cast<const QMenu*>(w) == nullptr) {
            return w->window();
        }
    }
    // Reached when no ordinary widget is among the parents; such an item matches no window in
    // menuItemsOf.
    return nullptr;
}

} // namespace

const QStringList& knownWindowNames() {
    static const QStringList names = [] {
        QStringList list;
        for (const WindowKind& kind : windowKinds()) {
            list.append(kind.name);
        }
        return list;
    }();
    return names;
}

// Each call makes a new driver, owned by the caller, over a widget that stays owned by the
// program. The first entry with a matching name decides: if its class check fails, the result is
// null and no other entry is tried.
std::unique_ptr<WindowDriver> driverFor(QWidget& topLevel) {
    for (const WindowKind& kind : windowKinds()) {
        if (topLevel.objectName() == kind.name) {
            return kind.wrap(topLevel);
        }
    }
    return nullptr;
}

std::vector<QWidget*> controlsOf(const QWidget& window) {
    const auto* mainWindow = qobject_cast<const QMainWindow*>(&window);
    // Null for a window that is not a QMainWindow, in which case the comparison with client below
    // excludes nothing.
    const QWidget* client = mainWindow != nullptr ? mainWindow->centralWidget() : nullptr;
    std::vector<QWidget*> controls;
    for (QWidget* w : window.findChildren<QWidget*>()) {
        // The search is recursive, so it also reaches widgets inside child windows such as
        // dialogs; the window() test drops those. The client area itself is left out, but the
        // controls inside it are found.
        if (isInternalName(w->objectName()) || w == client || w->window() != &window ||
            qobject_cast<QMenu*>(w) != nullptr || qobject_cast<QMenuBar*>(w) != nullptr) {
            continue;
        }
        controls.push_back(w);
    }
    return controls;
}

// Searches the filtered list, so a menu or the client area is not found even by its exact name. If
// two controls share a name, the first in findChildren order is returned.
QWidget* controlNamed(const QWidget& window, const QString& name) {
    const std::vector<QWidget*> controls = controlsOf(window);
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [&](const QWidget* w) { return w->objectName() == name; });
    return found != controls.end() ? *found : nullptr;
}

std::vector<QAction*> menuItemsOf(const QWidget& window) {
    std::vector<QAction*> items;
    // The recursive search can also find actions of windows parented to this one, hence the test
    // of the owner.
    for (QAction* item : window.findChildren<QAction*>()) {
        if (!isInternalName(item->objectName()) && ownerWindow(*item) == &window) {
            items.push_back(item);
        }
    }
    return items;
}

QAction* menuItemNamed(const QWidget& window, const QString& name) {
    const std::vector<QAction*> items = menuItemsOf(window);
    const auto found = std::find_if(items.begin(), items.end(),
                                    [&](const QAction* a) { return a->objectName() == name; });
    return found != items.end() ? *found : nullptr;
}

// Works upwards by recursion: each menu holding the item is judged by its own menuAction, up to a
// menu that lies in no other. An enabled item in a submenu whose action is disabled gives false.
bool canBeChosen(const QAction& item) {
    // Visible here means that the action is not hidden; the menu need not be open on screen.
    if (!item.isEnabled() || !item.isVisible() || item.isSeparator()) {
        return false;
    }
    // A menu bar or other widget holding the item fails the cast and is passed over, which ends
    // the recursion at the top-level menu. An item placed in several menus needs all of them to be
    // open to choice.
    for (const QObject* place : item.associatedObjects()) {
        const auto* menu = qobject_cast<const QMenu*>(place);
        if (menu != nullptr && !canBeChosen(*menu->menuAction())) {
            return false;
        }
    }
    return true;
}

} // namespace tallyrow::script
