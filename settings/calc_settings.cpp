#include "settings/calc_settings.h"

namespace tallyrow {
namespace {

// Every key of the main window with its type and default, all in section "Settings". The
// names are the window's name followed by the control or variable whose value they hold.

struct NumberKey {
    const char* name;
    float defaultValue;
};
struct ToggleKey {
    const char* name;
    std::int16_t defaultValue;
};
struct CheckKey {
    const char* name;
    bool defaultValue;
};
struct ColorKey {
    const char* name;
    std::uint32_t defaultValue;
};
struct TextKey {
    const char* name;
    const char* defaultText;
};
struct GeometryKeys {
    NumberKey left;
    NumberKey top;
    NumberKey height;
    NumberKey width;
};

// Twips: 6690 x 3525 is the window's designed size, 2280 x 1095 the micro window's.
constexpr GeometryKeys kAtUnloadGeometry{{"frmCalcAtUnloadLeft", 500},
                                         {"frmCalcAtUnloadTop", 500},
                                         {"frmCalcAtUnloadHeight", 3525},
                                         {"frmCalcAtUnloadWidth", 6690}};
constexpr GeometryKeys kNormalGeometry{
    {"frmCalcLeft", 0}, {"frmCalcTop", 0}, {"frmCalcHeight", 3525}, {"frmCalcWidth", 6690}};
constexpr GeometryKeys kMicroGeometry{{"frmCalcMicroLeft", 0},
                                      {"frmCalcMicroTop", 0},
                                      {"frmCalcMicroHeight", 1095},
                                      {"frmCalcMicroWidth", 2280}};
// Light cyan: red 0x80, green 0xFF, blue 0xFF.
constexpr ColorKey kTextBackColor{"glngTextBackColor", 0xFFFF80};
constexpr ToggleKey kShiftDec{"frmCalcchkShiftDec", 0};
constexpr ToggleKey kFloatingDec{"frmCalcchkFloatingDec", 0};
constexpr ToggleKey kTapeOff{"frmCalcchkTapeOff", 0};
constexpr CheckKey kAlwaysOnTop{"frmCalcmnuWinAlwaysOnTop", false};
constexpr CheckKey kMicroWindow{"frmCalcmnuWinMicroWindow", false};
constexpr CheckKey kPadTape{"frmCalcmnuWinPadTape", false};
// Read as text at start-up and turned into a number only when the window is first activated.
constexpr TextKey kMode{"frmCalcmintMode", "1"};
constexpr TextKey kPlaces{"frmCalctxtDec", "2"};
// The program that opens the tape for Tape to Notepad, a path or a name on PATH; empty: the
// desktop's default text editor. Only ever read: the user sets it in the file.
constexpr TextKey kTapeEditor{"TapeEditor", ""};

QString nameOf(const char* name) {
    return QString::fromLatin1(name);
}

float read(const SettingsStore& store, const NumberKey& key) {
    return store.readNumber(kSettingsSection, nameOf(key.name), key.defaultValue);
}
std::int16_t read(const SettingsStore& store, const ToggleKey& key) {
    return store.readToggle(kSettingsSection, nameOf(key.name), key.defaultValue);
}
bool read(const SettingsStore& store, const CheckKey& key) {
    return store.readCheck(kSettingsSection, nameOf(key.name), key.defaultValue);
}
std::uint32_t read(const SettingsStore& store, const ColorKey& key) {
    return store.readColor(kSettingsSection, nameOf(key.name), key.defaultValue);
}
QString read(const SettingsStore& store, const TextKey& key) {
    return store.read(kSettingsSection, nameOf(key.name), nameOf(key.defaultText));
}

float readPosition(const SettingsStore& store, const NumberKey& key) {
    const float twips = read(store, key);
    return isUsableWindowPosition(twips) ? twips : key.defaultValue;
}
float readSize(const SettingsStore& store, const NumberKey& key) {
    const float twips = read(store, key);
    return isUsableWindowSize(twips) ? twips : key.defaultValue;
}

TwipsGeometry read(const SettingsStore& store, const GeometryKeys& keys) {
    return {readPosition(store, keys.left), readPosition(store, keys.top),
            readSize(store, keys.height), readSize(store, keys.width)};
}

void write(SettingsStore& store, const GeometryKeys& keys, const TwipsGeometry& geometry) {
    store.writeNumber(kSettingsSection, nameOf(keys.left.name), geometry.left);
    store.writeNumber(kSettingsSection, nameOf(keys.top.name), geometry.top);
    store.writeNumber(kSettingsSection, nameOf(keys.height.name), geometry.height);
    store.writeNumber(kSettingsSection, nameOf(keys.width.name), geometry.width);
}

// The places box only ever holds one digit. Anything else comes from a damaged store, and
// left in the box it would make every later posting fail, so it gives way to the default.
QString placesFromStoredText(const QString& text) {
    if (text.size() == 1 && text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9')) {
        return text;
    }
    return nameOf(kPlaces.defaultText);
}

} // namespace

bool isUsableWindowPosition(float twips) {
    return twips >= -kLargestWindowTwips && twips <= kLargestWindowTwips;
}

bool isUsableWindowSize(float twips) {
    return twips > 0 && twips <= kLargestWindowTwips;
}

CalcStartSettings readCalcStartSettings(const SettingsStore& store) {
    CalcStartSettings settings;
    settings.atUnload = read(store, kAtUnloadGeometry);
    settings.textBackColor = read(store, kTextBackColor);
    settings.shiftDec = read(store, kShiftDec);
    settings.floatingDec = read(store, kFloatingDec);
    settings.tapeOff = read(store, kTapeOff);
    settings.alwaysOnTop = read(store, kAlwaysOnTop);
    settings.microWindow = read(store, kMicroWindow);
    settings.padTape = read(store, kPadTape);
    settings.mode = read(store, kMode);
    settings.places = placesFromStoredText(read(store, kPlaces));
    return settings;
}

void writeCalcShutdownSettings(SettingsStore& store, const CalcShutdownSettings& settings) {
    write(store, kAtUnloadGeometry, settings.atUnload);
    store.writeToggle(kSettingsSection, nameOf(kShiftDec.name), settings.shiftDec);
    store.writeToggle(kSettingsSection, nameOf(kTapeOff.name), settings.tapeOff);
    store.writeToggle(kSettingsSection, nameOf(kFloatingDec.name), settings.floatingDec);
    store.writeCheck(kSettingsSection, nameOf(kAlwaysOnTop.name), settings.alwaysOnTop);
    store.writeCheck(kSettingsSection, nameOf(kMicroWindow.name), settings.microWindow);
    store.writeCheck(kSettingsSection, nameOf(kPadTape.name), settings.padTape);
    store.write(kSettingsSection, nameOf(kMode.name), QString::number(settings.mode));
    store.write(kSettingsSection, nameOf(kPlaces.name), settings.places);
}

std::int16_t modeFromStoredText(const QString& text) {
    // The same reading as a toggle value: a 16-bit integer, blanks and a sign allowed, so
    // " 0" is the adding machine but "0.0" is not an integer and gives the calculator.
    bool ok = false;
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

void writeTextBackColor(SettingsStore& store, std::uint32_t color) {
    store.writeColor(kSettingsSection, nameOf(kTextBackColor.name), color);
}

QString readTapeEditor(const SettingsStore& store) {
    return store.read(kSettingsSection, nameOf(kTapeEditor.name), nameOf(kTapeEditor.defaultText))
        .trimmed();
}

} // namespace tallyrow
