// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/setting_keys.h"

#include <cassert>
#include <string_view>

namespace tallyrow {
namespace {

// Two rows with one name in one section would read and write the same key.
constexpr bool namesAreUnique() {
    for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
        for (std::size_t j = i + 1; j < kSettingKeys.size(); ++j) {
            const SettingKey& a = kSettingKeys[i];
            const SettingKey& b = kSettingKeys[j];
            // The names are compared as text, since comparing the char pointers would not compare
            // their contents. A family's name in the table is empty, so a section can hold just
            // one family.
            if (a.section == b.section && std::string_view(a.name) == std::string_view(b.name)) {
                return false;
            }
        }
    }
    return true;
}
static_assert(namesAreUnique());

const QString& sectionOf(const SettingKey& key) {
    // Every section other than Settings maps to the Annuity name, so a further section would need
    // its own case here.
    return key.section == SettingSection::Settings ? kSettingsSection : kAnnuitySection;
}

// The key of a family takes the name its caller gives; every other key has its own.
QString nameOf(const SettingKey& key, const QString& name = {}) {
    // Exactly one of the two names must be given: a family key, whose table name is empty, needs
    // the caller's, and a key with its own name takes none.
    assert(name.isEmpty() == (key.name[0] != '\0'));
    return name.isEmpty() ? QString::fromLatin1(key.name) : name;
}

const SettingKey& keyOf(Setting setting, SettingKind kind) {
    const SettingKey& key = settingKey(setting);
    assert(key.kind == kind);
    // With NDEBUG the assert disappears and kind would be an unused parameter.
    static_cast<void>(kind);
    return key;
}

bool isInRange(const SettingKey& key, float twips) {
    switch (key.range) {
    case SettingRange::WindowPosition:
        return isUsableWindowPosition(twips);
    case SettingRange::WindowSize:
        return isUsableWindowSize(twips);
    // OneDigit is a rule about text, checked by the QString overload, so it sets no bound on a
    // number.
    case SettingRange::Any:
    case SettingRange::OneDigit:
        break;
    }
    return true;
}

bool isInRange(const SettingKey& key, const QString& text) {
    if (key.range != SettingRange::OneDigit) {
        return true;
    }
    // "4" passes, while "", "12" and " 4" do not. Comparing with '0' and '9' also shuts out the
    // digits of other scripts.
    return text.size() == 1 && text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9');
}

} // namespace

bool isUsableWindowPosition(float twips) {
    // Negative places are usable, as on a screen left of or above the primary one. NaN fails the
    // comparisons and counts as unusable.
    return twips >= -kLargestWindowTwips && twips <= kLargestWindowTwips;
}

bool isUsableWindowSize(float twips) {
    return twips > 0 && twips <= kLargestWindowTwips;
}

std::optional<float> readStoredNumberSetting(const SettingsStore& store, Setting setting,
                                             float defaultValue) {
    const SettingKey& key = keyOf(setting, SettingKind::Number);
    const float value = store.readNumber(sectionOf(key), nameOf(key), defaultValue);
    // A default handed back by the store is tested like a stored value, so callers must be ready
    // for nullopt even when nothing is stored.
    if (!isInRange(key, value)) {
        return std::nullopt;
    }
    return value;
}

float readNumberSetting(const SettingsStore& store, Setting setting) {
    // Where besideMainWindow is set, the default is a distance from the main window, so returning
    // it here as a place would be wrong.
    assert(!settingKey(setting).besideMainWindow);
    const auto defaultValue = static_cast<float>(settingKey(setting).defaultValue);
    return readStoredNumberSetting(store, setting, defaultValue).value_or(defaultValue);
}

std::int16_t readToggleSetting(const SettingsStore& store, Setting setting) {
    const SettingKey& key = keyOf(setting, SettingKind::Toggle);
    return store.readToggle(sectionOf(key), nameOf(key),
                            static_cast<std::int16_t>(key.defaultValue));
}

bool readCheckSetting(const SettingsStore& store, Setting setting) {
    const SettingKey& key = keyOf(setting, SettingKind::Check);
    return store.readCheck(sectionOf(key), nameOf(key), key.defaultValue != 0);
}

std::uint32_t readColorSetting(const SettingsStore& store, Setting setting) {
    const SettingKey& key = keyOf(setting, SettingKind::Rgb);
    return store.readColor(sectionOf(key), nameOf(key),
                           static_cast<std::uint32_t>(key.defaultValue));
}

QString readTextSetting(const SettingsStore& store, Setting setting, const QString& name) {
    const SettingKey& key = keyOf(setting, SettingKind::Text);
    const QString defaultText = QString::fromLatin1(key.defaultText);
    const QString text = store.read(sectionOf(key), nameOf(key, name), defaultText);
    // A text out of range, such as "12" for a OneDigit key, gives the default, and the stored text
    // stays until the next write.
    return isInRange(key, text) ? text : defaultText;
}

// No range is checked on writing. An unusable number is caught when it is read back.
void writeNumberSetting(SettingsStore& store, Setting setting, float value) {
    const SettingKey& key = keyOf(setting, SettingKind::Number);
    store.writeNumber(sectionOf(key), nameOf(key), value);
}

void writeToggleSetting(SettingsStore& store, Setting setting, int value) {
    const SettingKey& key = keyOf(setting, SettingKind::Toggle);
    store.writeToggle(sectionOf(key), nameOf(key), value);
}

void writeCheckSetting(SettingsStore& store, Setting setting, bool checked) {
    const SettingKey& key = keyOf(setting, SettingKind::Check);
    store.writeCheck(sectionOf(key), nameOf(key), checked);
}

void writeColorSetting(SettingsStore& store, Setting setting, std::uint32_t color) {
    const SettingKey& key = keyOf(setting, SettingKind::Rgb);
    store.writeColor(sectionOf(key), nameOf(key), color);
}

void writeTextSetting(SettingsStore& store, Setting setting, const QString& text,
                      const QString& name) {
    const SettingKey& key = keyOf(setting, SettingKind::Text);
    store.write(sectionOf(key), nameOf(key, name), text);
}

} // namespace tallyrow
