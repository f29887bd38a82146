// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The folders one test hands to runs of the program: a settings folder and Qt's per-user
// runtime folder, both inside one temporary folder that goes when the test ends. The
// runtime folder is private to the user, as Qt requires of it.

#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

namespace tallyrow::testing {

class RunFolders {
public:
    RunFolders();
    RunFolders(const RunFolders&) = delete;
    RunFolders& operator=(const RunFolders&) = delete;

    // Whether every folder was made; a test asserts it before it runs anything.
    bool ready() const { return ready_; }

    QString path() const { return work_.path(); }
    QString filePath(const QString& name) const { return work_.filePath(name); }
    QString settings() const { return filePath(QStringLiteral("settings")); }
    QString runtime() const { return filePath(QStringLiteral("runtime")); }
    // quietEnvironment() on this runtime folder.
    QProcessEnvironment environment() const;

private:
    QTemporaryDir work_;
    bool ready_ = false;
};

} // namespace tallyrow::testing
