// SPDX-License-Identifier: GPL-3.0-or-later
// Damaged and unreachable settings stores, through the real program: it starts with the
// defaults for what it cannot read and the stored values for what it can, shows no message
// and prints nothing, and its shutdown writes only values of their types.
//
// Keys that shutdown does not write (the focus colour, the micro and normal geometries, the
// tape editor, the financial calculator's) are left as the file had them: the program never
// deletes anything, and they keep reading as their defaults.

#include "tests/support/files.h"
#include "tests/support/ini_file.h"
#include "tests/support/program_run.h"
#include "tests/support/run_folders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <ostream>
#include <tuple>

// Readable failure messages for Qt texts.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tallyrow::testing {
namespace {

const QString kFileName = QStringLiteral("tallyrow.ini");

// What the main window shows of its stored settings once it has started.
struct StartView {
    std::array<double, 4> geometry{}; // left, top, width, height in twips
    int mode = 1;
    QString places;
    int shiftDec = 0;
    int floatingDec = 0;
    int tapeOff = 0;
    bool alwaysOnTop = false;
    bool microWindow = false;
    bool padTape = false;
    qint64 focusColour = 0;

    auto fields() const {
        return std::tuple{geometry, mode,        places,      shiftDec, floatingDec,
                          tapeOff,  alwaysOnTop, microWindow, padTape,  focusColour};
    }
    bool operator==(const StartView& other) const { return fields() == other.fields(); }
};

void PrintTo(const StartView& v, std::ostream* out) {
    *out << "geometry " << v.geometry[0] << ',' << v.geometry[1] << ',' << v.geometry[2] << ','
         << v.geometry[3] << " mode " << v.mode << " places " << v.places.toStdString()
         << " toggles " << v.shiftDec << v.floatingDec << v.tapeOff << " checks " << v.alwaysOnTop
         << v.microWindow << v.padTape << " colour " << v.focusColour;
}

StartView defaults() {
    StartView v;
    v.geometry = {500, 500, 6690, 3525};
    v.places = QStringLiteral("2");
    v.focusColour = 16777088;
    return v;
}

StartView startView(const QJsonObject& snapshot) {
    const QJsonObject calc =
        snapshot[QStringLiteral("windows")][QStringLiteral("frmCalc")].toObject();
    const QJsonObject controls = calc[QStringLiteral("controls")].toObject();
    const QJsonObject menus = calc[QStringLiteral("menus")].toObject();
    const auto value = [&](const char* name) {
        return controls[QLatin1String(name)][QStringLiteral("value")].toInt(-1);
    };
    const auto checked = [&](const char* name) {
        return menus[QLatin1String(name)][QStringLiteral("checked")].toBool();
    };
    StartView v;
    const QJsonArray geometry = calc[QStringLiteral("geometry")].toArray();
    for (qsizetype i = 0; i < geometry.size() && i < 4; ++i) {
        v.geometry[static_cast<std::size_t>(i)] = geometry[i].toDouble();
    }
    v.mode = calc[QStringLiteral("state")][QStringLiteral("mintMode")].toInt(-1);
    v.places = controls[QStringLiteral("txtDec")][QStringLiteral("text")].toString();
    v.shiftDec = value("chkShiftDec");
    v.floatingDec = value("chkFloatingDec");
    v.tapeOff = value("chkTapeOff");
    v.alwaysOnTop = checked("mnuWinAlwaysOnTop");
    v.microWindow = checked("mnuWinMicroWindow");
    v.padTape = checked("mnuWinPadTape");
    // The entry box has the focus at start-up and shows the focus colour.
    v.focusColour = static_cast<qint64>(
        controls[QStringLiteral("txtEntry")][QStringLiteral("backColor")].toDouble(-1));
    return v;
}

// What shutdown wrote, as the next start will read it, from the file's own text: each key
// must hold a value of its type, or the view has a field that cannot be told from it.
StartView writtenView(const IniSection& s) {
    StartView v = defaults();
    v.mode = -1;
    const auto number = [&](const char* key) {
        bool ok = false;
        const double n = s.value(QLatin1String(key)).toDouble(&ok);
        return ok ? n : -1e300;
    };
    const auto toggle = [&](const char* key) {
        const QString text = s.value(QLatin1String(key));
        return text == QLatin1String("0") ? 0 : text == QLatin1String("1") ? 1 : -1;
    };
    const auto check = [&](const char* key, bool& into) {
        const QString text = s.value(QLatin1String(key));
        into = text == QLatin1String("True");
        if (!into && text != QLatin1String("False")) {
            ADD_FAILURE() << key << " holds " << text.toStdString();
        }
    };
    v.geometry = {number("frmCalcAtUnloadLeft"), number("frmCalcAtUnloadTop"),
                  number("frmCalcAtUnloadWidth"), number("frmCalcAtUnloadHeight")};
    v.mode = toggle("frmCalcmintMode");
    const QString places = s.value(QStringLiteral("frmCalctxtDec"));
    v.places = places.size() == 1 && places[0].isDigit() ? places : QStringLiteral("junk");
    v.shiftDec = toggle("frmCalcchkShiftDec");
    v.floatingDec = toggle("frmCalcchkFloatingDec");
    v.tapeOff = toggle("frmCalcchkTapeOff");
    check("frmCalcmnuWinAlwaysOnTop", v.alwaysOnTop);
    check("frmCalcmnuWinMicroWindow", v.microWindow);
    check("frmCalcmnuWinPadTape", v.padTape);
    return v;
}

enum class Store {
    File,           // the bytes are the settings file
    FileIsAFolder,  // a folder stands where the file should be
    ReadOnlyFolder, // the bytes are the file, in a folder the program may not write
};

struct HostileCase {
    const char* name;
    Store store;
    QByteArray bytes;
    StartView expected;
    // Lines of the file that shutdown must leave as they were.
    QList<QByteArray> keptLines;
    // What Qt's own reader prints on standard error for a value in its @Variant form that
    // it cannot load (the store has no say in it); the program itself prints nothing.
    const char* qtWarning = "";
};

void PrintTo(const HostileCase& c, std::ostream* out) {
    *out << c.name;
}

StartView with(StartView v, void (*change)(StartView&)) {
    change(v);
    return v;
}

// Embedded zero bytes: the length comes from the array, not from the first zero.
constexpr char kJunkInValues[] = "[Settings]\nfrmCalcAtUnloadLeft=\x01\xff\xfe\n"
                                 "frmCalcchkShiftDec=\xc3\x28\nfrmCalcmintMode=\0\x30\n"
                                 "frmCalctxtDec=\xef\xbc\x95\n"
                                 "frmCalcmnuWinPadTape=@Variant(\xff\xff\xff)\n"
                                 "frmCalcchkFloatingDec=1\nglngTextBackColor=65280\n";

QByteArray binaryJunk() {
    QByteArray bytes;
    for (int i = 0; i < 3000; ++i) {
        bytes.append(static_cast<char>((i * 197 + 11) % 256));
    }
    return bytes;
}

const HostileCase kCases[] = {
    {"letters under number keys",
     Store::File,
     "[Settings]\n"
     "frmCalcAtUnloadLeft=abc\nfrmCalcAtUnloadTop=900\nfrmCalcAtUnloadHeight=x\n"
     "frmCalcAtUnloadWidth=six\nfrmCalcchkShiftDec=one\nfrmCalcchkFloatingDec=T\n"
     "frmCalcchkTapeOff=yes\nfrmCalcmintMode=calc\nfrmCalctxtDec=two\n"
     "glngTextBackColor=cyan\nfrmCalcmnuWinAlwaysOnTop=maybe\nfrmCalcmnuWinPadTape=True\n",
     with(defaults(),
          [](StartView& v) {
              v.geometry[1] = 900;
              v.padTape = true;
          }),
     {"glngTextBackColor=cyan"}},
    {"huge and negative numbers",
     Store::File,
     "[Settings]\n"
     "frmCalcAtUnloadLeft=-1e30\nfrmCalcAtUnloadTop=99999999999999999999\n"
     "frmCalcAtUnloadHeight=-3525\nfrmCalcAtUnloadWidth=1e30\nfrmCalcchkShiftDec=99999\n"
     "frmCalcchkFloatingDec=-1\nfrmCalcchkTapeOff=65537\nfrmCalcmintMode=-1\n"
     "frmCalctxtDec=-1\nglngTextBackColor=-99999999999\nfrmCalcmnuWinPadTape=1e400\n"
     "frmCalcmnuWinMicroWindow=-2\n",
     with(defaults(), [](StartView& v) { v.microWindow = true; }),
     {"glngTextBackColor=-99999999999"}},
    {"empty values",
     Store::File,
     "[Settings]\n"
     "frmCalcAtUnloadLeft=\nfrmCalcAtUnloadTop=\nfrmCalcAtUnloadHeight=\nfrmCalcAtUnloadWidth=\n"
     "frmCalcchkShiftDec=\nfrmCalcchkFloatingDec=\nfrmCalcchkTapeOff=\nfrmCalcmintMode=0\n"
     "frmCalctxtDec=\nglngTextBackColor=\nfrmCalcmnuWinAlwaysOnTop=\nfrmCalcmnuWinMicroWindow=\n"
     "frmCalcmnuWinPadTape=\n",
     with(defaults(), [](StartView& v) { v.mode = 0; }),
     {"glngTextBackColor="}},
    {"binary junk", Store::File, binaryJunk(), defaults(), {}},
    {"binary junk in the values",
     Store::File,
     QByteArray(kJunkInValues, sizeof(kJunkInValues) - 1),
     with(defaults(),
          [](StartView& v) {
              v.floatingDec = 1;
              v.focusColour = 65280;
          }),
     {"glngTextBackColor=65280"},
     "Trying to construct an instance of an invalid type, type id: 1061109448\n"},
    {"a folder where the file should be", Store::FileIsAFolder, {}, defaults(), {}},
    {"a folder the program may not write",
     Store::ReadOnlyFolder,
     "[Settings]\nfrmCalcchkTapeOff=1\nfrmCalcmnuWinPadTape=True\nfrmCalcmintMode=0\n",
     with(defaults(),
          [](StartView& v) {
              v.tapeOff = 1;
              v.padTape = true;
              v.mode = 0;
          }),
     {}},
};

class HostileSettings : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileSettings, StartsWithTheDefaultsAndWritesBackOnlyValidValues) {
    const HostileCase& c = GetParam();
    const RunFolders work;
    ASSERT_TRUE(work.ready());
    const QString folder = work.settings();
    const QString runtime = work.runtime();
    const QString file = QDir(folder).filePath(kFileName);
    QProcessEnvironment environment = work.environment();
    QStringList asAnotherUser;
    QString tool = scriptTool();

