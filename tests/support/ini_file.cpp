// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/ini_file.h"

#include <QFile>
#include <QList>

namespace tallyrow::testing {
namespace {

std::optional<QString> valueText(const QByteArray& raw) {
    if (!raw.startsWith('"')) {
        return QString::fromUtf8(raw);
    }
    if (raw.size() < 2 || !raw.endsWith('"')) {
        return std::nullopt;
    }
    QByteArray unquoted;
    for (qsizetype i = 1; i < raw.size() - 1; ++i) {
        if (raw[i] == '\\' && i + 1 < raw.size() - 1) {
            ++i;
        }
        unquoted.append(raw[i]);
    }
    return QString::fromUtf8(unquoted);
}

} // namespace

std::optional<IniFile> parseIni(const QByteArray& text) {
    IniFile file;
    QString section;
    for (const QByteArray& untrimmed : text.split('\n')) {
        const QByteArray line = untrimmed.trimmed();
        if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) {
            continue;
        }
        if (line.startsWith('[') && line.endsWith(']')) {
            section = QString::fromUtf8(line.mid(1, line.size() - 2));
            file[section];
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        if (equals <= 0 || section.isEmpty()) {
            return std::nullopt;
        }
        const std::optional<QString> value = valueText(line.mid(equals + 1).trimmed());
        if (!value) {
            return std::nullopt;
        }
        file[section][QString::fromUtf8(line.left(equals).trimmed())] = *value;
    }
    return file;
}

std::optional<IniFile> readIniFile(const QString& path) {
    QFile input(path);
    if (!input.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return parseIni(input.readAll());
}

} // namespace tallyrow::testing
