#include "mainwindow/desktop_programs.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStringList>
#include <QUrl>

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
    return QDesktopServices::openUrl(QUrl::fromLocalFile(fromEngine(file)));
#endif
}

} // namespace tallyrow