    if (c.store == Store::FileIsAFolder) {
        ASSERT_TRUE(QDir().mkdir(file));
    } else {
        writeFile(file, c.bytes);
    }
    if (c.store == Store::ReadOnlyFolder) {
        // A folder's permissions do not stop root: then the tool runs as the unprivileged
        // user nobody, who may read the folder but not write it.
        if (::geteuid() == 0) {
            const passwd* nobody = ::getpwnam("nobody");
            if (nobody == nullptr || QStandardPaths::findExecutable("setpriv").isEmpty()) {
                GTEST_SKIP() << "running as root, with no user nobody or no setpriv to drop to";
            }
            ASSERT_EQ(::chmod(QFile::encodeName(work.path()).constData(), 0755), 0);
            ASSERT_EQ(
                ::chown(QFile::encodeName(runtime).constData(), nobody->pw_uid, nobody->pw_gid), 0);
            environment.insert(QStringLiteral("HOME"), runtime);
            // The build folder may lie where nobody cannot reach (under /root); a copy of the
            // tool in the test's own folder can be run wherever the build is.
            tool = work.filePath(QStringLiteral("tallyrow-script"));
            ASSERT_TRUE(QFile::copy(scriptTool(), tool));
            // So may the leak checker's suppressions, which a sanitizer build names.
            const QString leakOptions = environment.value(QStringLiteral("LSAN_OPTIONS"));
            const QRegularExpressionMatch suppressions =
                QRegularExpression(QStringLiteral("suppressions=([^:]+)")).match(leakOptions);
            if (suppressions.hasMatch()) {
                const QString copy = work.filePath(QStringLiteral("lsan.supp"));
                ASSERT_TRUE(QFile::copy(suppressions.captured(1), copy));
                environment.insert(QStringLiteral("LSAN_OPTIONS"),
                                   QString(leakOptions).replace(suppressions.captured(1), copy));
            }
            asAnotherUser = {QStringLiteral("setpriv"),
                             QStringLiteral("--reuid=%1").arg(nobody->pw_uid),
                             QStringLiteral("--regid=%1").arg(nobody->pw_gid),
                             QStringLiteral("--clear-groups"), QStringLiteral("--")};
        }
        ASSERT_EQ(::chmod(QFile::encodeName(file).constData(), 0444), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0555), 0);
    }

    const ProgramRun run =
        runScript(folder, "dump\nrestart\ndump\n", environment, asAnotherUser, tool);
    // The folder is the test's again, so that it can be removed.
    ::chmod(QFile::encodeName(folder).constData(), 0755);

    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, QString::fromLatin1(c.qtWarning)) << "standard error says something";
    ASSERT_EQ(run.snapshots.size(), 3);
    for (const QJsonObject& snapshot : {run.snapshots[0], run.snapshots[1]}) {
        EXPECT_EQ(snapshot[QStringLiteral("messages")].toArray(), QJsonArray())
            << "a message at start-up";
        EXPECT_EQ(startView(snapshot), c.expected);
    }

    const QByteArray after = fileBytes(file);
    switch (c.store) {
    case Store::File: {
        const std::optional<IniFile> written = parseIni(after);
        ASSERT_TRUE(written.has_value()) << after.toStdString();
        StartView shutdown = writtenView(written->value(QStringLiteral("Settings")));
        // The focus colour is written when the user chooses one, not at shutdown.
        shutdown.focusColour = c.expected.focusColour;
        EXPECT_EQ(shutdown, c.expected);
        const QList<QByteArray> lines = after.split('\n');
        for (const QByteArray& kept : c.keptLines) {
            EXPECT_TRUE(lines.contains(kept)) << kept.toStdString();
        }
        break;
    }
    case Store::FileIsAFolder:
        EXPECT_TRUE(QFileInfo(file).isDir());
        break;
    case Store::ReadOnlyFolder:
        EXPECT_EQ(after, c.bytes);
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{kFileName});
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(Stores, HostileSettings, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<HostileCase>& param) {
                             QString name = QString::fromLatin1(param.param.name);
                             name.replace(QLatin1Char(' '), QLatin1Char('_'));
                             return name.toStdString();
                         });

