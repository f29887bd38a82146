// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's INI reader takes an unquoted ";" in a value for the start of a comment: it reads
// `TapeEditor=/usr/bin/gedit;--new-window` as "/usr/bin/gedit", and its rewrite of the file
// keeps only that. Most INI readers, and people editing the file by hand, take the whole
// text after "=" for the value. This finds those values in the file's own text, so that the
// store can read them whole and write them back in double quotes, which Qt reads whole.

#include <QByteArray>
#include <QMap>
#include <QString>

namespace tallyrow {

// "Section/key" (or "key" outside a section, as Qt names them) -> the whole value, for each
// key=value line whose value has a ";" outside double quotes. Only plain texts are taken:
// section and key names of letters, digits, "_", "-" and ".", and values without quotes or
// backslashes (which Qt gives meanings of their own). Later lines win, as in Qt.
QMap<QString, QString> valuesCutAtSemicolons(const QByteArray& iniText);

} // namespace tallyrow
