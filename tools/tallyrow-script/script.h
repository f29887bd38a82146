// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A script of user actions, parsed once before anything runs: one step a line, a word, one
// blank and the rest of the line as its argument, taken literally.

#include "core/controls.h"
#include "mainwindow/tape_dialogs.h"
#include "tools/tallyrow-script/recording_side_effects.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace tallyrow::script {

enum class StepKind {
    Type,
    Key,
    Click,
    DoubleClick,
    Menu,
    Focus,
    Caret,
    Select,
    Set,
    Clipboard,
    Answer,
    Color,
    Window,
    Close,
    Minimize,
    Restore,
    Resize,
    Move,
    Restart,
    Crash,
    Journal,
    Dump,
    Print,
    Export,
    Line,
    Correct,
};

// One key of the keyboard with the modifiers held down with it.
struct KeyStroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
};

struct Step {
    int line = 0;
    StepKind kind = StepKind::Dump;
    // The control, menu item or window the step names.
    QString name;
    // What is typed, set or put on the clipboard.
    QString text;
    // caret N; select START LENGTH; resize W H; move L T; line N.
    int first = 0;
    int second = 0;
    KeyStroke keyStroke;
    MessageAnswer answer = MessageAnswer::Yes;
    // color: the chosen colour, or nothing for cancel.
    std::optional<Color> color;
    // print: the PDF file the print dialog is answered with, or nothing for cancel.
    std::optional<QString> printFile;
    // export: the file and format the export dialog is answered with, or nothing for cancel.
    std::optional<TapeExportTarget> exportTarget;
    // correct: the answer to the Correct Line dialog, or nothing for cancel.
    std::optional<ScriptedCorrection> correction;
};

// A line the parser refused, and why.
struct ScriptError {
    int line = 0;
    QString reason;
};

struct Script {
    // The steps before the first bad line, or all of them.
    std::vector<Step> steps;
    std::optional<ScriptError> error;
};

Script parseScript(const QByteArray& bytes);

// The key named by a `key` step ("Enter", "Ctrl+V"), or nothing for an unknown name.
std::optional<KeyStroke> keyNamed(const QString& name);

} // namespace tallyrow::script
