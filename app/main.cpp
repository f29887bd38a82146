// SPDX-License-Identifier: GPL-3.0-or-later
// Tallyrow: a desktop printing adding machine. The program takes no arguments besides --help
// and --version; its configuration is the user's settings store alone.

#include "app/command_line.h"
#include "app/program.h"
#include "gui/qt_controls.h"
#include "gui/translations.h"
#include "mainwindow/desktop_programs.h"
#include "mainwindow/journal_file.h"
#include "mainwindow/tape_file.h"
#include "settings/settings_store.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const auto status = tallyrow::commandLineExit(argc, argv, stdout, stderr)) {
        return *status;
    }
    // Before Qt, whose D-Bus support would otherwise launch a bus through PATH.
    tallyrow::keepLibrariesFromLaunchingASessionBus();
    const tallyrow::OldTapeFileSweep oldTapeFiles;
    QApplication application(argc, argv);
    tallyrow::installTranslations(application);
    const QString name = tallyrow::SettingsStore::executableBaseName();
    tallyrow::SettingsStore settings(tallyrow::SettingsStore::userFolder(name), name);
    tallyrow::QtDialogs dialogs;
    tallyrow::QtClipboard clipboard;

    tallyrow::Program program(settings, dialogs, clipboard);
    program.setJournalFolder(tallyrow::defaultJournalFolder());
    dialogs.setParentSource([&program] { return program.dialogParent(); });
    program.start();
    return QApplication::exec();
}
