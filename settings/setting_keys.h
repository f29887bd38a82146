// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Every key the two windows keep in the settings file, in one table: its name, its section,
// what kind of value it holds, its default and which stored values are taken. Both windows
// read and write through the functions below, so that a key's default and the handling of a
// damaged value are written once.

#include "settings/settings_store.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace tallyrow {

inline const QString kSettingsSection = QStringLiteral("Settings");
inline const QString kAnnuitySection = QStringLiteral("Annuity");

enum class SettingSection { Settings, Annuity };

// How the value is written and read back (see SettingsStore).
enum class SettingKind {
    Text,
    Number, // a single-precision number: places and sizes in twips
    Toggle, // a toggle button's 16-bit value, 0 up and 1 pressed
    Check,  // a menu check or an option button, True or False
    Rgb,    // a 32-bit colour, red in the low byte
};

// Which stored values are taken. Any other can only come from a damaged file and reads as
// the default, so that a window opens where it can be seen and no box is left holding a
// value that would make every later command fail.
enum class SettingRange {
    Any,
    WindowPosition, // isUsableWindowPosition
    WindowSize,     // isUsableWindowSize
    OneDigit,       // a single character 0 to 9
};

enum class Setting : std::size_t {
    // The main window: its place and size when it last closed, its normal and its micro
    // geometry (swapped by the Micro Window command), and its buttons, menu checks and boxes.
    CalcAtUnloadLeft,
    CalcAtUnloadTop,
    CalcAtUnloadHeight,
    CalcAtUnloadWidth,
    CalcLeft,
    CalcTop,
    CalcHeight,
    CalcWidth,
    CalcMicroLeft,
    CalcMicroTop,
    CalcMicroHeight,
    CalcMicroWidth,
    TextBackColor,
    ShiftDec,
    FloatingDec,
    TapeOff,
    AlwaysOnTop,
    MicroWindow,
    PadTape,
    KeepTape,
    Mode,
    Places,
    TapeEditor,
    // The financial calculator: its place, its unit of the term, its five fields, and the
    // note of each configuration.
    AnnuityLeft,
    AnnuityTop,
    AnnuityMonths,
    AnnuityYears,
    AnnuityNper,
    AnnuityRate,
    AnnuityPmt,
    AnnuityPV,
    AnnuityFV,
    AnnuityNote,
};

struct SettingKey {
    Setting setting;
    // Empty for a family of keys whose names the caller gives (the configurations' notes).
    const char* name;
    SettingSection section;
    SettingKind kind;
    // The default of a Number, Toggle, Check (1 for True) or Rgb key; for a key marked
    // besideMainWindow, the distance from the main window's place instead.
    double defaultValue;
    // The default of a Text key.
    const char* defaultText;
    SettingRange range;
    // The default is worked out when the window opens: the main window's place plus
    // defaultValue, so that the financial calculator first opens beside it.
    bool besideMainWindow = false;
};

