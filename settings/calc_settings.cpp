// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/calc_settings.h"

namespace tallyrow {
namespace {

// Moves the main window's settings between SettingsStore and plain structures. Each GeometryKeys
// constant names the four keys of one stored place and size, so a single pair of read and write
// helpers serves the shutdown, normal and micro geometries. The start and shutdown functions
// handle their settings as a group, while the remaining functions read or write one choice or one
// geometry at a time. The mode is read as text and becomes a number only through
// modeFromStoredText.
struct GeometryKeys {
    Setting left;
    Setting top;
    Setting height;
    Setting width;
};

// These members and those of TwipsGeometry run left, top, height, width, with height before width.
// All four have one type, so a swapped pair would still compile and exchange the two sizes.
constexpr GeometryKeys kAtUnloadGeometry{Setting::CalcAtUnloadLeft, Setting::CalcAtUnloadTop,
                                         Setting::CalcAtUnloadHeight, Setting::CalcAtUnloadWidth};
constexpr GeometryKeys kNormalGeometry{Setting::CalcLeft, Setting::CalcTop, Setting::CalcHeight,
                                       Setting::CalcWidth};
constexpr GeometryKeys kMicroGeometry{Setting::CalcMicroLeft, Setting::CalcMicroTop,
                                      Setting::CalcMicroHeight, Setting::CalcMicroWidth};

// Each value falls back by itself: an unusable width reads as its default while the other three
// keep what was stored.
TwipsGeometry read(const SettingsStore& store, const GeometryKeys& keys) {
    return {readNumberSetting(store, keys.left), readNumberSetting(store, keys.top),
            readNumberSetting(store, keys.height), readNumberSetting(store, keys.width)};
}

void write(SettingsStore& store, const GeometryKeys& keys, const TwipsGeometry& geometry) {
    writeNumberSetting(store, keys.left, geometry.left);
    writeNumberSetting(store, keys.top, geometry.top);
    writeNumberSetting(store, keys.height, geometry.height);
    writeNumberSetting(store, keys.width, geometry.width);
}

} // namespace

CalcStartSettings readCalcStartSettings(const SettingsStore& store) {
    CalcStartSettings settings;
    settings.atUnload = read(store, kAtUnloadGeometry);
    settings.textBackColor = readColorSetting(store, Setting::TextBackColor);
    settings.shiftDec = readToggleSetting(store, Setting::ShiftDec);
    settings.floatingDec = readToggleSetting(store, Setting::FloatingDec);
    settings.tapeOff = readToggleSetting(store, Setting::TapeOff);
    settings.alwaysOnTop = readCheckSetting(store, Setting::AlwaysOnTop);
    settings.microWindow = readCheckSetting(store, Setting::MicroWindow);
    settings.padTape = readCheckSetting(store, Setting::PadTape);
    settings.mode = readTextSetting(store, Setting::Mode);
    // The places box only ever holds one digit; anything else left in the box would make
    // every later posting fail, so its range gives way to the default.
    settings.places = readTextSetting(store, Setting::Places);
    return settings;
}

// The focus colour is not part of CalcShutdownSettings. writeTextBackColor stores it, so shutdown
// leaves the stored colour as it is.
void writeCalcShutdownSettings(SettingsStore& store, const CalcShutdownSettings& settings) {
    write(store, kAtUnloadGeometry, settings.atUnload);
    writeToggleSetting(store, Setting::ShiftDec, settings.shiftDec);
    writeToggleSetting(store, Setting::TapeOff, settings.tapeOff);
    writeToggleSetting(store, Setting::FloatingDec, settings.floatingDec);
    writeCheckSetting(store, Setting::AlwaysOnTop, settings.alwaysOnTop);
    writeCheckSetting(store, Setting::MicroWindow, settings.microWindow);
    writeCheckSetting(store, Setting::PadTape, settings.padTape);
    writeTextSetting(store, Setting::Mode, QString::number(settings.mode));
    writeTextSetting(store, Setting::Places, settings.places);
}

std::int16_t modeFromStoredText(const QString& text) {
    // The same reading as a toggle value: a 16-bit integer, blanks and a sign allowed, so
    // " 0" is the adding machine but "0.0" is not an integer and gives the calculator.
    bool ok = false;
    // toShort refuses text beyond 16 bits, such as "70000", and returns 0 with ok false. That 0
    // must not pass for a stored adding machine mode, so ok is tested before the value.
    const std::int16_t mode = text.toShort(&ok, 10);
    return ok && mode == 0 ? std::int16_t{0} : std::int16_t{1};
}

TwipsGeometry readNormalGeometry(const SettingsStore& store) {
    return read(store, kNormalGeometry);
}

void writeNormalGeometry(SettingsStore& store, const TwipsGeometry& geometry) {
    write(store, kNormalGeometry, geometry);
}

TwipsGeometry readMicroGeometry(const SettingsStore& store) {
    return read(store, kMicroGeometry);
}

void writeMicroGeometry(SettingsStore& store, const TwipsGeometry& geometry) {
    write(store, kMicroGeometry, geometry);
}

bool readKeepTape(const SettingsStore& store) {
    return readCheckSetting(store, Setting::KeepTape);
}

void writeKeepTape(SettingsStore& store, bool keep) {
    writeCheckSetting(store, Setting::KeepTape, keep);
}

void writeTextBackColor(SettingsStore& store, std::uint32_t color) {
    writeColorSetting(store, Setting::TextBackColor, color);
}

QString readTapeEditor(const SettingsStore& store) {
    // Trimming turns a value of blanks alone into an empty one, which stands for the default
    // editor.
    return readTextSetting(store, Setting::TapeEditor).trimmed();
}

} // namespace tallyrow
