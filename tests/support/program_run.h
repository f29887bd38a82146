// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Runs tallyrow-script (or the program itself) as a separate process, as a user's start
// would, and collects what it printed.

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace tallyrow::testing {

struct ProgramRun {
    bool finished = false;        // ended by itself, without a crash, within the time given
    int exitCode = -1;            // the status it ended with; -1 when it did not finish
    QByteArray output;            // standard output, whole
    QList<QJsonObject> snapshots; // the lines of standard output that are not blank, as JSON
    QString errors;               // standard error
};

// The environment of a run: the caller's, with Qt's per-user runtime folder given, so that
// Qt has nothing to say about a missing one and standard error holds only the program's
// own words.
QProcessEnvironment quietEnvironment(const QString& runtimeFolder);

// The tallyrow-script of this build.
QString scriptTool();

// command (the program and its arguments), input on its standard input. A run that takes
// longer than a sanitizer build needs for a script of a few restarts is a hang: it is killed
// and did not finish.
ProgramRun
runProgram(const QStringList& command, const QByteArray& input,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

// tool --settings folder, the script on standard input. command, when given, is put before
// the tool (setpriv and its arguments, to run it as another user).
ProgramRun runScript(const QString& settingsFolder, const QByteArray& script,
                     const QProcessEnvironment& environment, const QStringList& command = {},
                     const QString& tool = scriptTool());

} // namespace tallyrow::testing
