// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's way to an editor, the help window and the about box on the offscreen platform:
// the tape's file (content, rights, name, folder), what is said when it cannot be written,
// which program is asked for, how programs are found on PATH, the about box's layout, and
// the help window's pages.

#include "gui/units.h"
#include "mainwindow/app_info.h"
#include "mainwindow/desktop_programs.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/help_viewer.h"
#include "testing/memory_controls.h"
#include "tests/support/scoped_variable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include <functional>
#include <memory>
#include <tuple>

namespace tallyrow {
namespace {

std::string contentOf(const std::string& file) {
    QFile in(QString::fromStdString(file));
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string("(unreadable)");
}

unsigned rightsOf(const std::string& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? static_cast<unsigned>(info.st_mode & 0777) : 0U;
}

// What was asked of the programs, with the content of the first argument's file at the
// moment of asking (the window may remove the file afterwards).
class RecordedPrograms : public Programs {
public:
    struct Call {
        std::string kind; // "start" or "editor"
        std::string program;
        std::vector<std::string> arguments;
        std::string fileContent;
    };
    bool start(std::string_view program, const std::vector<std::string>& arguments) override {
        calls.push_back({"start", std::string(program), arguments,
                         arguments.empty() ? std::string() : contentOf(arguments[0])});
        return answer;
    }
    bool openInTextEditor(std::string_view file) override {
        calls.push_back({"editor", "", {std::string(file)}, contentOf(std::string(file))});
        return answer;
    }
    std::vector<Call> calls;
    bool answer = true;
};

class RecordedHelp : public HelpRequests {
public:
    void showHelp(std::string_view file, std::string_view command) override {
        requests.emplace_back(std::string(file), std::string(command));
    }
    std::vector<std::pair<std::string, std::string>> requests;
};

// The folders the program may write its tape to, each one of the test's own: the runtime
// folder, the cache folder and the temporary folder (where nothing may land).
class PrivateFolders {
public:
    QString tapeFolder() const { return runtime.filePath(QStringLiteral("tallyrow")); }
    QStringList tapeFiles() const { return QDir(tapeFolder()).entryList(QDir::Files); }
    QStringList temporaryFiles() const { return QDir(temporary.path()).entryList(QDir::Files); }
    QTemporaryDir runtime;
    QTemporaryDir cache;
    QTemporaryDir temporary;

private:
    // After the folders, which are made where the caller's variables say.
    const testing::ScopedVariable runtimeVariable_{"XDG_RUNTIME_DIR",
                                                   QFile::encodeName(runtime.path())};
    const testing::ScopedVariable cacheVariable_{"XDG_CACHE_HOME", QFile::encodeName(cache.path())};
    const testing::ScopedVariable temporaryVariable_{"TMPDIR", QFile::encodeName(temporary.path())};
};

const QRegularExpression kTapeFileName(QStringLiteral("^tallyrow-tape-[A-Za-z0-9]{6}\\.txt$"));

constexpr std::string_view kTapeHint =
    "Note: This option will work better if the Win | Pad Tape choice is selected from the "
    "main menu.  This choice must be selected before keying in the numbers.";
constexpr std::string_view kTapeFileFailed =
    "The tape could not be written to a file for the text editor (";
constexpr std::string_view kTapeOnClipboard =
    ").  The tape is on the clipboard: paste it into the editor of your choice.";

class Export : public ::testing::Test {
protected:
    PrivateFolders folders;
    QTemporaryDir settingsFolder;
    std::unique_ptr<SettingsStore> store;
    MemoryDialogs dialogs;
    MemoryClipboard clipboard;
    RecordedPrograms programs;
    RecordedHelp help;
    ProgramState state;
    std::unique_ptr<frmCalc> window;

