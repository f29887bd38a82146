#include "settings/annuity_settings.h"

#include "settings/calc_settings.h"

namespace tallyrow {
namespace {

const QString kLeftKey = QStringLiteral("frmAnnuityLeft");
const QString kTopKey = QStringLiteral("frmAnnuityTop");
const QString kMonthsKey = QStringLiteral("OptNper0");
const QString kYearsKey = QStringLiteral("OptNper1");

// A place the window system cannot take gives the default; only a usable place, which fits
// an int, is converted to one.
int readPosition(const SettingsStore& store, const QString& key, int defaultTwips) {
    const float twips = store.readNumber(kSettingsSection, key, static_cast<float>(defaultTwips));
    return isUsableWindowPosition(twips) ? static_cast<int>(twips) : defaultTwips;
}

QString fieldKey(std::size_t index) {
    return QString::fromLatin1(kAnnuityFieldKeys[index]);
}

} // namespace

AnnuitySettings readAnnuitySettings(const SettingsStore& store, int defaultLeft, int defaultTop) {
    AnnuitySettings settings;
    settings.left = readPosition(store, kLeftKey, defaultLeft);
    settings.top = readPosition(store, kTopKey, defaultTop);
    settings.months = store.readCheck(kAnnuitySection, kMonthsKey, true);
    settings.years = store.readCheck(kAnnuitySection, kYearsKey, false);
    for (std::size_t i = 0; i < settings.fields.size(); ++i) {
        const bool futureValue = i == settings.fields.size() - 1;
        settings.fields[i] =
            store.read(kAnnuitySection, fieldKey(i), futureValue ? QStringLiteral("0") : QString());
    }
    return settings;
}

void writeAnnuitySettings(SettingsStore& store, const AnnuitySettings& settings) {
    store.writeNumber(kSettingsSection, kLeftKey, static_cast<float>(settings.left));
    store.writeNumber(kSettingsSection, kTopKey, static_cast<float>(settings.top));
    store.writeCheck(kAnnuitySection, kMonthsKey, settings.months);
    store.writeCheck(kAnnuitySection, kYearsKey, settings.years);
    for (std::size_t i = 0; i < settings.fields.size(); ++i) {
        store.write(kAnnuitySection, fieldKey(i), settings.fields[i]);
    }
}

bool readNoteShown(const SettingsStore& store, const QString& key) {
    // One that reads as nothing at all is shown too, since only the user's No may switch a
    // note off.
    const QString stored = store.read(kAnnuitySection, key, QStringLiteral("6"));
    bool isNumber = false;
    const double value = stored.trimmed().toDouble(&isNumber);
    return !isNumber || value == 6;
}

void writeNoteOff(SettingsStore& store, const QString& key) {
    store.write(kAnnuitySection, key, QStringLiteral("7"));
}

} // namespace tallyrow
