#pragma once

// The main window's keys in section "Settings": every key with its default in one place.

#include "settings/settings_store.h"

#include <cstdint>

namespace tallyrow {

inline const QString kSettingsSection = QStringLiteral("Settings");

// A window's place and size in twips.
//
// A stored place or size the window system cannot take (a size of zero or less, or either
// beyond the largest widget Qt makes) can only come from a damaged store: it reads as its
// key's default, so that the window opens where it can be seen and shutdown writes back a
// place and size the window really had.
inline constexpr float kLargestWindowTwips = 16777215.0f * 15; // QWIDGETSIZE_MAX pixels
bool isUsableWindowPosition(float twips);
bool isUsableWindowSize(float twips);

struct TwipsGeometry {
    float left = 0;
    float top = 0;
    float height = 0;
    float width = 0;
};

// What the first resize restores, read with each key's default.
struct CalcStartSettings {
    TwipsGeometry atUnload;          // frmCalcAtUnloadLeft/Top/Height/Width: 500, 500, 3525, 6690
    std::uint32_t textBackColor = 0; // glngTextBackColor: 16777088
    std::int16_t shiftDec = 0;       // frmCalcchkShiftDec: 0
    std::int16_t floatingDec = 0;    // frmCalcchkFloatingDec: 0
    std::int16_t tapeOff = 0;        // frmCalcchkTapeOff: 0
    bool alwaysOnTop = false;        // frmCalcmnuWinAlwaysOnTop: False
    bool microWindow = false;        // frmCalcmnuWinMicroWindow: False
    bool padTape = false;            // frmCalcmnuWinPadTape: False
    QString mode;                    // frmCalcmintMode: "1", turned into a number later
    QString places;                  // frmCalctxtDec: "2"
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
TwipsGeometry readNormalGeometry(const SettingsStore& store); // frmCalcLeft...: 0, 0, 3525, 6690
void writeNormalGeometry(SettingsStore& store, const TwipsGeometry& geometry);
TwipsGeometry
readMicroGeometry(const SettingsStore& store); // frmCalcMicroLeft...: 0, 0, 1095, 2280
void writeMicroGeometry(SettingsStore& store, const TwipsGeometry& geometry);

// The focus colour, written the moment the user chooses it.
void writeTextBackColor(SettingsStore& store, std::uint32_t color);

// TapeEditor: the program Tape to Notepad starts with the tape's file as its only argument;
// empty (the default) for the desktop's default text editor.
QString readTapeEditor(const SettingsStore& store);

} // namespace tallyrow