    void start(const QString& tapeEditor = {}) {
        if (!tapeEditor.isEmpty()) {
            QSettings file(settingsFolder.filePath(QStringLiteral("tallyrow.ini")),
                           QSettings::IniFormat);
            file.setValue(QStringLiteral("Settings/TapeEditor"), tapeEditor);
        }
        store = std::make_unique<SettingsStore>(settingsFolder.path(), QStringLiteral("tallyrow"));
        window = std::make_unique<frmCalc>(
            CalcServices{*store, dialogs, clipboard, state, {}, &programs, &help});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void choose(const char* item) { window->findChild<QAction*>(item)->trigger(); }
    // Types 12+3+ and returns the tape.
    std::string typeATape() {
        QTest::keyClicks(window->findChild<QWidget*>("txtEntry"), "12+3+");
        return window->textBoxNamed("txtTape")->text();
    }
};

TEST_F(Export, TapeReachesTheEditorAsAPrivateFile) {
    const struct {
        QString tapeEditor;
        bool starts;
        std::string kind;
        std::string program;
        std::string failure; // the message when the editor does not start
    } rows[] = {
        {"", true, "editor", "", ""},
        {"", false, "editor", "", "Error finding or displaying xdg-open"},
        {"/opt/my editor/edit", true, "start", "/opt/my editor/edit", ""},
        {"gedit", false, "start", "gedit", "Error finding or displaying gedit"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tapeEditor.toStdString() + (row.starts ? " starts" : " fails"));
        window.reset();
        programs.calls.clear();
        dialogs.messages.clear();
        programs.answer = row.starts;
        start(row.tapeEditor);
        const std::string tape = typeATape();
        ASSERT_NE(tape.find("\r\n"), std::string::npos);

        choose("mnuEditTapeToNotepad");

        ASSERT_EQ(programs.calls.size(), 1U);
        const RecordedPrograms::Call& call = programs.calls[0];
        EXPECT_EQ(call.kind, row.kind);
        EXPECT_EQ(call.program, row.program);
        ASSERT_EQ(call.arguments.size(), 1U);
        const QFileInfo file(QString::fromStdString(call.arguments[0]));
        // In the program's own folder under the runtime folder, owner-only.
        EXPECT_EQ(file.absolutePath(), folders.tapeFolder());
        EXPECT_EQ(rightsOf(folders.tapeFolder().toStdString()), 0700U);
        EXPECT_TRUE(kTapeFileName.match(file.fileName()).hasMatch()) << call.arguments[0];
        EXPECT_EQ(call.fileContent, tape);
        EXPECT_EQ(clipboard.text(), tape);
        // The editor reads the file after the command; a file nobody opens is removed.
        EXPECT_EQ(file.exists(), row.starts);
        if (row.starts) {
            EXPECT_EQ(rightsOf(call.arguments[0]), 0600U);
            QFile::remove(file.filePath());
        }
        ASSERT_EQ(dialogs.messages.size(), row.starts ? 1U : 2U);
        EXPECT_EQ(dialogs.messages[0].text, kTapeHint);
        if (!row.starts) {
            EXPECT_EQ(dialogs.messages[1].text, row.failure);
            EXPECT_EQ(dialogs.messages[1].title, kAppTitle);
            EXPECT_EQ(dialogs.messages[1].buttons, MessageButtons::OK);
        }
        EXPECT_TRUE(folders.tapeFiles().isEmpty());
        EXPECT_TRUE(folders.temporaryFiles().isEmpty());
    }
}

// The tape's folder: the runtime folder's, else the cache folder's (XDG_CACHE_HOME, else
// ~/.cache), owner-only whatever it was; never the shared temporary folder.
TEST_F(Export, TapeFolderIsTheRuntimeFolderElseTheCacheFolderOwnerOnly) {
    QTemporaryDir home;
    const QString runtime = folders.runtime.path();
    const QString cache = folders.cache.path();
    const struct {
        const char* what;
        QString runtime; // empty: unset
        QString cache;   // empty: unset
        QString expected;
        bool existsLoose; // the folder is there already, readable by all
    } rows[] = {
        {"runtime", runtime, cache, runtime + "/tallyrow", false},
        {"runtime, folder there with loose rights", runtime, cache, runtime + "/tallyrow", true},
        {"no runtime", "", cache, cache + "/tallyrow", false},
        {"relative runtime", "run/user", cache, cache + "/tallyrow", false},
        {"runtime not there", runtime + "/missing", cache, cache + "/tallyrow", false},
        {"neither", "", "", home.path() + "/.cache/tallyrow", false},
    };
    const QByteArray savedHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    start();
    const std::string tape = typeATape();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        programs.calls.clear();
        for (const auto& [name, value] :
             {std::pair{"XDG_RUNTIME_DIR", row.runtime}, std::pair{"XDG_CACHE_HOME", row.cache}}) {
            if (value.isEmpty()) {
                qunsetenv(name);
            } else {
                qputenv(name, QFile::encodeName(value));
            }
        }
        QDir(row.expected).removeRecursively();
        if (row.existsLoose) {
            ASSERT_TRUE(QDir().mkpath(row.expected));
            ::chmod(QFile::encodeName(row.expected).constData(), 0755);
        }

        choose("mnuEditTapeToNotepad");

        ASSERT_EQ(programs.calls.size(), 1U);
        const QString path = QString::fromStdString(programs.calls[0].arguments.at(0));
        EXPECT_EQ(QFileInfo(path).absolutePath(), row.expected);
        EXPECT_EQ(rightsOf(row.expected.toStdString()), 0700U);
        EXPECT_EQ(rightsOf(path.toStdString()), 0600U);
        EXPECT_EQ(programs.calls[0].fileContent, tape);
    }
    qputenv("HOME", savedHome);
    EXPECT_TRUE(folders.temporaryFiles().isEmpty());
}

// A tape file that cannot be written is told as that, not as a missing editor; the tape
// is on the clipboard, nothing is started and no part of a file is left.
TEST_F(Export, TapeFileThatCannotBeWrittenHasItsOwnMessage) {
    QTemporaryDir elsewhere;
    const QString tapes = folders.tapeFolder();
    const struct {
        const char* what;
        std::function<void()> arrange;
        QString folder; // the folder the message names
        QString reason; // the message's reason, after the folder
    } rows[] = {
        // No runtime folder, and a cache folder that cannot be made (root may write
        // anywhere, but no one makes a folder inside a file).
        {"cache folder cannot be made",
         [&] {
             qunsetenv("XDG_RUNTIME_DIR");
             QFile file(elsewhere.filePath(QStringLiteral("file")));
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             qputenv("XDG_CACHE_HOME", QFile::encodeName(file.fileName()));
         },
         elsewhere.filePath(QStringLiteral("file/tallyrow")), "Not a directory"},
        {"tape folder is a link", [&] { QFile::link(elsewhere.path(), tapes); }, tapes,
         "not a folder of this user's own"},
        {"tape folder is a file",
         [&] {
             QFile file(tapes);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
         },
         tapes, "not a folder of this user's own"},
        // A disk that fills up during the write: the process may write no more than 8 bytes.
        {"write stops short",
         [] {
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{8, RLIM_INFINITY};
             ::setrlimit(RLIMIT_FSIZE, &limit);
         },
         tapes, "File too large"},
    };
    start();
    const std::string tape = typeATape();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        programs.calls.clear();
        dialogs.messages.clear();
        clipboard.setText("before");
        row.arrange();

        choose("mnuEditTapeToNotepad");

        const rlimit unlimited{RLIM_INFINITY, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &unlimited);
        EXPECT_TRUE(programs.calls.empty());
        EXPECT_EQ(clipboard.text(), tape);
        ASSERT_EQ(dialogs.messages.size(), 2U);
        EXPECT_EQ(dialogs.messages[1].text,
                  std::string(kTapeFileFailed) + row.folder.toStdString() + ": " +
                      row.reason.toStdString() + std::string(kTapeOnClipboard));
        EXPECT_EQ(dialogs.messages[1].title, kAppTitle);
        EXPECT_EQ(dialogs.messages[1].buttons, MessageButtons::OK);
        EXPECT_TRUE(QDir(elsewhere.path())
                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)
                        .filter(QStringLiteral("tallyrow"))
                        .isEmpty());
        EXPECT_TRUE(folders.temporaryFiles().isEmpty());
        // The next row starts from the runtime folder and no tape folder.
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folders.runtime.path()));
        qputenv("XDG_CACHE_HOME", QFile::encodeName(folders.cache.path()));
        if (QFileInfo(tapes).isSymLink() || QFileInfo(tapes).isFile()) {
            QFile::remove(tapes);
        } else {
            EXPECT_TRUE(folders.tapeFiles().isEmpty())
                << folders.tapeFiles().join(' ').toStdString();
            QDir(tapes).removeRecursively();
        }
    }
}

