// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/desktop_programs.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallyrow {
namespace {

QString fromEngine(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

bool isExecutableFile(const QString& path) {
    const QFileInfo file(path);
    return file.isFile() && file.isExecutable();
}

constexpr const char* kSessionBusVariable = "DBUS_SESSION_BUS_ADDRESS";

#ifndef Q_OS_WIN
// The user's session bus where systemd (or elogind) keeps it: the libraries connect to it
// by themselves when no address is set, and launch nothing.
bool userBusSocketExists() {
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (!runtime.startsWith('/')) {
        return false;
    }
    struct stat info {};
    const QByteArray socket = runtime + "/bus";
    return ::stat(socket.constData(), &info) == 0 && S_ISSOCK(info.st_mode) &&
           info.st_uid == ::getuid();
}
#endif

} // namespace

QString findProgram(const QString& program) {
    if (program.isEmpty()) {
        return {};
    }
    if (QDir::isAbsolutePath(program)) {
        return isExecutableFile(program) ? QDir::cleanPath(program) : QString();
    }
    if (program.contains(QLatin1Char('/')) || program.contains(QLatin1Char('\\'))) {
        return {};
    }
    const QStringList folders =
        QString::fromLocal8Bit(qgetenv("PATH")).split(QDir::listSeparator(), Qt::SkipEmptyParts);
    for (const QString& folder : folders) {
        if (!QDir::isAbsolutePath(folder)) {
            continue;
        }
        const QString candidate = QDir::cleanPath(folder + QLatin1Char('/') + program);
        if (isExecutableFile(candidate)) {
            return candidate;
        }
    }
    return {};
}

void keepLibrariesFromLaunchingASessionBus() {
#ifndef Q_OS_WIN
    if (qEnvironmentVariableIsEmpty(kSessionBusVariable) && !userBusSocketExists()) {
        qputenv(kSessionBusVariable, "disabled:");
    }
#endif
}

bool DesktopPrograms::start(std::string_view program, const std::vector<std::string>& arguments) {
    const QString path = findProgram(fromEngine(program));
    if (path.isEmpty()) {
        return false;
    }
    QStringList list;
    for (const std::string& argument : arguments) {
        list.append(fromEngine(argument));
    }
    // The program by its full path and its arguments one by one: an argument with blanks or
    // quotes stays one argument and is never interpreted.
    return QProcess::startDetached(path, list);
}

bool DesktopPrograms::openInTextEditor(std::string_view file) {
#ifdef Q_OS_WIN
    return start("notepad.exe", {std::string(file)});
#else
    // The desktop's opener, given the path as its one argument. Qt's QDesktopServices would
    // build a command line out of the file's URL and split it again; this way nothing of the
    // path is ever read as part of a command.
    return start(kDesktopOpener, {std::string(file)});
#endif
}

} // namespace tallyrow
