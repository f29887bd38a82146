// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tallyrow-script/step_runner.h"

#include "mainwindow/frmCalc.h"

#include "tools/tallyrow-script/snapshot.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

#include <set>

namespace tallyrow::script {
namespace {

// A step that cannot be done as written: it names a control, menu item or window that is
// not there, a window that is not open, or needs a text box to have the focus.
struct StepError {
    QString reason;
};

std::set<QString> loadedNames(const ProgramSession& session) {
    std::set<QString> names;
    for (const std::unique_ptr<WindowDriver>& window : session.loadedWindows()) {
        names.insert(window->name());
    }
    return names;
}

// What a person can reach with the mouse or the keyboard: a control that is shown.
bool isShown(const WindowDriver& window, const QWidget& control) {
    return control.isVisibleTo(&window.widget());
}

// A window under an open modal window (the main window under the about box) takes nothing
// from a person: no key, click, menu choice, focus or close reaches it.
bool blockedByModal(const QWidget& window) {
    const QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || modal == &window) {
        return false;
    }
    if (modal->windowModality() == Qt::ApplicationModal) {
        return true;
    }
    for (const QWidget* owner = modal->parentWidget(); owner != nullptr;
         owner = owner->parentWidget()) {
        if (owner->window() == &window) {
            return true;
        }
    }
    return false;
}

// A click lands in a scroll area's text, not on its frame.
QWidget& clickTarget(QWidget& control) {
    if (auto* area = qobject_cast<QAbstractScrollArea*>(&control)) {
        return *area->viewport();
    }
    return control;
}

} // namespace

StepRunner::StepRunner(ProgramSession& session, Printer print)
    : session_(session), print_(std::move(print)) {}

std::optional<ScriptError> StepRunner::run(const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        const std::set<QString> before = loadedNames(session_);
        try {
            runStep(step);
        } catch (const StepError& error) {
            return ScriptError{step.line, error.reason};
        }
        lastStep_ = step.line;
        ProgramSession::settle();
        // A window that opens becomes current; when it closes, the one it opened over is
        // current again.
        const std::set<QString> after = loadedNames(session_);
        for (const QString& name : after) {
            if (before.count(name) == 0) {
                openedOver_.push_back(current_);
                current_ = name;
            }
        }
        while (after.count(current_) == 0 && !openedOver_.empty()) {
            current_ = openedOver_.back();
            openedOver_.pop_back();
        }
    }
    return std::nullopt;
}

void StepRunner::printSnapshot() {
    print_(
        QJsonDocument(takeSnapshot(session_, lastStep_, current_)).toJson(QJsonDocument::Compact));
}

std::unique_ptr<WindowDriver> StepRunner::openWindow(const QString& name) const {
    if (!knownWindowNames().contains(name)) {
        throw StepError{QStringLiteral("unknown window \"%1\"").arg(name)};
    }
    std::unique_ptr<WindowDriver> window = session_.loadedWindow(name);
    if (window == nullptr) {
        throw StepError{QStringLiteral("the window %1 is not open").arg(name)};
    }
    return window;
}

QWidget& StepRunner::control(const WindowDriver& window, const QString& name) const {
    QWidget* found = controlNamed(window.widget(), name);
    if (found == nullptr) {
        throw StepError{QStringLiteral("unknown control \"%1\" in %2").arg(name, window.name())};
    }
    return *found;
}

TextBox& StepRunner::focusedTextBox(const WindowDriver& window) const {
    const QWidget* focused = window.focusedControl();
    TextBox* box = focused != nullptr ? window.textBoxNamed(focused->objectName()) : nullptr;
    if (box == nullptr) {
        throw StepError{QStringLiteral("no text box of %1 has the focus").arg(window.name())};
    }
    return *box;
}