TEST_F(Export, HelpContentsAsksForTheWindowsHelpFile) {
    start();
    choose("mnuHelpContents");
    ASSERT_EQ(help.requests.size(), 1U);
    EXPECT_EQ(help.requests[0].first, window->helpFile().toStdString());
    EXPECT_EQ(help.requests[0].second, "contents");
    EXPECT_TRUE(window->helpFile().endsWith(QStringLiteral("/tallyrow.html")));
}

// The arguments reach the program one by one, exactly: nothing is read by a shell.
TEST(DesktopProgramsStart, ArgumentsArriveUninterpreted) {
    QTemporaryDir folder;
    const QString program = folder.filePath(QStringLiteral("record-arguments"));
    const QString output = folder.filePath(QStringLiteral("arguments"));
    const QString planted = folder.filePath(QStringLiteral("planted"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done "
                                    "> '%1.part' && mv '%1.part' '%1'\n")
                         .arg(output)
                         .toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    const std::vector<std::string> arguments{"a b", "$(touch " + planted.toStdString() + ")",
                                             "'q' \"r\"", "; echo x"};
    DesktopPrograms programs;
    ASSERT_TRUE(programs.start(program.toStdString(), arguments));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(output); }, 10000));
    EXPECT_EQ(contentOf(output.toStdString()),
              "a b\n$(touch " + planted.toStdString() + ")\n'q' \"r\"\n; echo x\n");
    EXPECT_FALSE(QFileInfo::exists(planted));

    EXPECT_FALSE(programs.start(folder.filePath(QStringLiteral("missing")).toStdString(), {}));
}