// Twips: 6690 x 3525 is the main window's designed size, 2280 x 1095 the micro window's.
// The names are the window's name followed by the control or variable whose value they
// hold. frmCalcmintMode is read as text and turned into a number only when the window is
// first activated; TapeEditor, the program that opens the tape for Tape to Notepad (empty:
// the desktop's default text editor), is only ever read: the user sets it in the file.
// glngTextBackColor's default is light cyan: red 0x80, green 0xFF, blue 0xFF. A note is
// shown while its key reads as 6; the user's No stores 7.
inline constexpr auto kSettingKeys = [] {
    using S = Setting;
    using K = SettingKind;
    using R = SettingRange;
    constexpr SettingSection Settings = SettingSection::Settings;
    constexpr SettingSection Annuity = SettingSection::Annuity;
    return std::to_array<SettingKey>({
        {S::CalcAtUnloadLeft, "frmCalcAtUnloadLeft", Settings, K::Number, 500, "",
         R::WindowPosition},
        {S::CalcAtUnloadTop, "frmCalcAtUnloadTop", Settings, K::Number, 500, "", R::WindowPosition},
        {S::CalcAtUnloadHeight, "frmCalcAtUnloadHeight", Settings, K::Number, 3525, "",
         R::WindowSize},
        {S::CalcAtUnloadWidth, "frmCalcAtUnloadWidth", Settings, K::Number, 6690, "",
         R::WindowSize},
        {S::CalcLeft, "frmCalcLeft", Settings, K::Number, 0, "", R::WindowPosition},
        {S::CalcTop, "frmCalcTop", Settings, K::Number, 0, "", R::WindowPosition},
        {S::CalcHeight, "frmCalcHeight", Settings, K::Number, 3525, "", R::WindowSize},
        {S::CalcWidth, "frmCalcWidth", Settings, K::Number, 6690, "", R::WindowSize},
        {S::CalcMicroLeft, "frmCalcMicroLeft", Settings, K::Number, 0, "", R::WindowPosition},
        {S::CalcMicroTop, "frmCalcMicroTop", Settings, K::Number, 0, "", R::WindowPosition},
        {S::CalcMicroHeight, "frmCalcMicroHeight", Settings, K::Number, 1095, "", R::WindowSize},
        {S::CalcMicroWidth, "frmCalcMicroWidth", Settings, K::Number, 2280, "", R::WindowSize},
        {S::TextBackColor, "glngTextBackColor", Settings, K::Rgb, 0xFFFF80, "", R::Any},
        {S::ShiftDec, "frmCalcchkShiftDec", Settings, K::Toggle, 0, "", R::Any},
        {S::FloatingDec, "frmCalcchkFloatingDec", Settings, K::Toggle, 0, "", R::Any},
        {S::TapeOff, "frmCalcchkTapeOff", Settings, K::Toggle, 0, "", R::Any},
        {S::AlwaysOnTop, "frmCalcmnuWinAlwaysOnTop", Settings, K::Check, 0, "", R::Any},
        {S::MicroWindow, "frmCalcmnuWinMicroWindow", Settings, K::Check, 0, "", R::Any},
        {S::PadTape, "frmCalcmnuWinPadTape", Settings, K::Check, 0, "", R::Any},
        {S::KeepTape, "frmCalcmnuWinKeepTape", Settings, K::Check, 0, "", R::Any},
        {S::Mode, "frmCalcmintMode", Settings, K::Text, 0, "1", R::Any},
        {S::Places, "frmCalctxtDec", Settings, K::Text, 0, "2", R::OneDigit},
        {S::TapeEditor, "TapeEditor", Settings, K::Text, 0, "", R::Any},
        {S::AnnuityLeft, "frmAnnuityLeft", Settings, K::Number, 400, "", R::WindowPosition, true},
        {S::AnnuityTop, "frmAnnuityTop", Settings, K::Number, 400, "", R::WindowPosition, true},
        {S::AnnuityMonths, "OptNper0", Annuity, K::Check, 1, "", R::Any},
        {S::AnnuityYears, "OptNper1", Annuity, K::Check, 0, "", R::Any},
        {S::AnnuityNper, "txtNper", Annuity, K::Text, 0, "", R::Any},
        {S::AnnuityRate, "txtRate", Annuity, K::Text, 0, "", R::Any},
        {S::AnnuityPmt, "txtPmt", Annuity, K::Text, 0, "", R::Any},
        {S::AnnuityPV, "txtPV", Annuity, K::Text, 0, "", R::Any},
        {S::AnnuityFV, "txtFV", Annuity, K::Text, 0, "0", R::Any},
        {S::AnnuityNote, "", Annuity, K::Text, 0, "6", R::Any},
    });
}();

constexpr const SettingKey& settingKey(Setting setting) {
    return kSettingKeys[static_cast<std::size_t>(setting)];
}

// A row out of place would give one key another's name or default.
static_assert([] {
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        if (static_cast<std::size_t>(kSettingKeys[i].setting) != i) {
            return false;
        }
    }
    return true;
}());

// A window's place and size in twips. The largest is that of the largest widget Qt makes.
inline constexpr float kLargestWindowTwips = 16777215.0f * 15; // QWIDGETSIZE_MAX pixels
bool isUsableWindowPosition(float twips);
bool isUsableWindowSize(float twips);

// The reads give the key's default where the key is missing, its text does not convert to
// the kind, or the value is outside the key's range. A Text key's NAME, where given, names
// one key of a family (AnnuityNote).
float readNumberSetting(const SettingsStore& store, Setting setting);
std::int16_t readToggleSetting(const SettingsStore& store, Setting setting);
bool readCheckSetting(const SettingsStore& store, Setting setting);
std::uint32_t readColorSetting(const SettingsStore& store, Setting setting);
QString readTextSetting(const SettingsStore& store, Setting setting, const QString& name = {});
// A number whose default the caller works out (a key marked besideMainWindow): the stored
// value while it is in the key's range, else none.
std::optional<float> readStoredNumberSetting(const SettingsStore& store, Setting setting,
                                             float defaultValue);

void writeNumberSetting(SettingsStore& store, Setting setting, float value);
void writeToggleSetting(SettingsStore& store, Setting setting, int value);
void writeCheckSetting(SettingsStore& store, Setting setting, bool checked);
void writeColorSetting(SettingsStore& store, Setting setting, std::uint32_t color);
void writeTextSetting(SettingsStore& store, Setting setting, const QString& text,
                      const QString& name = {});

} // namespace tallyrow
