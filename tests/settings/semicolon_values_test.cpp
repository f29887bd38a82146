// SPDX-License-Identifier: GPL-3.0-or-later
// Values with a ";" in a hand-edited file, through the store: read whole where Qt's reader
// would cut them, and written back in a form Qt's reader takes whole. Texts Qt gives a
// meaning of their own (quotes, backslashes, continued lines) stay Qt's.

#include "settings/settings_store.h"
#include "tests/support/files.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tallyrow {
namespace {

using testing::writeFile;

const QString kApp = QStringLiteral("tallyrow");

TEST(SemicolonValues, AreReadWholeAndWrittenSoThatQtReadsThemWhole) {
    const struct {
        const char* key; // "section/key" as the store names it
        QString expected;
    } cases[] = {
        {"Settings/TapeEditor", "/usr/bin/gedit;--new-window"},
        {"Settings/Blanks", "one ; two"},
        {"Settings/Only", ";"},
        {"Settings/Commas", "a,b;c"},
        // Qt's own forms: a quoted ";" is Qt's already; with quotes or backslashes the
        // text after ";" is Qt's comment.
        {"Settings/Quoted", "a;b"},
        {"Settings/QuotedPart", "a"},
        {"Settings/Escaped", "a\tb"},
        // The line after a backslash is part of the value before it, as Qt reads it.
        {"Settings/Continued", "firstGhost=g"},
        // A name Qt would unescape is not taken for a plain one.
        {"Settings/Per%20cent", ""},
        {"Top", "x;y"},
        {"General2/Key", "p;q"},
    };
    QTemporaryDir dir;
    const QString file = QDir(dir.path()).filePath(kApp + QStringLiteral(".ini"));
    writeFile(file, "Top=x;y\n"
                    "[Settings]\r\n"
                    "TapeEditor=/usr/bin/gedit;--new-window\r\n"
                    "Blanks =  one ; two  \n"
                    "Only=;\n"
                    "Commas=a,b;c\n"
                    "Quoted=\"a;b\"\n"
                    "QuotedPart=\"a\";b\n"
                    "Escaped=a\\tb;c\n"
                    "Continued=first\\\n"
                    "Ghost=g;h\n"
                    "Per%20cent=1;2\n"
                    "[General2]\n"
                    "Key=p;q\n");
    {
        SettingsStore store(dir.path(), kApp);
        for (const auto& c : cases) {
            const QString key = QString::fromLatin1(c.key);
            const qsizetype slash = key.indexOf(QLatin1Char('/'));
            EXPECT_EQ(
                store.read(slash < 0 ? QString() : key.left(slash), key.mid(slash + 1), QString())
                    .toStdString(),
                c.expected.toStdString())
                << c.key;
        }
        store.write(QStringLiteral("Settings"), QStringLiteral("Written"), QStringLiteral("w;x"));
    }
    // Qt's own reader, on what the store wrote: the whole texts.
    const QSettings written(file, QSettings::IniFormat);
    const auto text = [&written](const char* key) {
        return written.value(QLatin1String(key)).toString().toStdString();
    };
    EXPECT_EQ(text("Settings/TapeEditor"), "/usr/bin/gedit;--new-window");
    EXPECT_EQ(text("Settings/Blanks"), "one ; two");
    EXPECT_EQ(text("Top"), "x;y");
    EXPECT_EQ(text("Settings/Written"), "w;x");
    EXPECT_FALSE(written.contains(QStringLiteral("Settings/Ghost")));
}

} // namespace
} // namespace tallyrow
