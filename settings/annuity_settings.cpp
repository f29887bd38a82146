// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/annuity_settings.h"

#include <cassert>

namespace tallyrow {
namespace {

// Only a place in the key's range, which fits an int, is converted to one.
int readPosition(const SettingsStore& store, Setting setting, int defaultTwips) {
    const std::optional<float> twips =
        readStoredNumberSetting(store, setting, static_cast<float>(defaultTwips));
    // Truncates toward zero, so 1200.9 becomes 1200. A stored place outside the range arrives as
    // nullopt and gives defaultTwips, even when that default itself lies outside the range.
    return twips ? static_cast<int>(*twips) : defaultTwips;
}

// For a key marked besideMainWindow the table's defaultValue is a distance rather than a place:
// with a distance of 300, a main window at 1000 gives 1300.
int besideMainWindow(Setting setting, int calcTwips) {
    assert(settingKey(setting).besideMainWindow);
    return calcTwips + static_cast<int>(settingKey(setting).defaultValue);
}

} // namespace

AnnuitySettings readAnnuitySettings(const SettingsStore& store, int defaultLeft, int defaultTop) {
    AnnuitySettings settings;
    settings.left = readPosition(store, Setting::AnnuityLeft, defaultLeft);
    settings.top = readPosition(store, Setting::AnnuityTop, defaultTop);
    settings.months = readCheckSetting(store, Setting::AnnuityMonths);
    settings.years = readCheckSetting(store, Setting::AnnuityYears);
    // Field i belongs to key i of kAnnuityFieldSettings. writeAnnuitySettings pairs them by the
    // same index, so reordering one array alone would put stored values in the wrong fields.
    for (std::size_t i = 0; i < settings.fields.size(); ++i) {
        settings.fields[i] = readTextSetting(store, kAnnuityFieldSettings[i]);
    }
    return settings;
}

AnnuitySettings readAnnuitySettingsBeside(const SettingsStore& store, int calcLeft, int calcTop) {
    return readAnnuitySettings(store, besideMainWindow(Setting::AnnuityLeft, calcLeft),
                               besideMainWindow(Setting::AnnuityTop, calcTop));
}

void writeAnnuitySettings(SettingsStore& store, const AnnuitySettings& settings) {
    writeNumberSetting(store, Setting::AnnuityLeft, static_cast<float>(settings.left));
    writeNumberSetting(store, Setting::AnnuityTop, static_cast<float>(settings.top));
    writeCheckSetting(store, Setting::AnnuityMonths, settings.months);
    writeCheckSetting(store, Setting::AnnuityYears, settings.years);
    for (std::size_t i = 0; i < settings.fields.size(); ++i) {
        writeTextSetting(store, kAnnuityFieldSettings[i], settings.fields[i]);
    }
}

bool readNoteShown(const SettingsStore& store, const QString& key) {
    // One that reads as nothing at all is shown too, since only the user's No may switch a
    // note off.
    const QString stored = readTextSetting(store, Setting::AnnuityNote, key);
    // The text is compared as a number: "6", " 6 " and "6.0" show the note and "7" hides it, while
    // an empty or non-numeric text leaves isNumber false and shows it.
    bool isNumber = false;
    const double value = stored.trimmed().toDouble(&isNumber);
    return !isNumber || value == 6;
}

void writeNoteOff(SettingsStore& store, const QString& key) {
    writeTextSetting(store, Setting::AnnuityNote, QStringLiteral("7"), key);
}

} // namespace tallyrow
