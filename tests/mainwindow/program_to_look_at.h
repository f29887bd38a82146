// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The whole program on a settings folder of its own, for the tests that only look at its
// windows: the financial calculator's configuration notes are switched off, so that no
// message box stands in front of what is looked at.

#include "app/program.h"
#include "gui/qt_controls.h"
#include "settings/settings_store.h"
#include "testing/memory_controls.h"

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace tallyrow {

class ProgramToLookAt {
protected:
    QTemporaryDir folder;
    std::unique_ptr<SettingsStore> store;
    MemoryDialogs dialogs;
    QtClipboard clipboard;
    NoPrograms programs;
    NoHelp help;
    std::unique_ptr<Program> program;

    // Starts the program; more, when given, stores the test's own settings first.
    void startProgram(const std::function<void(QSettings&)>& more = {}) {
        {
            QSettings file(folder.filePath(QStringLiteral("tallyrow.ini")), QSettings::IniFormat);
            if (more) {
                more(file);
            }
            for (const char* note : {"MsgLoan", "MsgInv", "MsgStandard"}) {
                file.setValue(QStringLiteral("Annuity/") + QLatin1String(note),
                              QStringLiteral("7"));
            }
        }
        store = std::make_unique<SettingsStore>(folder.path(), QStringLiteral("tallyrow"));
        program = std::make_unique<Program>(*store, dialogs, clipboard, &programs, &help);
        program->start();
    }
};

} // namespace tallyrow