// ---------------------------------------------------------------------------------------------
// Something other than a regular file where the settings file or one of Qt's lock files
// should be. Opening a FIFO waits for a writer that never comes, and Qt's lock waits for ever
// on a lock it can neither read nor remove. The program must start as with a store it cannot
// write: with the defaults when the file itself is in the way, with the stored values when
// only a lock is, saying nothing either way, and leaving the thing in the way as it was with
// nothing written beside it.

enum class Special { Fifo, Socket, Folder, Device, LinkToFifo, LinkToFolder };

struct InTheWay {
    const char* name;
    const char* path; // in the settings folder
    Special kind;
};

void PrintTo(const InTheWay& c, std::ostream* out) {
    *out << c.name;
}

const QByteArray kStoredValues =
    "[Settings]\nfrmCalcchkTapeOff=1\nfrmCalcmnuWinPadTape=True\nfrmCalcmintMode=0\n";

StartView storedView() {
    StartView v = defaults();
    v.tapeOff = 1;
    v.padTape = true;
    v.mode = 0;
    return v;
}

// Makes kind at path; links point into elsewhere, a folder outside the settings folder.
// Skips the test where the system does not let this user make it.
void makeSpecial(const QString& path, Special kind, const QString& elsewhere) {
    const QByteArray name = QFile::encodeName(path);
    switch (kind) {
    case Special::Fifo:
        ASSERT_EQ(::mkfifo(name.constData(), 0600), 0);
        return;
    case Special::Socket: {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        ASSERT_LT(name.size(), static_cast<qsizetype>(sizeof(address.sun_path)));
        std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
        return;
    }
    case Special::Folder:
        ASSERT_TRUE(QDir().mkdir(path));
        return;
    case Special::Device:
        // The null device's numbers: reads end at once, so even a program that opens it
        // cannot hang on it; what is tested is that nothing is written over it.
        if (::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
            GTEST_SKIP() << "this user may not make a device node";
        }
        return;
    case Special::LinkToFifo:
    case Special::LinkToFolder: {
        const QString target = QDir(elsewhere).filePath(QStringLiteral("target"));
        makeSpecial(target, kind == Special::LinkToFifo ? Special::Fifo : Special::Folder,
                    elsewhere);
        ASSERT_TRUE(QFile::link(target, path));
        return;
    }
    }
}