void StepRunner::runStep(const Step& step) {
    switch (step.kind) {
    case StepKind::Type:
        type(step.text);
        break;
    case StepKind::Key:
        pressKey(step.keyStroke);
        break;
    case StepKind::Click:
        click(step.name, false);
        break;
    case StepKind::DoubleClick:
        click(step.name, true);
        break;
    case StepKind::Menu:
        chooseMenuItem(step.name);
        break;
    case StepKind::Focus:
        focus(step.name);
        break;
    case StepKind::Caret: {
        const std::unique_ptr<WindowDriver> window = currentWindow();
        TextBox& box = focusedTextBox(*window);
        if (!blockedByModal(window->widget())) {
            box.setSelStart(static_cast<std::size_t>(step.first));
        }
        break;
    }
    case StepKind::Select: {
        const std::unique_ptr<WindowDriver> window = currentWindow();
        TextBox& box = focusedTextBox(*window);
        if (!blockedByModal(window->widget())) {
            box.setSelStart(static_cast<std::size_t>(step.first));
            box.setSelLength(static_cast<std::size_t>(step.second));
        }
        break;
    }
    case StepKind::Set:
        setText(step.name, step.text);
        break;
    case StepKind::Clipboard:
        if (step.text.isEmpty()) {
            session_.clipboard().clear();
        } else {
            session_.clipboard().setText(step.text.toStdString());
        }
        break;
    case StepKind::Answer:
        session_.sideEffects().setNextAnswer(step.answer);
        break;
    case StepKind::Color:
        session_.sideEffects().setNextColor(step.color);
        break;
    case StepKind::Print:
        session_.sideEffects().setNextPrint(step.printFile);
        break;
    case StepKind::Export:
        session_.sideEffects().setNextExport(step.exportTarget);
        break;
    case StepKind::Correct:
        session_.sideEffects().setNextCorrection(step.correction);
        break;
    case StepKind::Line:
        chooseTapeLine(step.first);
        break;
    case StepKind::Window:
        openWindow(step.name);
        current_ = step.name;
        break;
    case StepKind::Close: {
        QWidget& window = openWindow(step.name)->widget();
        if (!blockedByModal(window)) {
            window.close();
        }
        break;
    }
    case StepKind::Minimize:
        openWindow(step.name)->widget().showMinimized();
        break;
    case StepKind::Restore: {
        QWidget& window = openWindow(step.name)->widget();
        window.showNormal();
        ProgramSession::activate(window);
        break;
    }
    case StepKind::Resize: {
        const std::unique_ptr<WindowDriver> window = currentWindow();
        TwipsGeometry geometry = window->twipsGeometry();
        geometry.width = static_cast<float>(step.first);
        geometry.height = static_cast<float>(step.second);
        window->setTwipsGeometry(geometry);
        break;
    }
    case StepKind::Move: {
        const std::unique_ptr<WindowDriver> window = currentWindow();
        TwipsGeometry geometry = window->twipsGeometry();
        geometry.left = static_cast<float>(step.first);
        geometry.top = static_cast<float>(step.second);
        window->setTwipsGeometry(geometry);
        break;
    }
    case StepKind::Restart:
        session_.restart();
        current_ = QStringLiteral("frmCalc");
        openedOver_.clear();
        break;
    case StepKind::Crash:
        session_.crash();
        current_ = QStringLiteral("frmCalc");
        openedOver_.clear();
        break;
    case StepKind::Journal:
        session_.setJournalFolder(step.text);
        break;
    case StepKind::Dump:
        lastStep_ = step.line;
        printSnapshot();
        break;
    }
}

// Each character goes to whichever control has the focus when it is typed: a key may
// move the focus on (the places box hands it back to the entry box).
void StepRunner::type(const QString& text) {
    for (const char32_t c : text.toUcs4()) {
        const std::unique_ptr<WindowDriver> window = currentWindow();
        if (blockedByModal(window->widget())) {
            return;
        }
        QWidget* target = window->focusedControl();
        if (target == nullptr) {
            target = &window->widget();
        }
        if (c < 0x80) {
            QTest::keyClick(target, static_cast<char>(c));
        } else {
            // Keys that type letters beyond ASCII report the upper-case letter as their key.
            const QString character = QString::fromUcs4(&c, 1);
            const auto key = static_cast<Qt::Key>(QChar::toUpper(c));
            QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier);
        }
        ProgramSession::settle();
    }
}

