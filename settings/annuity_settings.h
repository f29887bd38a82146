// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The financial calculator's settings as the window reads and writes them: its place in
// section "Settings", its unit and fields in section "Annuity"; the keys, their defaults and
// their ranges are in the table of setting_keys.h. Read when the window loads, written when
// it closes.

#include "settings/setting_keys.h"
#include "settings/settings_store.h"

#include <array>

namespace tallyrow {

struct AnnuitySettings {
    int left = 0; // twips: frmAnnuityLeft
    int top = 0;  // twips: frmAnnuityTop
    bool months = true;
    bool years = false;
    // txtNper, txtRate, txtPmt, txtPV, txtFV.
    std::array<QString, 5> fields;
};

// The field keys, in the order of AnnuitySettings::fields.
inline constexpr std::array<Setting, 5> kAnnuityFieldSettings = {
    Setting::AnnuityNper, Setting::AnnuityRate, Setting::AnnuityPmt, Setting::AnnuityPV,
    Setting::AnnuityFV};
inline constexpr std::array<const char*, 5> kAnnuityFieldKeys = {
    settingKey(kAnnuityFieldSettings[0]).name, settingKey(kAnnuityFieldSettings[1]).name,
    settingKey(kAnnuityFieldSettings[2]).name, settingKey(kAnnuityFieldSettings[3]).name,
    settingKey(kAnnuityFieldSettings[4]).name};

// defaultLeft, defaultTop: where the window opens when no usable place is stored.
AnnuitySettings readAnnuitySettings(const SettingsStore& store, int defaultLeft, int defaultTop);
// The same with the table's default: the given place of the main window, moved by the
// key's distance, so that the window first opens beside it.
AnnuitySettings readAnnuitySettingsBeside(const SettingsStore& store, int calcLeft, int calcTop);
void writeAnnuitySettings(SettingsStore& store, const AnnuitySettings& settings);

// A configuration's note (its key in section "Annuity"): shown while the key reads as 6 (the
// default), switched off for good by the user's No, which stores 7.
bool readNoteShown(const SettingsStore& store, const QString& key);
void writeNoteOff(SettingsStore& store, const QString& key);

} // namespace tallyrow