// The type bits of what is at path itself, not of what a link points to.
mode_t typeAt(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & S_IFMT : 0;
}

class SpecialFiles : public ::testing::TestWithParam<InTheWay> {};

TEST_P(SpecialFiles, ProgramStartsAsWithAStoreItCannotWrite) {
    const InTheWay& c = GetParam();
    const RunFolders work;
    ASSERT_TRUE(work.ready());
    const QString folder = work.settings();
    const QString elsewhere = work.filePath(QStringLiteral("elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString file = QDir(folder).filePath(kFileName);
    const QString special = QDir(folder).filePath(QLatin1String(c.path));
    const bool fileInTheWay = special == file;
    if (!fileInTheWay) {
        writeFile(file, kStoredValues);
    }
    makeSpecial(special, c.kind, elsewhere);
    if (::testing::Test::IsSkipped()) {
        return;
    }
    const mode_t type = typeAt(special);
    const QStringList names = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                     QDir::System | QDir::NoDotAndDotDot);

    const ProgramRun run =
        runScript(folder, "dump\nset txtDec 4\nrestart\ndump\n", work.environment());

    ASSERT_TRUE(run.finished) << "the program hung or crashed";
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.errors, QString()) << "standard error says something";
    ASSERT_EQ(run.snapshots.size(), 3);
    const StartView expected = fileInTheWay ? defaults() : storedView();
    // At the start, and after a restart, which reads the store from the disk again.
    for (const QJsonObject& snapshot : {run.snapshots[0], run.snapshots[1]}) {
        EXPECT_EQ(snapshot[QStringLiteral("messages")].toArray(), QJsonArray())
            << "a message at start-up";
        EXPECT_EQ(startView(snapshot), expected);
    }
    EXPECT_EQ(typeAt(special), type) << "what was in the way changed";
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                     QDir::NoDotAndDotDot),
              names);
    if (!fileInTheWay) {
        EXPECT_EQ(fileBytes(file), kStoredValues);
    }
}

