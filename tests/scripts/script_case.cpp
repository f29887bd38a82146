// SPDX-License-Identifier: GPL-3.0-or-later
// Runs one golden case: NAME.script through tallyrow-script, whose last snapshot must hold
// every field of NAME.expected.json. Objects are matched key by key (the snapshot may hold
// more), also inside arrays; arrays must have as many elements, matched in order; plain
// values must be equal; null means the key must be absent. So a case can say that one
// program was started, and which, without naming the temporary file it was given.
//
// A case may start from a stored settings file: NAME.settings.ini beside the script is the
// store's file when the run begins.
//
// usage: script_case TOOL SCRIPT EXPECTED

#include "tests/support/program_run.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString shown(const QJsonValue& value) {
    if (value.isObject()) {
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    if (value.isArray()) {
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    }
    // A plain value: wrapped in an array for the writer, then unwrapped.
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(wrapped.mid(1, wrapped.size() - 2));
}

void compare(const QJsonValue& expected, const QJsonValue& actual, const QString& path,
             QStringList& differences) {
    if (expected.isObject()) {
        if (!actual.isObject()) {
            differences.append(
                QStringLiteral("%1: expected an object, got %2").arg(path, shown(actual)));
            return;
        }
        const QJsonObject want = expected.toObject();
        const QJsonObject have = actual.toObject();
        for (auto it = want.begin(); it != want.end(); ++it) {
            const QString where = path + QLatin1Char('.') + it.key();
            if (it.value().isNull()) {
                if (have.contains(it.key())) {
                    differences.append(QStringLiteral("%1: expected absent, got %2")
                                           .arg(where, shown(have.value(it.key()))));
                }
            } else if (!have.contains(it.key())) {
                differences.append(
                    QStringLiteral("%1: missing, expected %2").arg(where, shown(it.value())));
            } else {
                compare(it.value(), have.value(it.key()), where, differences);
            }
        }
        return;
    }
    if (expected.isArray()) {
        const QJsonArray want = expected.toArray();
        if (!actual.isArray() || actual.toArray().size() != want.size()) {
            differences.append(QStringLiteral("%1: expected %2, got %3")
                                   .arg(path, shown(expected), shown(actual)));
            return;
        }
        const QJsonArray have = actual.toArray();
        for (qsizetype i = 0; i < want.size(); ++i) {
            compare(want[i], have[i], QStringLiteral("%1[%2]").arg(path).arg(i), differences);
        }
        return;
    }
    if (expected != actual) {
        differences.append(
            QStringLiteral("%1: expected %2, got %3").arg(path, shown(expected), shown(actual)));
    }
}

int fail(const QString& text) {
    std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
    return 1;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 4) {
        return fail(QStringLiteral("usage: script_case TOOL SCRIPT EXPECTED"));
    }
    const QString& tool = arguments[1];
    const QString& script = arguments[2];

    QFile expectedFile(arguments[3]);
    if (!expectedFile.open(QIODevice::ReadOnly)) {
        return fail(QStringLiteral("cannot read %1").arg(arguments[3]));
    }
    QJsonParseError parseError;
    const QJsonDocument expected = QJsonDocument::fromJson(expectedFile.readAll(), &parseError);
    if (!expected.isObject() || expected.object().isEmpty()) {
        return fail(QStringLiteral("%1 must be a JSON object with the fields to check (%2)")
                        .arg(arguments[3], parseError.errorString()));
    }

    QStringList toolArguments{script};
    QTemporaryDir settingsFolder;
    const QString storedSettings = script.left(script.size() - QStringLiteral(".script").size()) +
                                   QStringLiteral(".settings.ini");
    if (script.endsWith(QLatin1String(".script")) && QFileInfo::exists(storedSettings)) {
        if (!settingsFolder.isValid() ||
            !QFile::copy(storedSettings, settingsFolder.filePath(QStringLiteral("tallyrow.ini")))) {
            return fail(QStringLiteral("cannot copy %1 to a settings folder").arg(storedSettings));
        }
        toolArguments = {QStringLiteral("--settings"), settingsFolder.path(), script};
    }

    const tallyrow::testing::ProgramRun run =
        tallyrow::testing::runProgram(QStringList{tool} + toolArguments, {});
    if (!run.finished || run.exitCode != 0) {
        return fail(QStringLiteral("%1 %2 %3:\n%4")
                        .arg(tool, script,
                             run.finished ? QStringLiteral("ended with status %1").arg(run.exitCode)
                                          : QStringLiteral("crashed or did not finish"),
                             run.errors));
    }
    const QList<QByteArray> lines = run.output.trimmed().split('\n');
    const QJsonDocument last = QJsonDocument::fromJson(lines.back(), &parseError);
    if (!last.isObject()) {
        return fail(QStringLiteral("the last line is no JSON object (%1): %2")
                        .arg(parseError.errorString(), QString::fromUtf8(lines.back())));
    }

    QStringList differences;
    compare(expected.object(), last.object(), QStringLiteral("snapshot"), differences);
    if (!differences.isEmpty()) {
        return fail(differences.join(QLatin1Char('\n')));
    }
    return 0;
}
