#include "tests/settings/program_run.h"

#include <QJsonDocument>
#include <QProcess>

namespace tallyrow::testing {
namespace {

// A sanitizer build takes a few seconds for a script of a few restarts; a hang is a failure.
constexpr int kTimeoutMs = 120000;

} // namespace

QProcessEnvironment quietEnvironment(const QString& runtimeFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return environment;
}

QString scriptTool() {
    return QStringLiteral(TALLYROW_SCRIPT_TOOL);
}

ProgramRun runScript(const QString& settingsFolder, const QByteArray& script,
                     const QProcessEnvironment& environment, const QStringList& command,
                     const QString& tool) {
    const QStringList toolArguments = {tool, QStringLiteral("--settings"), settingsFolder};
    const QStringList whole = command + toolArguments;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(whole.front(), whole.mid(1));
    process.write(script);
    process.closeWriteChannel();
    ProgramRun run;
    if (!process.waitForFinished(kTimeoutMs)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.finished = process.exitStatus() == QProcess::NormalExit;
    run.exitCode = process.exitCode();
    for (const QByteArray& line : process.readAllStandardOutput().split('\n')) {
        if (!line.trimmed().isEmpty()) {
            run.snapshots.append(QJsonDocument::fromJson(line).object());
        }
    }
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

} // namespace tallyrow::testing