INSTANTIATE_TEST_SUITE_P(
    InTheWay, SpecialFiles,
    ::testing::Values(
        InTheWay{"fifo_as_the_file", "tallyrow.ini", Special::Fifo},
        InTheWay{"socket_as_the_file", "tallyrow.ini", Special::Socket},
        InTheWay{"device_as_the_file", "tallyrow.ini", Special::Device},
        InTheWay{"link_to_a_fifo_as_the_file", "tallyrow.ini", Special::LinkToFifo},
        InTheWay{"link_to_a_folder_as_the_file", "tallyrow.ini", Special::LinkToFolder},
        InTheWay{"fifo_as_the_lock", "tallyrow.ini.lock", Special::Fifo},
        InTheWay{"folder_as_the_lock", "tallyrow.ini.lock", Special::Folder},
        InTheWay{"link_to_a_fifo_as_the_lock", "tallyrow.ini.lock", Special::LinkToFifo},
        InTheWay{"fifo_as_the_lock_of_the_lock", "tallyrow.ini.lock.rmlock", Special::Fifo}),
    [](const ::testing::TestParamInfo<InTheWay>& param) { return std::string(param.param.name); });

// ---------------------------------------------------------------------------------------------
// Values with a semicolon. Qt's INI reader takes an unquoted ";" for the start of a comment,
// so `TapeEditor=/usr/bin/gedit;--new-window` used to read as /usr/bin/gedit and the rest was
// gone after the next shutdown's rewrite. The program reads the whole text after "=", uses it,
// and writes it back in double quotes, which every later read takes whole. Lines that are
// comments are not kept (the rewrite is Qt's); values that are kept are the user's.

