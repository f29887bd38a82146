#pragma once

// The financial calculator's keys: its place in section "Settings", its unit and fields in
// section "Annuity". Read when the window loads, written when it closes.

#include "settings/settings_store.h"

#include <array>

namespace tallyrow {

inline const QString kAnnuitySection = QStringLiteral("Annuity");

struct AnnuitySettings {
    int left = 0;       // twips: frmAnnuityLeft, default the main window's left + 400
    int top = 0;        // twips: frmAnnuityTop, default the main window's top + 400
    bool months = true; // OptNper0: True
    bool years = false; // OptNper1: False
    // txtNper, txtRate, txtPmt, txtPV, txtFV: empty, and "0" for the future value.
    std::array<QString, 5> fields;
};

// The names of the field keys, in the order of AnnuitySettings::fields.
inline constexpr std::array<const char*, 5> kAnnuityFieldKeys = {"txtNper", "txtRate", "txtPmt",
                                                                 "txtPV", "txtFV"};

AnnuitySettings readAnnuitySettings(const SettingsStore& store, int defaultLeft, int defaultTop);
void writeAnnuitySettings(SettingsStore& store, const AnnuitySettings& settings);

// A configuration's note (its key in section "Annuity"): shown while the key reads as 6 (the
// default), switched off for good by the user's No, which stores 7.
bool readNoteShown(const SettingsStore& store, const QString& key);
void writeNoteOff(SettingsStore& store, const QString& key);

} // namespace tallyrow
