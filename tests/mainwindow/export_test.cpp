// The tape's way to an editor, the help window and the about box on the offscreen platform:
// the tape's file (content, rights, name), which program is asked for, System Info's search
// of PATH, the about box's layout, and the help window's pages.

#include "engine/memory/memory_controls.h"
#include "mainwindow/app_info.h"
#include "mainwindow/desktop_programs.h"
#include "mainwindow/frmAbout.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/help_viewer.h"
#include "mainwindow/tape_file.h"
#include "mainwindow/units.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <memory>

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

// The temporary folder is one of the test's own, so that its files can be counted.
class TemporaryFolder {
public:
    TemporaryFolder() : saved_(qgetenv("TMPDIR")) {
        qputenv("TMPDIR", QFile::encodeName(dir.path()));
    }
    ~TemporaryFolder() { qputenv("TMPDIR", saved_); }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
    QTemporaryDir dir;

private:
    QByteArray saved_;
};

const QRegularExpression kTapeFileName(QStringLiteral("^tallyrow-tape-[A-Za-z0-9]{6}\\.txt$"));

constexpr std::string_view kTapeHint =
    "Note: This option will work better if the Win | Pad Tape choice is selected from the "
    "main menu.  This choice must be selected before keying in the numbers.";
constexpr std::string_view kEditorFailed = "Error finding or displaying NotePad.exe";

class Export : public ::testing::Test {
protected:
    TemporaryFolder temporary;
    QTemporaryDir settingsFolder;
    std::unique_ptr<SettingsStore> store;
    MemoryDialogs dialogs;
    MemoryClipboard clipboard;
    RecordedPrograms programs;
    RecordedHelp help;
    std::unique_ptr<frmCalc> window;

    void start(const QString& tapeEditor = {}) {
        if (!tapeEditor.isEmpty()) {
            QSettings file(settingsFolder.filePath(QStringLiteral("tallyrow.ini")),
                           QSettings::IniFormat);
            file.setValue(QStringLiteral("Settings/TapeEditor"), tapeEditor);
        }
        store = std::make_unique<SettingsStore>(settingsFolder.path(), QStringLiteral("tallyrow"));
        window = std::make_unique<frmCalc>(
            CalcServices{*store, dialogs, clipboard, {}, &programs, &help});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    }
    void choose(const char* item) { window->findChild<QAction*>(item)->trigger(); }
};

TEST_F(Export, TapeReachesTheEditorAsAPrivateFile) {
    const struct {
        QString tapeEditor;
        bool starts;
        std::string kind;
        std::string program;
    } rows[] = {
        {"", true, "editor", ""},
        {"", false, "editor", ""},
        {"/opt/my editor/edit", true, "start", "/opt/my editor/edit"},
        {"gedit", false, "start", "gedit"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.tapeEditor.toStdString() + (row.starts ? " starts" : " fails"));
        window.reset();
        programs.calls.clear();
        dialogs.messages.clear();
        programs.answer = row.starts;
        start(row.tapeEditor);
        QTest::keyClicks(window->findChild<QWidget*>("txtEntry"), "12+3+");
        const std::string tape = window->textBoxNamed("txtTape")->text();
        ASSERT_NE(tape.find("\r\n"), std::string::npos);

        choose("mnuEditTapeToNotepad");

        ASSERT_EQ(programs.calls.size(), 1U);
        const RecordedPrograms::Call& call = programs.calls[0];
        EXPECT_EQ(call.kind, row.kind);
        EXPECT_EQ(call.program, row.program);
        ASSERT_EQ(call.arguments.size(), 1U);
        const QFileInfo file(QString::fromStdString(call.arguments[0]));
        EXPECT_EQ(file.absolutePath(), QDir(temporary.dir.path()).absolutePath());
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
            EXPECT_EQ(dialogs.messages[1].text, kEditorFailed);
            EXPECT_EQ(dialogs.messages[1].title, kAppTitle);
            EXPECT_EQ(dialogs.messages[1].buttons, MessageButtons::OK);
        }
        EXPECT_TRUE(temporary.files().isEmpty());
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

TEST(TapeFile, EachFileIsNewOwnerOnlyAndHoldsTheTextAsItIs) {
    TemporaryFolder temporary;
    const std::string text = "Top\r\n      12.00 +\r\n\xE2\x82\xAC 3\r\n";
    const std::optional<QString> first = writePrivateTapeFile(text);
    const std::optional<QString> second = writePrivateTapeFile(text);
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    for (const QString& path : {*first, *second}) {
        EXPECT_TRUE(kTapeFileName.match(QFileInfo(path).fileName()).hasMatch())
            << path.toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), QDir(temporary.dir.path()).absolutePath());
        EXPECT_EQ(rightsOf(path.toStdString()), 0600U);
        EXPECT_EQ(contentOf(path.toStdString()), text);
    }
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

// System Info starts the first program of the list that PATH holds, by its full path.
TEST(AboutBox, SystemInfoStartsTheFirstProgramFoundOnPath) {
    const struct {
        std::vector<std::pair<const char*, bool>> onPath; // name, executable
        bool starts;
        const char* expected; // started program's name, or null for none
        bool message;
    } rows[] = {
        {{}, true, nullptr, true},
        {{{"lshw-gtk", true}}, true, "lshw-gtk", false},
        {{{"lshw-gtk", true}, {"kinfocenter", true}}, true, "kinfocenter", false},
        {{{"hardinfo", false}, {"gnome-system-monitor", true}},
         true,
         "gnome-system-monitor",
         false},
        // Found, but it does not start: the message, and no other is tried.
        {{{"hardinfo", true}, {"kinfocenter", true}}, false, "hardinfo", true},
    };
    const QByteArray savedPath = qgetenv("PATH");
    for (const auto& row : rows) {
        QTemporaryDir folder;
        for (const auto& [name, executable] : row.onPath) {
            QFile stand(folder.filePath(QString::fromLatin1(name)));
            ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
            stand.write("#!/bin/sh\n");
            stand.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner
                                            : QFile::ReadOwner);
        }
        qputenv("PATH", QFile::encodeName(folder.path()));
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
        ASSERT_EQ(dialogs.messages.size(), row.message ? 1U : 0U);
        if (row.message) {
            EXPECT_EQ(dialogs.messages[0].text, kNoSystemInfoMessage);
            EXPECT_EQ(dialogs.messages[0].title, kAppTitle);
        }
        EXPECT_TRUE(box.isVisible());
    }
    qputenv("PATH", savedPath);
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
