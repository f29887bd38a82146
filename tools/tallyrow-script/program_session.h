// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program as the script sees it: started exactly as a user's start does, over a
// settings store in the given folder, with every side effect going to the recorder.

#include "gui/qt_controls.h"
#include "settings/settings_store.h"
#include "tools/tallyrow-script/recording_side_effects.h"
#include "tools/tallyrow-script/window_drivers.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace tallyrow {
class Program;
}

namespace tallyrow::script {

// A failure of the tool itself (exit status 1), never of the script.
struct ToolFailure {
    QString reason;
};

class ProgramSession {
public:
    explicit ProgramSession(QString settingsFolder);
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    // Loads and shows the main window and waits until its first activation has run.
    // Throws ToolFailure when it never becomes active.
    void start();
    // Closes every loaded window as at the end of the program, so that each writes its
    // settings, and starts the program again over the same settings folder.
    void restart();
    // Drops every window without its shutdown, as when the program is killed, and starts
    // the program again over the same settings and journal folders.
    void crash();
    // The session journal's folder from the next start on (at first a temporary folder of
    // the run's own, removed at its end, so that no run touches the user's own journal).
    void setJournalFolder(QString folder) { journalFolder_ = std::move(folder); }

    // The windows that are loaded now, in the order of knownWindowNames().
    std::vector<std::unique_ptr<WindowDriver>> loadedWindows() const;
    // The loaded window NAME, or null.
    std::unique_ptr<WindowDriver> loadedWindow(const QString& name) const;

    RecordingSideEffects& sideEffects() { return sideEffects_; }
    Clipboard& clipboard() { return clipboard_; }
    // The settings file as it is on disk after every pending write has reached it.
    QString syncedSettingsFile();

    // Lets the window system deliver what the last action caused (resizes, activation,
    // focus changes, deferred deletions) before the next action.
    static void settle();
    // Makes the window the active one, as a person's click on it would.
    static void activate(QWidget& window);

private:
    QString settingsFolder_;
    QTemporaryDir runJournalFolder_;
    QString journalFolder_;
    RecordingSideEffects sideEffects_;
    QtClipboard clipboard_;
    std::unique_ptr<SettingsStore> settings_;
    std::unique_ptr<Program> program_;

    void closeEveryWindow();
    void unload();
};

} // namespace tallyrow::script
