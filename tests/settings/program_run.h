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
    bool finished = false; // ended by itself, without a crash, within the time given
    int exitCode = -1;
    QList<QJsonObject> snapshots;
    QString errors; // standard error
};

// The environment of a run: the caller's, with Qt's per-user runtime folder given, so that
// Qt has nothing to say about a missing one and standard error holds only the program's
// own words.
QProcessEnvironment quietEnvironment(const QString& runtimeFolder);

// The tallyrow-script of this build.
QString scriptTool();

// tool --settings folder, the script on standard input. command, when given, is put before
// the tool (setpriv and its arguments, to run it as another user).
ProgramRun runScript(const QString& settingsFolder, const QByteArray& script,
                     const QProcessEnvironment& environment, const QStringList& command = {},
                     const QString& tool = scriptTool());

} // namespace tallyrow::testing