void StepRunner::pressKey(const KeyStroke& stroke) {
    const std::unique_ptr<WindowDriver> window = currentWindow();
    if (blockedByModal(window->widget())) {
        return;
    }
    QWidget* target = window->focusedControl();
    if (target == nullptr) {
        target = &window->widget();
    }
    // As the window system delivers a key: the press to the control that has the focus,
    // the release to the one that has it then (a Tab or Enter has moved it on).
    // The press may close the window (Escape in the about box): nothing is left to release on.
    const QString name = window->name();
    const QPointer<QWidget> pressed = target;
    QTest::keyPress(target, stroke.key, stroke.modifiers);
    ProgramSession::settle();
    const std::unique_ptr<WindowDriver> after = session_.loadedWindow(name);
    QWidget* released = after != nullptr ? after->focusedControl() : nullptr;
    if (released == nullptr) {
        released = pressed;
    }
    if (released != nullptr) {
        QTest::keyRelease(released, stroke.key, stroke.modifiers);
    }
}

// A control that is not shown cannot be clicked; a disabled one takes no clicks, which the
// window system itself sees to.
void StepRunner::click(const QString& name, bool twice) {
    const std::unique_ptr<WindowDriver> window = currentWindow();
    QWidget& target = control(*window, name);
    if (!isShown(*window, target) || blockedByModal(window->widget())) {
        return;
    }
    QWidget& where = clickTarget(target);
    if (!twice) {
        QTest::mouseClick(&where, Qt::LeftButton);
        return;
    }
    // The window system's double click: a click, then a second press reported as the
    // double click, and its release.
    QTest::mouseClick(&where, Qt::LeftButton);
    QTest::mouseDClick(&where, Qt::LeftButton);
    QTest::mouseRelease(&where, Qt::LeftButton);
}

// A click on line N of the main window's tape (line 0 its header): the tape takes the focus
// and its caret goes to the start of the line, the last one for a click below them all.
void StepRunner::chooseTapeLine(int line) {
    const std::unique_ptr<WindowDriver> window = openWindow(QStringLiteral("frmCalc"));
    auto* calc = dynamic_cast<frmCalc*>(&window->widget());
    QWidget& tape = control(*window, QStringLiteral("txtTape"));
    if (calc == nullptr || !isShown(*window, tape) || blockedByModal(window->widget())) {
        return;
    }
    ProgramSession::activate(window->widget());
    tape.setFocus(Qt::MouseFocusReason);
    const int lines = static_cast<QPlainTextEdit&>(tape).document()->blockCount();
    calc->chooseTapeLine(std::min(line, lines - 1));
}

// Menu commands are the main window's.
void StepRunner::chooseMenuItem(const QString& name) {
    const std::unique_ptr<WindowDriver> window = openWindow(QStringLiteral("frmCalc"));
    QAction* item = menuItemNamed(window->widget(), name);
    if (item == nullptr) {
        throw StepError{QStringLiteral("unknown menu item \"%1\"").arg(name)};
    }
    if (canBeChosen(*item) && !blockedByModal(window->widget())) {
        item->trigger();
    }
}

// The focus goes where a person's Tab or click could put it: a control that is shown,
// enabled and takes the focus.
void StepRunner::focus(const QString& name) {
    const std::unique_ptr<WindowDriver> window = currentWindow();
    QWidget& target = control(*window, name);
    if (!isShown(*window, target) || !target.isEnabled() || target.focusPolicy() == Qt::NoFocus ||
        blockedByModal(window->widget())) {
        return;
    }
    ProgramSession::activate(window->widget());
    target.setFocus(Qt::TabFocusReason);
}

void StepRunner::setText(const QString& name, const QString& text) {
    const std::unique_ptr<WindowDriver> window = currentWindow();
    QWidget& target = control(*window, name);
    if (window->textBoxNamed(name) == nullptr) {
        throw StepError{QStringLiteral("%1 is not a text box").arg(name)};
    }
    if (!isShown(*window, target) || !target.isEnabled() || blockedByModal(window->widget())) {
        return;
    }
    window->mouseEdit(name, text);
}

} // namespace tallyrow::script
