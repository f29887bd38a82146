// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/program_run.h"

#include <QJsonDocument>
#include <QProcess>

namespace tallyrow::testing {
namespace {

// A sanitizer build takes a few seconds for a script of a few restarts; a hang is a failure.
constexpr int kTimeoutMs = 120000;

// What a test started compares with the program's English, so the program runs in English
// whatever locale the test itself runs under.
QProcessEnvironment inEnglish(QProcessEnvironment environment) {
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    return environment;
}

} // namespace

QProcessEnvironment quietEnvironment(const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    // The session journal goes to the data folder: a run's own, never the user's.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), runtimeFolder + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString scriptTool() {
    return QStringLiteral(TALLYROW_SCRIPT_TOOL);
}

ProgramRun runProgram(const QStringList& command, const QByteArray& input,
                      const QProcessEnvironment& environment) {
    QProcess process;
    process.setProcessEnvironment(inEnglish(environment));
    process.start(command.front(), command.mid(1));
    process.write(input);
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    if (run.finished) {
        run.exitCode = process.exitCode();
    }
    run.output = process.readAllStandardOutput();
    for (const QByteArray& line : run.output.split('\n')) {
        if (!line.trimmed().isEmpty()) {
            run.snapshots.append(QJsonDocument::fromJson(line).object());
        }
    }
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

ProgramRun runScript(const QString& settingsFolder, const QByteArray& script,
                     const QProcessEnvironment& environment, const QStringList& command,
                     const QString& tool) {
    const QStringList toolArguments = {tool, QStringLiteral("--settings"), settingsFolder};
    return runProgram(command + toolArguments, script, environment);
}

} // namespace tallyrow::testing
