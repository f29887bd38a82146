// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window's settings as the window reads and writes them; the keys, their defaults
// and their ranges are in the table of setting_keys.h.
//
// A stored place or size the window system cannot take (a size of zero or less, or either
// beyond the largest widget Qt makes) can only come from a damaged store: it reads as its
// key's default, so that the window opens where it can be seen and shutdown writes back a
// place and size the window really had.

#include "settings/setting_keys.h"
#include "settings/settings_store.h"

#include <cstdint>

namespace tallyrow {

// A window's place and size in twips.
struct TwipsGeometry {
    float left = 0;
    float top = 0;
    float height = 0;
    float width = 0;
};

// What the first resize restores, read with each key's default.
struct CalcStartSettings {
    TwipsGeometry atUnload; // frmCalcAtUnloadLeft, ...Top, ...Height, ...Width
    std::uint32_t textBackColor = 0;
    std::int16_t shiftDec = 0;
    std::int16_t floatingDec = 0;
    std::int16_t tapeOff = 0;
    bool alwaysOnTop = false;
    bool microWindow = false;
    bool padTape = false;
    QString mode; // turned into a number later, by modeFromStoredText
    QString places;
};

CalcStartSettings readCalcStartSettings(const SettingsStore& store);

// What shutdown writes, in the order it writes it.
struct CalcShutdownSettings {
    TwipsGeometry atUnload;
    int shiftDec = 0;
    int tapeOff = 0;
    int floatingDec = 0;
    bool alwaysOnTop = false;
    bool microWindow = false;
    bool padTape = false;
    int mode = 1;
    QString places;
};

void writeCalcShutdownSettings(SettingsStore& store, const CalcShutdownSettings& settings);

// The stored mode as the window's mode: 0 adding machine, 1 calculator. Anything else,
// which only a damaged store can hold, is the calculator.
std::int16_t modeFromStoredText(const QString& text);

// The normal and the micro geometry, swapped by the Micro Window command.
TwipsGeometry readNormalGeometry(const SettingsStore& store); // frmCalcLeft, ...
void writeNormalGeometry(SettingsStore& store, const TwipsGeometry& geometry);
TwipsGeometry readMicroGeometry(const SettingsStore& store); // frmCalcMicroLeft, ...
void writeMicroGeometry(SettingsStore& store, const TwipsGeometry& geometry);

// The focus colour, written the moment the user chooses it.
void writeTextBackColor(SettingsStore& store, std::uint32_t color);

// Keep Tape Between Runs (frmCalcmnuWinKeepTape: False), written when it is chosen.
bool readKeepTape(const SettingsStore& store);
void writeKeepTape(SettingsStore& store, bool keep);

// TapeEditor: the program Tape to Notepad starts with the tape's file as its only argument;
// empty for the desktop's default text editor.
QString readTapeEditor(const SettingsStore& store);

} // namespace tallyrow