TEST(SettingsText, ValuesWithASemicolonAreReadWholeAndKept) {
    const RunFolders work;
    ASSERT_TRUE(work.ready());
    const QString folder = work.settings();
    // A program whose name has a semicolon, so that the one read whole can be started.
    const QString editor = work.filePath(QStringLiteral("editor;--new-window"));
    writeFile(editor, "#!/bin/sh\n");
    ASSERT_EQ(::chmod(QFile::encodeName(editor).constData(), 0755), 0);
    const QString file = QDir(folder).filePath(kFileName);
    writeFile(file, "; a comment line, which the rewrite drops\n"
                    "[Settings]\n"
                    "frmCalcmnuWinPadTape=True\n"
                    "TapeEditor=" +
                        QFile::encodeName(editor) +
                        "\n"
                        "Quoted=\"a;b\"\n"
                        "Spaced=one ; two \n"
                        "Empty=;\n"
                        "[Kept]\n"
                        "note=x;y;z\n");

    const ProgramRun run = runScript(folder,
                                     "type 7+\nmenu mnuEditTapeToNotepad\ndump\nrestart\n"
                                     "type 7+\nmenu mnuEditTapeToNotepad\n",
                                     work.environment());

    ASSERT_TRUE(run.finished && run.exitCode == 0) << run.errors.toStdString();
    ASSERT_EQ(run.snapshots.size(), 2);
    // Before the rewrite and after it.
    for (const QJsonObject& snapshot : run.snapshots) {
        EXPECT_EQ(snapshot[QStringLiteral("messages")].toArray(), QJsonArray());
        const QJsonArray started = snapshot[QStringLiteral("started")].toArray();
        ASSERT_EQ(started.size(), 1);
        EXPECT_EQ(started[0][QStringLiteral("program")].toString(), editor);
    }
    const std::optional<IniFile> written = readIniFile(file);
    ASSERT_TRUE(written.has_value()) << fileBytes(file).toStdString();
    const IniSection settings = written->value(QStringLiteral("Settings"));
    EXPECT_EQ(settings.value(QStringLiteral("TapeEditor")), editor);
    EXPECT_EQ(settings.value(QStringLiteral("Quoted")), QStringLiteral("a;b"));
    EXPECT_EQ(settings.value(QStringLiteral("Spaced")), QStringLiteral("one ; two"));
    EXPECT_EQ(settings.value(QStringLiteral("Empty")), QStringLiteral(";"));
    EXPECT_EQ(written->value(QStringLiteral("Kept")).value(QStringLiteral("note")),
              QStringLiteral("x;y;z"));
}

// ---------------------------------------------------------------------------------------------
// The program itself without a home folder to keep its settings in. It takes no arguments
// and has no way to be told to quit, and on Qt's offscreen platform no window manager can
// close it: it is stopped with SIGTERM after it has run for a while. It must still be
// running then (it started and did not crash), have printed nothing but the offscreen
// platform's own note, and have created nothing.

struct MissingHome {
    const char* name;
    const char* home;         // relative to a fresh folder; nullptr: HOME unset
    const char* fileInTheWay; // a file created first, relative to the same folder
};

void PrintTo(const MissingHome& c, std::ostream* out) {
    *out << c.name;
}

class WithoutAHome : public ::testing::TestWithParam<MissingHome> {};

constexpr int kRunningMs = 3000;

TEST_P(WithoutAHome, ProgramStartsAndSaysNothing) {
    const MissingHome& c = GetParam();
    const RunFolders work;
    ASSERT_TRUE(work.ready());
    if (c.fileInTheWay != nullptr) {
        writeFile(work.filePath(QLatin1String(c.fileInTheWay)), "not a folder\n");
    }
    QProcessEnvironment environment = work.environment();
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("HOME"));
    const QString home = c.home != nullptr ? work.filePath(QLatin1String(c.home)) : QString();
    if (c.home != nullptr) {
        environment.insert(QStringLiteral("HOME"), home);
    }

    QProcess program;
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TALLYROW_PROGRAM), {});
    ASSERT_TRUE(program.waitForStarted());
    EXPECT_FALSE(program.waitForFinished(kRunningMs))
        << "ended by itself, status " << program.exitCode() << ": "
        << program.readAllStandardError().toStdString();
    program.terminate();
    ASSERT_TRUE(program.waitForFinished());

    const QString errors = QString::fromLocal8Bit(program.readAllStandardError());
    for (const QString& line : errors.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        EXPECT_TRUE(line.contains(QLatin1String("does not support propagateSizeHints")))
            << line.toStdString();
    }
    EXPECT_EQ(program.readAllStandardOutput(), QByteArray());
    if (c.home != nullptr) {
        EXPECT_FALSE(QFileInfo::exists(home)) << "created " << home.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Homes, WithoutAHome,
                         ::testing::Values(MissingHome{"unset", nullptr, nullptr},
                                           MissingHome{"missing", "gone/home", nullptr},
                                           MissingHome{"under_a_file", "file/home", "file"}),
                         [](const ::testing::TestParamInfo<MissingHome>& param) {
                             return std::string(param.param.name);
                         });

} // namespace
} // namespace tallyrow::testing
