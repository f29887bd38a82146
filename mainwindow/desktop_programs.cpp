#include "mainwindow/desktop_programs.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace tallyrow {
namespace {

QString fromEngine(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

bool DesktopPrograms::start(std::string_view program, const std::vector<std::string>& arguments) {
    QStringList list;
    for (const std::string& argument : arguments) {
        list.append(fromEngine(argument));
    }
    // startDetached hands the program and its arguments to the system one by one: an
    // argument with blanks or quotes stays one argument and is never interpreted.
    return QProcess::startDetached(fromEngine(program), list);
}

bool DesktopPrograms::openInTextEditor(std::string_view file) {
#ifdef Q_OS_WIN
    return start("notepad.exe", {std::string(file)});
#else
    // The desktop's opener, found on PATH and given the path as its one argument. Qt's
    // QDesktopServices would build a command line out of the file's URL and split it again;
    // this way nothing of the path is ever read as part of a command.
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        return false;
    }
    return start(opener.toStdString(), {std::string(file)});
#endif
}

} // namespace tallyrow
