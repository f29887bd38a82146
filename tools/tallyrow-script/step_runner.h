// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs a script's steps on the program, one after the other, as a person would do them:
// real key and mouse events into the window's widgets, menu commands as chosen from the
// menu, and a snapshot for every `dump`.

#include "tools/tallyrow-script/program_session.h"
#include "tools/tallyrow-script/script.h"

#include <QByteArray>

#include <functional>
#include <optional>
#include <vector>

namespace tallyrow::script {

class StepRunner {
public:
    using Printer = std::function<void(const QByteArray& line)>;

    StepRunner(ProgramSession& session, Printer print);

    // Runs the steps in order. Stops at the first step that names a control, menu item or
    // window that is not there, and returns it as the error; the steps before it have run.
    std::optional<ScriptError> run(const std::vector<Step>& steps);
    // Prints a snapshot of the state now.
    void printSnapshot();

private:
    ProgramSession& session_;
    Printer print_;
    QString current_ = QStringLiteral("frmCalc");
    // The windows that were current when the windows opened over them opened, innermost last.
    std::vector<QString> openedOver_;
    int lastStep_ = 0;

    void runStep(const Step& step);
    std::unique_ptr<WindowDriver> openWindow(const QString& name) const;
    std::unique_ptr<WindowDriver> currentWindow() const { return openWindow(current_); }
    QWidget& control(const WindowDriver& window, const QString& name) const;
    TextBox& focusedTextBox(const WindowDriver& window) const;

    void type(const QString& text);
    void pressKey(const KeyStroke& stroke);
    void click(const QString& name, bool twice);
    void chooseMenuItem(const QString& name);
    void focus(const QString& name);
    void chooseTapeLine(int line);
    void setText(const QString& name, const QString& text);
};

} // namespace tallyrow::script