// A name is looked for only in the folders of PATH that are absolute paths: ".", an empty
// entry and a relative folder would let the current folder choose what runs, and so would a
// relative path. Each stand-in records that it ran in a file of its own.
TEST(DesktopProgramsStart, NamesAreFoundOnlyInTheAbsoluteFoldersOfPath) {
    QTemporaryDir current;
    QTemporaryDir onPath;
    ASSERT_TRUE(QDir(current.path()).mkdir(QStringLiteral("bin")));
    const QString name = QStringLiteral("tallyrow-stand-in");
    const auto plant = [&](const QString& folder) {
        QFile script(folder + QLatin1Char('/') + name);
        EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n: > '%1/ran'\n").arg(folder).toUtf8());
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    plant(current.path());
    plant(current.filePath(QStringLiteral("bin")));
    plant(onPath.path());
    const QString ranHere = current.filePath(QStringLiteral("ran"));
    const QString ranInBin = current.filePath(QStringLiteral("bin/ran"));
    const QString ranOnPath = onPath.filePath(QStringLiteral("ran"));
    const struct {
        QByteArray path;
        QString program;
        QString runs; // the marker of the one that runs; empty: none starts
    } rows[] = {
        {".", name, ""},
        {"", name, ""},
        {":", name, ""},
        {"bin", name, ""},
        {"./bin:bin/", name, ""},
        {".::bin:" + QFile::encodeName(onPath.path()), name, ranOnPath},
        {QFile::encodeName(onPath.path()), "bin/" + name, ""},
        {QFile::encodeName(onPath.path()), "./" + name, ""},
        {".", current.filePath("bin/" + name), ranInBin},
    };
    const QByteArray savedPath = qgetenv("PATH");
    const QString savedCurrent = QDir::currentPath();
    QDir::setCurrent(current.path());
    DesktopPrograms programs;
    for (const auto& row : rows) {
        SCOPED_TRACE("PATH=" + row.path.toStdString() + " " + row.program.toStdString());
        for (const QString& marker : {ranHere, ranInBin, ranOnPath}) {
            QFile::remove(marker);
        }
        qputenv("PATH", row.path);
        EXPECT_EQ(programs.start(row.program.toStdString(), {}), !row.runs.isEmpty());
        if (!row.runs.isEmpty()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(row.runs); }, 10000));
        }
        for (const QString& marker : {ranHere, ranInBin, ranOnPath}) {
            if (marker != row.runs) {
                EXPECT_FALSE(QFileInfo::exists(marker)) << marker.toStdString();
            }
        }
    }
    qputenv("PATH", savedPath);
    QDir::setCurrent(savedCurrent);
}

