// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/semicolon_values.h"

#include <QList>

#include <algorithm>
#include <utility>

namespace tallyrow {
namespace {

// Scans INI text line by line and collects the values that hold a semicolon. The loop carries two
// things from line to line: the current section, as a key prefix and a plain-name flag, and
// whether the previous line ended in a backslash. Sections and keys that isPlainName refuses are
// passed over, and so are both halves of a continued value.
bool isPlainName(const QByteArray& name) {
    return !name.isEmpty() && std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '_' || c == '-' || c == '.';
    });
}

} // namespace

QMap<QString, QString> valuesCutAtSemicolons(const QByteArray& iniText) {
    QMap<QString, QString> values;
    // Keys before any section, and those of [General], are Qt's top-level keys.
    QString prefix;
    bool plainSection = true;
    bool continued = false;
    for (QByteArray line : iniText.split('\n')) {
        if (line.endsWith('\r')) {
            line.chop(1);
        }
        // A backslash at the end of a line carries the value on to the next one.
        const bool previousContinues = std::exchange(continued, line.endsWith('\\'));
        if (previousContinues) {
            continue;
        }
        const QByteArray trimmed = line.trimmed();
        if (trimmed.startsWith('[')) {
            const qsizetype end = trimmed.indexOf(']');
            // For "[Abc]" end is 4 and mid(1, 3) gives "Abc". Without a "]" plainSection turns
            // false, so the keys up to the next header are skipped.
            const QByteArray section = trimmed.mid(1, end < 0 ? -1 : end - 1);
            plainSection = end > 0 && isPlainName(section);
            prefix = section.compare("General", Qt::CaseInsensitive) == 0
                         ? QString()
                         : QString::fromUtf8(section) + QLatin1Char('/');
            continue;
        }
        const qsizetype equals = trimmed.indexOf('=');
        // Here continued means that this very line ends in a backslash, so its value is
        // incomplete. An equals of 0 is an empty key, and -1 a line without "=".
        if (continued || !plainSection || equals <= 0) {
            continue;
        }
        const QByteArray key = trimmed.left(equals).trimmed();
        const QByteArray value = trimmed.mid(equals + 1).trimmed();
        if (isPlainName(key) && value.contains(';') && !value.contains('"') &&
            !value.contains('\\')) {
            values[prefix + QString::fromUtf8(key)] = QString::fromUtf8(value);
        }
    }
    return values;
}

} // namespace tallyrow
