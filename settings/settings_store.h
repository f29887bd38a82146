// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The per-user settings store: text values by section and key, for one application name.
// On disk an INI file FOLDER/NAME.ini (a section is a group); the folder is the user's
// configuration folder for NAME unless a caller (a test, the script runner) names another.
//
// Reading names a default, returned when the key or its section does not exist. The typed
// reads also return the default when the stored text does not convert to the type: a
// damaged file must never stop the program from starting.
//
// Writes are kept in memory and reach the disk at sync(), which the event loop also runs
// soon after a write, and at the end. The store looks at the kinds of its files before Qt
// opens any of them: where something other than a regular file stands in the way (see
// settings_files.h), the program runs on the defaults or on what it could read, and keeps
// what it writes for this run only.

#include "settings/settings_files.h"

#include <QMap>
#include <QSettings>
#include <QString>

#include <cstdint>
#include <memory>

namespace tallyrow {

class SettingsStore {
public:
    SettingsStore(const QString& folder, const QString& applicationName);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The user's own folder for NAME (~/.config/NAME on Linux).
    static QString userFolder(const QString& applicationName);
    // The base name of the running executable, without its extension.
    static QString executableBaseName();

    QString applicationName() const { return applicationName_; }
    QString filePath() const;

    QString read(const QString& section, const QString& key, const QString& defaultText) const;
    void write(const QString& section, const QString& key, const QString& text);

    // Positions and sizes: single-precision numbers, written as their decimal text.
    float readNumber(const QString& section, const QString& key, float defaultValue) const;
    void writeNumber(const QString& section, const QString& key, float value);
    // Toggle-button values: 16-bit integers, "0" up, "1" pressed.
    std::int16_t readToggle(const QString& section, const QString& key,
                            std::int16_t defaultValue) const;
    void writeToggle(const QString& section, const QString& key, int value);
    // Menu checks: written "True" or "False"; read as True/False in any letter case or as a
    // number (0 is False, any other number True).
    bool readCheck(const QString& section, const QString& key, bool defaultValue) const;
    void writeCheck(const QString& section, const QString& key, bool checked);
    // Colours: 32-bit values, red in the low byte, written as decimal text.
    std::uint32_t readColor(const QString& section, const QString& key,
                            std::uint32_t defaultValue) const;
    void writeColor(const QString& section, const QString& key, std::uint32_t color);

    // Writes pending changes to disk now: the whole file, replaced in one step.
    void sync();

private:
    void scheduleSync();

    QString applicationName_;
    QString filePath_;
    StoreAccess access_ = StoreAccess::None;
    // What Qt read from the file; none when the file may not be opened.
    std::unique_ptr<QSettings> settings_;
    // Values written and not yet synced, by "section/key"; read before the file's.
    QMap<QString, QString> pending_;
    bool syncScheduled_ = false;
};

} // namespace tallyrow