TEST(AboutBox, VersionLine) {
    const struct {
        int major, minor, revision;
        QString line;
    } rows[] = {
        {2, 0, 1, "Software Version:  2.0   Revision 1"},
        {2, 0, 0, "Software Version:  2.0"},
        {10, 12, 305, "Software Version:  10.12   Revision 305"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(versionLine(row.major, row.minor, row.revision), row.line);
    }
}

TEST(AboutBox, ControlsAtTheirPlacesInAFixedBox) {
    MemoryDialogs dialogs;
    RecordedPrograms programs;
    frmAbout box(programs, dialogs, QIcon());
    EXPECT_EQ(box.minimumSize(), QSize(twipsToPixels(5715), twipsToPixels(4080)));
    EXPECT_EQ(box.maximumSize(), box.minimumSize());
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(box.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    const struct {
        const char* name;
        int left, top, width, height;
    } places[] = {
        {"picIcon", 240, 240, 480, 480},       {"lblTitle", 1050, 240, 3885, 480},
        {"lblVersion", 1050, 780, 3885, 225},  {"lblDescription", 1050, 1440, 3885, 570},
        {"txtEmail", 1080, 2040, 3855, 495},   {"cmdOK", 4320, 2880, 1260, 345},
        {"cmdSysInfo", 4320, 3360, 1245, 345},
    };
    for (const auto& place : places) {
        const QWidget* control = box.findChild<QWidget*>(place.name);
        ASSERT_NE(control, nullptr) << place.name;
        EXPECT_EQ(control->geometry(),
                  QRect(twipsToPixels(place.left), twipsToPixels(place.top),
                        twipsToPixels(place.width), twipsToPixels(place.height)))
            << place.name;
    }
    const QWidget* line = box.findChild<QWidget*>("Line1");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->x(), twipsToPixels(105));
    EXPECT_EQ(line->y(), twipsToPixels(2640));
    EXPECT_EQ(line->x() + line->width() - 1, twipsToPixels(5684));
    const auto* contact = box.findChild<QPlainTextEdit*>("txtEmail");
    EXPECT_TRUE(contact->isReadOnly());
    EXPECT_EQ(contact->font().family(), QStringLiteral("Times New Roman"));
    // 9 pt as the layout drew it, at 96 dots per inch.
    EXPECT_EQ(contact->font().pixelSize(), 12);
}

// System Info starts the first program of the list that PATH holds, by its full path. PATH
// entries that would name the current folder (".", empty, relative) are passed over, though
// the current folder holds all four. When none is found the message names the programs
// looked for; when one is found but does not start, that one.
TEST(AboutBox, SystemInfoStartsTheFirstProgramFoundOnPath) {
    const struct {
        std::vector<std::pair<const char*, bool>> onPath; // name, executable
        bool starts;
        const char* expected; // started program's name, or null for none
        const char* message;  // null for none
    } rows[] = {
        {{},
         true,
         nullptr,
         "Cannot Find The External Program For System Information (hardinfo, kinfocenter, "
         "gnome-system-monitor or lshw-gtk)"},
        {{{"lshw-gtk", true}}, true, "lshw-gtk", nullptr},
        {{{"lshw-gtk", true}, {"kinfocenter", true}}, true, "kinfocenter", nullptr},
        {{{"hardinfo", false}, {"gnome-system-monitor", true}},
         true,
         "gnome-system-monitor",
         nullptr},
        // Found, but it does not start: the message, and no other is tried.
        {{{"hardinfo", true}, {"kinfocenter", true}},
         false,
         "hardinfo",
         "Cannot Find The External Program For System Information (hardinfo)"},
    };
    const QByteArray savedPath = qgetenv("PATH");
    const QString savedCurrent = QDir::currentPath();
    QTemporaryDir current;
    for (const char* name : {"hardinfo", "kinfocenter", "gnome-system-monitor", "lshw-gtk"}) {
        QFile planted(current.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write("#!/bin/sh\n");
        planted.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    ASSERT_TRUE(QDir(current.path()).mkdir(QStringLiteral("bin")));
    QFile::copy(current.filePath(QStringLiteral("hardinfo")),
                current.filePath(QStringLiteral("bin/hardinfo")));
    QDir::setCurrent(current.path());
    for (const auto& row : rows) {
        QTemporaryDir folder;
        for (const auto& [name, executable] : row.onPath) {
            QFile stand(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
            stand.write("#!/bin/sh\n");
            stand.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner
                                            : QFile::ReadOwner);
        }
        qputenv("PATH", ".::bin:" + QFile::encodeName(folder.path()));
        MemoryDialogs dialogs;
        RecordedPrograms programs;
        programs.answer = row.starts;
        frmAbout box(programs, dialogs, QIcon());
        box.show();
        QTest::mouseClick(box.findChild<QWidget*>("cmdSysInfo"), Qt::LeftButton);
        SCOPED_TRACE(row.expected != nullptr ? row.expected : "none");
        if (row.expected == nullptr) {
            EXPECT_TRUE(programs.calls.empty());
        } else {
            ASSERT_EQ(programs.calls.size(), 1U);
            EXPECT_EQ(programs.calls[0].kind, "start");
            EXPECT_EQ(programs.calls[0].program,
                      folder.filePath(QString::fromLatin1(row.expected)).toStdString());
            EXPECT_TRUE(programs.calls[0].arguments.empty());
        }
        ASSERT_EQ(dialogs.messages.size(), row.message != nullptr ? 1U : 0U);
        if (row.message != nullptr) {
            EXPECT_EQ(dialogs.messages[0].text, row.message);
            EXPECT_EQ(dialogs.messages[0].title, kAppTitle);
        }
        EXPECT_TRUE(box.isVisible());
    }
    qputenv("PATH", savedPath);
    QDir::setCurrent(savedCurrent);
}

TEST(HelpAnchor, CommandsAndTheirAnchors) {
    const std::pair<std::string_view, QString> rows[] = {
        {"contents", ""},
        {"context 23", "context-23"},
        {"context 7", "context-7"},
        {"context x", ""},
        {"context", ""},
        {"index", ""},
    };
    for (const auto& [command, anchor] : rows) {
        EXPECT_EQ(helpAnchor(command), anchor) << command;
    }
}

class Help : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString file = folder.filePath(QStringLiteral("tallyrow.html"));
    HelpViewer viewer;

    // A page long enough that topic 23 lies far below its start.
    void writeHelp(const QString& title) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QString html = QStringLiteral("<html><body><h1>%1</h1>").arg(title);
        for (int i = 0; i < 200; ++i) {
            html += QStringLiteral("<p>Line %1</p>").arg(i);
        }
        html += QStringLiteral("<h2 id=\"context-23\">Financial calculator</h2>");
        for (int i = 0; i < 200; ++i) {
            html += QStringLiteral("<p>More %1</p>").arg(i);
        }
        out.write((html + QStringLiteral("</body></html>")).toUtf8());
    }
    void show(const char* command) {
        viewer.showHelp(file.toStdString(), command);
        ASSERT_NE(viewer.window(), nullptr);
        QCoreApplication::processEvents();
    }
    int scrolled() const { return viewer.window()->verticalScrollBar()->value(); }
};

TEST_F(Help, ContentsAtTheStartTopicAtItsAnchorInOneWindow) {
    writeHelp(QStringLiteral("Tallyrow Help"));
    show("contents");
    QTextBrowser* first = viewer.window();
    EXPECT_EQ(first->objectName(), QStringLiteral("frmHelp"));
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(first->toPlainText().startsWith(QStringLiteral("Tallyrow Help")));
    EXPECT_EQ(scrolled(), 0);

    show("context 23");
    EXPECT_EQ(viewer.window(), first);
    EXPECT_GT(scrolled(), 0);

    // Back to the contents, from a file that changed in between.
    writeHelp(QStringLiteral("Tallyrow Help, second edition"));
    show("contents");
    EXPECT_EQ(viewer.window(), first);
    EXPECT_EQ(scrolled(), 0);
    EXPECT_TRUE(first->toPlainText().startsWith(QStringLiteral("Tallyrow Help, second edition")));
}

TEST_F(Help, AClosedWindowGivesWayToANewOne) {
    writeHelp(QStringLiteral("Tallyrow Help"));
    show("contents");
    viewer.window()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(viewer.window(), nullptr);
    show("context 23");
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_GT(scrolled(), 0);
}

TEST_F(Help, AMissingFileIsToldInTheWindowUntilItIsBack) {
    const QString missing = folder.filePath(QStringLiteral("absent.html"));
    viewer.showHelp(missing.toStdString(), "contents");
    ASSERT_NE(viewer.window(), nullptr);
    EXPECT_TRUE(viewer.window()->isVisible());
    EXPECT_TRUE(viewer.window()->toPlainText().contains(missing));
    EXPECT_TRUE(viewer.window()->toPlainText().contains(QStringLiteral("cannot be read")));

    // A file shown, gone, and back again.
    writeHelp(QStringLiteral("Tallyrow Help"));
    show("contents");
    QFile::remove(file);
    show("contents");
    EXPECT_TRUE(viewer.window()->toPlainText().contains(QStringLiteral("cannot be read")));
    writeHelp(QStringLiteral("Tallyrow Help"));
    show("context 23");
    EXPECT_TRUE(viewer.window()->toPlainText().startsWith(QStringLiteral("Tallyrow Help")));
    EXPECT_GT(scrolled(), 0);
}

} // namespace
} // namespace tallyrow
