// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_store.h"

#include "settings/abandoned_lock.h"
#include "settings/semicolon_values.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

namespace tallyrow {
namespace {

// The name used when there is no application object to ask (tools, tests).
const QString kFallbackApplicationName = QStringLiteral("tallyrow");

// Keys outside any section are Qt's top-level keys.
QString keyPath(const QString& section, const QString& key) {
    return section.isEmpty() ? key : section + QLatin1Char('/') + key;
}

// A single-precision number in its plain C form, blanks around it allowed. QString::toFloat
// goes through double and refuses the shortest text of the largest floats ("3.4028235e+38"
// lies just above the largest float as a double), so the text is converted straight to float.
std::optional<float> finiteFloatFromText(const QString& text) {
    QByteArray bytes = text.trimmed().toUtf8();
    // from_chars takes no plus sign; "+-1" must stay invalid.
    if (bytes.startsWith('+') && !bytes.startsWith("+-")) {
        bytes.remove(0, 1);
    }
    float value = 0;
    const char* const end = bytes.constData() + bytes.size();
    const auto [stop, error] = std::from_chars(bytes.constData(), end, value);
    if (error != std::errc{} || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// Qt writes a changed QSettings from the event loop on its own, and that write opens the file
// without a look at what it is. Here only SettingsStore::sync writes, after it has looked.
class ExplicitlySyncedSettings final : public QSettings {
public:
    using QSettings::QSettings;

protected:
    bool event(QEvent* event) override {
        return event->type() == QEvent::UpdateRequest || QSettings::event(event);
    }
};

} // namespace

SettingsStore::SettingsStore(const QString& folder, const QString& applicationName)
    : applicationName_(applicationName),
      filePath_(QFileInfo(QDir(folder).filePath(applicationName + QStringLiteral(".ini")))
                    .absoluteFilePath()),
      access_(storeAccess(filePath_)) {
    if (access_ == StoreAccess::None) {
        return;
    }
    if (access_ == StoreAccess::ReadAndWrite) {
        // A lock left by a run killed while it took it would hold up every write of this one.
        removeAbandonedLocks(filePath_);
    }
    // Values Qt would cut at a ";" are read whole, and written back quoted at the next sync.
    if (const std::optional<QByteArray> text = regularFileBytes(filePath_)) {
        pending_ = valuesCutAtSemicolons(*text);
    }
    settings_ = std::make_unique<ExplicitlySyncedSettings>(filePath_, QSettings::IniFormat);
    // Every sync writes the whole file anew and puts it in place of the old one in one
    // rename, so that a program killed in the middle leaves the old file or the new one,
    // never half of one. Qt's default, stated because the settings depend on it: where the
    // folder does not allow it, the write fails and the old file stays.
    settings_->setAtomicSyncRequired(true);
}

SettingsStore::~SettingsStore() {
    sync();
}

QString SettingsStore::userFolder(const QString& applicationName) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QLatin1Char('/') + applicationName;
}

QString SettingsStore::executableBaseName() {
    if (QCoreApplication::instance() == nullptr) {
        return kFallbackApplicationName;
    }
    // completeBaseName: "my.calc.exe" is the program "my.calc".
    const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return name.isEmpty() ? kFallbackApplicationName : name;
}

QString SettingsStore::filePath() const {
    return filePath_;
}

QString SettingsStore::read(const QString& section, const QString& key,
                            const QString& defaultText) const {
    const QString path = keyPath(section, key);
    if (const auto written = pending_.constFind(path); written != pending_.constEnd()) {
        return *written;
    }
    if (settings_ == nullptr) {
        return defaultText;
    }
    const QVariant value = settings_->value(path);
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QStringList:
        // An unquoted value with commas, as a hand-edited file may hold: Qt splits it at the
        // commas (dropping the blanks around them); our own writes are always quoted.
        return value.toStringList().join(QLatin1Char(','));
    default:
        // Missing, or something we never write (@ByteArray, @Variant, ...): not a text.
        return defaultText;
    }
}

void SettingsStore::write(const QString& section, const QString& key, const QString& text) {
    pending_[keyPath(section, key)] = text;
    scheduleSync();
}

// As Qt's own QSettings does: a value written reaches the disk once the event loop runs,
// even if the program is killed before its next sync.
void SettingsStore::scheduleSync() {
    if (syncScheduled_ || settings_ == nullptr || QCoreApplication::instance() == nullptr) {
        return;
    }
    syncScheduled_ = true;
    QMetaObject::invokeMethod(
        settings_.get(), [this] { sync(); }, Qt::QueuedConnection);
}

float SettingsStore::readNumber(const QString& section, const QString& key,
                                float defaultValue) const {
    return finiteFloatFromText(read(section, key, QString())).value_or(defaultValue);
}

void SettingsStore::writeNumber(const QString& section, const QString& key, float value) {
    // The shortest text that reads back as the same float, never in exponent form, so that a
    // size of 100000 twips is stored as "100000" and not "1e+05". The largest float (39
    // digits) and the smallest (47 characters) both fit.
    std::array<char, 64> text{};
    const auto [end, error] =
        std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed);
    if (error != std::errc{}) {
        write(section, key, QString::number(static_cast<double>(value)));
        return;
    }
    write(section, key, QString::fromLatin1(text.data(), end - text.data()));
}

std::int16_t SettingsStore::readToggle(const QString& section, const QString& key,
                                       std::int16_t defaultValue) const {
    // Integer text only: "1.0" or "1e0" is not a toggle value (nothing but a hand edit could
    // write one), so it reads as the default. Blanks around the digits and a sign are fine.
    bool ok = false;
    const std::int16_t value = read(section, key, QString()).toShort(&ok, 10);
    return ok ? value : defaultValue;
}

void SettingsStore::writeToggle(const QString& section, const QString& key, int value) {
    write(section, key, QString::number(value));
}

bool SettingsStore::readCheck(const QString& section, const QString& key, bool defaultValue) const {
    const QString text = read(section, key, QString()).trimmed();
    if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0) {
        return true;
    }
    if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0) {
        return false;
    }
    // Any finite number: "0" and "0.0" are False, "1", "-1" and "2.5" True. "nan" and "inf"
    // are not numbers a check could have been stored as.
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (ok && std::isfinite(number)) {
        return number != 0;
    }
    return defaultValue;
}

void SettingsStore::writeCheck(const QString& section, const QString& key, bool checked) {
    write(section, key, checked ? QStringLiteral("True") : QStringLiteral("False"));
}

std::uint32_t SettingsStore::readColor(const QString& section, const QString& key,
                                       std::uint32_t defaultValue) const {
    // A store that keeps colours as signed 32-bit values writes the top half of the range
    // (system colours such as 0x80000005) as negative numbers; they are the same bits.
    bool ok = false;
    const qlonglong value = read(section, key, QString()).toLongLong(&ok, 10);
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::uint32_t>::max()) {
        return defaultValue;
    }
    return static_cast<std::uint32_t>(value);
}

void SettingsStore::writeColor(const QString& section, const QString& key, std::uint32_t color) {
    write(section, key, QString::number(color));
}

void SettingsStore::sync() {
    syncScheduled_ = false;
    if (settings_ == nullptr || pending_.isEmpty()) {
        return;
    }
    // What is on the disk may have changed since the start. While something stands in the
    // way, the values stay in memory for this run.
    access_ = storeAccess(filePath_);
    if (access_ != StoreAccess::ReadAndWrite) {
        return;
    }
    for (auto value = pending_.constBegin(); value != pending_.constEnd(); ++value) {
        settings_->setValue(value.key(), value.value());
    }
    pending_.clear();
    settings_->sync();
}

} // namespace tallyrow
