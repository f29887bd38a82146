// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting a posted line through the real main window on the offscreen platform: each
// correction leaves the window, and the journal a restart restores, as the corrected session
// typed fresh would; undo takes corrections back; what cannot be corrected says why.

#include "core/program_state.h"
#include "mainwindow/correction_dialog.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/tape_dialogs.h"
#include "testing/memory_calc_window.h"
#include "testing/memory_controls.h"
#include "tests/support/application_event_watch.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <deque>
#include <memory>
#include <set>
#include <sstream>

namespace tallyrow {
namespace {

// Answers the Correct Line dialog from a list, as the user would; nothing left: Cancel.
class AnsweredTapeDialogs : public TapeDialogs {
public:
    // Printing and exporting play no part in these tests, so this method and the next give empty
    // results: a default outcome here, no target there.
    TapePrintOutcome printTape(QWidget* /*parent*/, const TapePrintJob& /*job*/) override {
        return {};
    }
    std::optional<TapeExportTarget> chooseExportFile(QWidget* /*parent*/) override { return {}; }
    std::optional<LineCorrection> askLineCorrection(QWidget* /*parent*/,
                                                    const LineCorrection& posted,
                                                    Dialogs& /*dialogs*/) override {
        // The posted line is noted before the answers are looked at, so a cancelled dialog still
        // leaves its trace in asked. An empty asked therefore proves that the dialog was not
        // reached.
        asked.push_back(posted);
        if (answers.empty()) {
            return std::nullopt;
        }
        LineCorrection answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Taken from the front, one for each dialog; a test that corrects several times queues its
    // answers in the order of the corrections.
    std::deque<LineCorrection> answers;
    std::vector<LineCorrection> asked;
};

// One running main window over settings and a journal folder of its own.
struct RunningWindow {
    // The order of the members matters. The constructor reads ownSettings.path() while it sets
    // settingsFolder, so the folder has to be made first. Members are destroyed in reverse, so the
    // window, standing last, goes before the store, dialogs, clipboard and state it was handed.
    QTemporaryDir ownSettings;
    QString settingsFolder;
    // Stays empty unless a test passes a folder. Tests that read the journal back, or start a
    // second window on it, keep the folder themselves so that it outlives the first window.
    QString journalFolder;
    std::unique_ptr<SettingsStore> store;
    MemoryDialogs dialogs;
    QtClipboard clipboard;
    ProgramState state;
    AnsweredTapeDialogs tapeDialogs;
    std::unique_ptr<frmCalc> window;

    explicit RunningWindow(QString journal = {}, QString settings = {})
        : settingsFolder(settings.isEmpty() ? ownSettings.path() : std::move(settings)),
          journalFolder(std::move(journal)) {}

    // Builds the window over this struct's own services and then picks the mode through the menu,
    // as a user would: 0 for the adding machine, 1 for the calculator. A negative mode picks
    // nothing, which a restart test needs, since choosing a mode clears the total that was just
    // restored.
    void start(int mode) {
        store = std::make_unique<SettingsStore>(settingsFolder, QStringLiteral("tallyrow"));
        CalcServices services{*store, dialogs, clipboard, state};
        // The dialogs and the journal folder have to be in the services before the window is built
        // from them.
        services.tapeDialogs = &tapeDialogs;
        services.journalFolder = journalFolder;
        window = std::make_unique<frmCalc>(services);
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        if (mode >= 0) {
            menu(mode == 0 ? "mnuWinMode(0)" : "mnuWinMode(1)");
        }
    }
    QAction* item(const char* name) { return window->findChild<QAction*>(name); }
    void menu(const char* name) { item(name)->trigger(); }
    void type(const std::string& keys) { type(keys.c_str()); }
    // Keys go straight to the entry box, wherever the focus is. A test that types into the tape
    // has to send its keys to txtTape itself.
    void type(const char* keys) { QTest::keyClicks(window->findChild<QWidget*>("txtEntry"), keys); }
    std::string tape() { return window->textBoxNamed(QStringLiteral("txtTape"))->text(); }
    // The first line that reads TEXT but for its trailing blanks.
    int lineReading(const std::string& text) {
        std::istringstream lines(tape());
        std::string line;
        for (int number = 0; std::getline(lines, line); ++number) {
            line = line.substr(0, line.find_last_not_of(" \r") + 1);
            if (line == text) {
                return number;
            }
        }
        ADD_FAILURE() << "no line \"" << text << "\" on\n" << tape();
        return 0;
    }
    // The answer has to be queued before the menu item is triggered, because the dialog takes it
    // from the list as soon as it is asked. The line is found on the tape as it stands now, so a
    // second correction must name lines as the first one left them.
    void correct(const std::string& line, LineCorrection answer) {
        window->chooseTapeLine(lineReading(line));
        tapeDialogs.answers.push_back(std::move(answer));
        menu("mnuEditCorrectLine");
    }
    // Everything the session shapes, as one text, so that a difference shows by name.
    std::string session() {
        const CalcState& e = window->engine().calcState();
        std::ostringstream out;
        // Seventeen digits tell any two doubles apart. With the usual six, 0.1 + 0.2 and 0.3 would
        // both print as 0.3 and a drifted total would pass as equal.
        out.precision(17);
        // Marks and operators are written as numbers, so that one without a printable form still
        // shows as a difference. The square root key is asked with isHidden(), which tells whether
        // the key itself was hidden, whatever state its window is in. A new piece of session state
        // has to be added here, or the comparisons will not see it.
        out << "tape=" << tape() << "\ntotal=" << e.mdblTotal << "\nmemory=" << e.mdblMemory
            << "\nlastPosted=" << e.mdblLastPosted
            << "\ntapeMark=" << static_cast<int>(e.mstrTapeMark)
            << "\noperator=" << static_cast<int>(e.mstrOperator)
            << "\npendingOp=" << static_cast<int>(e.mstrPendingOp) << "\nmode=" << e.mintMode
            << "\ntempCalc=" << e.mblnTempCalc << "\nnewCalc=" << e.mblnNewCalc
            << "\nentry=" << window->textBoxNamed(QStringLiteral("txtEntry"))->text()
            << "\nentryUsed=" << e.mblnEntryUsed << "\nentryPosted=" << e.mblnEntryPosted
            << "\npointKeyed=" << e.mblnPointKeyed
            << "\nfloating=" << item("mnuEditFloatingDecimal")->isChecked()
            << static_cast<QPushButton*>(window->findChild<QWidget*>("chkFloatingDec"))->isChecked()
            << "\nstationaryEnabled=" << item("mnuEditStationaryDecimal")->isEnabled()
            << window->findChild<QWidget*>("chkShiftDec")->isEnabled()
            << "\nplaces=" << window->textBoxNamed(QStringLiteral("txtDec"))->text()
            << window->findChild<QWidget*>("txtDec")->isEnabled()
            << "\nmemoryLit=" << window->backColorOf(window->findChild<QWidget*>("cmdMemPlus"))
            << "\nsquareRoot=" << !window->findChild<QWidget*>("cmdSquareRoot")->isHidden()
            << "\ncaption=" << window->windowTitle().toStdString()
            << "\nmodes=" << item("mnuWinModes")->isEnabled()
            << item("mnuWinModes")->text().toStdString() << "\n";
        return out.str();
    }
};

// Something done between the keys typed: a button clicked, an option chosen.
using Action = std::function<void(RunningWindow&)>;

// Gives the yardstick for a correction: a second window, with settings of its own and no journal,
// is typed the corrected keys from the start. The keys in after are typed only when there is a
// middle action; without one they are ignored, and further keys belong in keys.
std::string typedFresh(int mode, const std::string& keys, const Action& middle = {},
                       const std::string& after = {}) {
    RunningWindow fresh;
    fresh.start(mode);
    fresh.type(keys.c_str());
    if (middle) {
        middle(fresh);
        fresh.type(after.c_str());
    }
    return fresh.session();
}

// The tape the journal file gives when a fresh engine replays it.
std::string journaledTape(const QString& folder) {
    // The file is read while the live window still runs, so a match shows that the correction had
    // reached the disk by then. If the file cannot be opened, the text returned matches no tape,
    // and the failed comparison names the cause.
    QFile file(QDir(folder).filePath(QStringLiteral("session.journal")));
    if (!file.open(QIODevice::ReadOnly)) {
        return "(no journal)";
    }
    const QByteArray bytes = file.readAll();
    // The view points into bytes, which stays alive until the replay below is done.
    const JournalReading reading =
        readJournal(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    EXPECT_EQ(reading.damage, "");
    // The replay starts in mode 0 for every row, also for the one run in mode 1, so nothing but
    // the records can tell it of another mode.
    MemoryCalcWindow replayed(0);
    replayed.engine().replayJournal(reading.records);
    return replayed.tape();
}

// One correction and the session it must equal. The keys in session are typed first, then line is
// corrected with answer; typedFresh holds the keys that would have given the corrected tape at
// once. The line is written as the tape shows it, without trailing blanks.
struct CorrectionRow {
    const char* name;
    int mode;
    const char* session;
    const char* line;
    LineCorrection answer;
    const char* typedFresh;
    // A line the corrected tape shows.
    const char* shows = "";
    // Done after the keys of both sessions, then followed by more keys.
    Action middle = {};
    // These two follow the middle action, after in the corrected session and freshAfter in the
    // fresh one. Neither is typed in a row without an action.
    const char* after = "";
    const char* freshAfter = "";
};

// GoogleTest finds this function by the type of its argument. Without it, a failing case would
// print the row as raw bytes instead of its name.
void PrintTo(const CorrectionRow& row, std::ostream* out) {
    *out << row.name;
}

class WindowCorrection : public ::testing::TestWithParam<CorrectionRow> {};

TEST_P(WindowCorrection, LeavesTheSessionTypedFreshAndItsJournal) {
    const CorrectionRow& row = GetParam();
    QTemporaryDir journal;
    RunningWindow live(journal.path());
    live.start(row.mode);
    live.type(row.session);
    if (row.middle) {
        row.middle(live);
        live.type(row.after);
    }
    // The correction comes after everything else was typed, so the line already has later postings
    // below it, and their results have to be worked out anew.
    live.correct(row.line, row.answer);

    EXPECT_EQ(live.session(), typedFresh(row.mode, row.typedFresh, row.middle, row.freshAfter));
    EXPECT_NE(live.tape().find(row.shows), std::string::npos) << live.tape();
    EXPECT_EQ(journaledTape(journal.path()), live.tape());
    EXPECT_TRUE(live.item("mnuEditUndoCorrection")->isEnabled());
    // A changed or inserted line must be marked and be the chosen one. A deleted line has left
    // nothing on the tape to mark.
    if (row.answer.choice != LineCorrectionChoice::Delete) {
        const std::vector<int> marked = live.window->markedTapeLines();
        EXPECT_NE(std::find(marked.begin(), marked.end(), live.window->chosenTapeLine()),
                  marked.end());
    }
    // The window goes on from the corrected session as the fresh one does.
    live.type("4+");
    // The extra keys must come last in the fresh session too. With an action they join the keys
    // after it, as in "12+0+", the click, then "5+=4+". Without one they join the main keys, as in
    // "12+3.5+5+=4+", because typedFresh() would drop them otherwise.
    EXPECT_EQ(live.session(), row.middle
                                  ? typedFresh(row.mode, row.typedFresh, row.middle,
                                               std::string(row.freshAfter) + "4+")
                                  : typedFresh(row.mode, std::string(row.typedFresh) + "4+"));
}

// In adding-machine mode the key belongs to the amount before it. Row "Key" thus turns 12 + 30 + 5
// = 47 into 12 - 30 + 5 = -13, and "InsertBefore" puts the 7 with its minus above the 30: 12 - 7 +
// 30 + 5 = 40. In calculator mode a line shows the operator that was applied to its amount, so
// "2.00 /" is the divisor of 8/2.
INSTANTIATE_TEST_SUITE_P(
    Rows, WindowCorrection,
    ::testing::Values(
        CorrectionRow{"Amount",
                      0,
                      "12+30+5+=",
                      "30.00 +",
                      {LineCorrectionChoice::Change, "3.5", "plus"},
                      "12+3.5+5+="},
        CorrectionRow{"Key",
                      0,
                      "12+30+5+=",
                      "30.00 +",
                      {LineCorrectionChoice::Change, "30", "minus"},
                      "12+30-5+="},
        CorrectionRow{"AmountAndKey",
                      0,
                      "12+30+5+=",
                      "30.00 +",
                      {LineCorrectionChoice::Change, "4", "minus"},
                      "12+4-5+="},
        CorrectionRow{
            "Delete", 0, "12+30+5+=", "30.00 +", {LineCorrectionChoice::Delete, "", ""}, "12+5+="},
        CorrectionRow{"InsertBefore",
                      0,
                      "12+30+5+=",
                      "30.00 +",
                      {LineCorrectionChoice::Insert, "7", "minus"},
                      "12+7-30+5+="},
        CorrectionRow{"LaterDivisionByZero",
                      1,
                      "8/2=5+3=",
                      "2.00 /",
                      {LineCorrectionChoice::Change, "0", "divide"},
                      "8/0=5+3=",
                      "\r\nError: divide by zero.\r\n"},
        CorrectionRow{"MemoryPlusAfterTheLine",
                      0,
                      "12+30+",
                      "30.00 +",
                      {LineCorrectionChoice::Change, "0", "plus"},
                      "12+0+",
                      "",
                      [](RunningWindow& w) {
                          // The live session makes this click with 42 as its total, the fresh one
                          // with 12. The two can only agree if the correction carries through to
                          // what the click did, as session() compares the memory as well.
                          QTest::mouseClick(w.window->findChild<QWidget*>("cmdMemPlus"),
                                            Qt::LeftButton);
                      },
                      "5+=",
                      "5+="},
        CorrectionRow{"FloatingDecimalChosenAfterTheLine",
                      0,
                      "12+30+",
                      "12.00 +",
                      {LineCorrectionChoice::Change, "2.5", "plus"},
                      "2.5+30+",
                      "",
                      [](RunningWindow& w) { w.menu("mnuEditFloatingDecimal"); },
                      "5.125+=",
                      "5.125+="}),
    [](const ::testing::TestParamInfo<CorrectionRow>& row) { return row.param.name; });

// Up and Down in the tape choose the line the dialog then corrects, and show it chosen.
TEST(WindowCorrectionChoice, ArrowKeysInTheTapeChooseTheLine) {
    RunningWindow live;
    live.start(0);
    live.type("12+30+5+");
    auto* tape = live.window->findChild<QPlainTextEdit*>("txtTape");
    tape->setFocus();
    live.window->chooseTapeLine(live.lineReading("5.00 +"));
    QTest::keyClick(tape, Qt::Key_Up);
    QTest::keyClick(tape, Qt::Key_Up);
    QTest::keyClick(tape, Qt::Key_Down);
    EXPECT_EQ(live.window->chosenTapeLine(), live.lineReading("30.00 +"));
    const QList<QTextEdit::ExtraSelection> shown = tape->extraSelections();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0].cursor.blockNumber(), live.lineReading("30.00 +"));
    // No answer is queued, so the dialog counts as cancelled; what it was asked is enough. The
    // amount arrives as it was keyed, "30", not as the tape prints it, "30.00".
    live.menu("mnuEditCorrectLine");
    ASSERT_EQ(live.tapeDialogs.asked.size(), 1U);
    EXPECT_EQ(live.tapeDialogs.asked[0].amount, "30");
    EXPECT_EQ(live.tapeDialogs.asked[0].key, "plus");
}

TEST(WindowCorrectionUndo, TakesCorrectionsBackLastFirstKeepingLaterPostings) {
    RunningWindow live;
    live.start(0);
    live.type("12+30+5+");
    live.correct("30.00 +", {LineCorrectionChoice::Change, "3", "plus"});
    live.correct("5.00 +", {LineCorrectionChoice::Change, "5", "minus"});
    // Posted after both corrections, this 1 has to survive both undos. The total goes from 12 + 3
    // - 5 + 1 = 11 to 21 when the minus is taken back, and to 48 when the 30 returns.
    live.type("1+");
    live.menu("mnuEditUndoCorrection");
    EXPECT_EQ(live.session(), typedFresh(0, "12+3+5+1+"));
    EXPECT_TRUE(live.item("mnuEditUndoCorrection")->isEnabled());
    live.menu("mnuEditUndoCorrection");
    EXPECT_EQ(live.session(), typedFresh(0, "12+30+5+1+"));
    EXPECT_FALSE(live.item("mnuEditUndoCorrection")->isEnabled());
    EXPECT_TRUE(live.window->markedTapeLines().empty());
}

TEST(WindowCorrectionMarks, SurvivePostingAndGoWithTheTape) {
    RunningWindow live;
    live.start(0);
    live.type("12+30+5+");
    live.correct("12.00 +", {LineCorrectionChoice::Change, "2", "plus"});
    const std::vector<int> marked = live.window->markedTapeLines();
    EXPECT_EQ(marked, std::vector<int>{1});
    live.type("6+7+");
    EXPECT_EQ(live.window->markedTapeLines(), marked);
    // The marks are the screen's: what is copied is the tape's text alone.
    live.menu("mnuEditCopyTape");
    EXPECT_EQ(live.clipboard.text(), live.tape());
    // Clearing the tape removes the lines that the marks and the undo steps refer to, so both have
    // to go with it.
    QTest::mouseClick(live.window->findChild<QWidget*>("cmdClearTape"), Qt::LeftButton);
    EXPECT_TRUE(live.window->markedTapeLines().empty());
    EXPECT_FALSE(live.item("mnuEditUndoCorrection")->isEnabled());
}

TEST(WindowCorrectionRestart, KeptTapeComesBackCorrected) {
    QTemporaryDir journal;
    QTemporaryDir settings;
    std::string corrected;
    {
        // The block ends the first window's life before the second opens the same two folders. The
        // folders are declared outside it, so they last for both.
        RunningWindow live(journal.path(), settings.path());
        live.start(0);
        live.menu("mnuWinKeepTape");
        live.type("12+30+5+");
        live.correct("30.00 +", {LineCorrectionChoice::Change, "3.5", "plus"});
        // An option chosen after it comes back too: the boxes it locks stay locked.
        live.menu("mnuEditFloatingDecimal");
        live.type("1.25+");
        corrected = live.session();
        // Closing the window is the orderly end, in contrast to the interrupted session in the
        // next test. The session is noted before it, while there is still a window to read.
        live.window->close();
    }
    RunningWindow next(journal.path(), settings.path());
    // No mode is chosen, because that would change the restored session. The restart must also ask
    // nothing, and the corrections can no longer be undone in the new run.
    next.start(-1);
    EXPECT_EQ(next.session(), corrected);
    EXPECT_TRUE(next.dialogs.messages.empty());
    EXPECT_FALSE(next.item("mnuEditUndoCorrection")->isEnabled());
}

TEST(WindowCorrectionRestart, InterruptedSessionRestoresCorrected) {
    QTemporaryDir journal;
    std::string corrected;
    {
        RunningWindow live(journal.path());
        live.start(0);
        live.type("12+30+5+");
        live.correct("5.00 +", {LineCorrectionChoice::Insert, "9", "minus"});
        // An option chosen after it comes back too, with the box it locks: no settings
        // were written to bring it.
        live.menu("mnuEditFloatingDecimal");
        live.type("1.25+");
        corrected = live.session();
        // Dropped without its shutdown, as a killed program is.
    }
    // Only the journal folder is passed on. The settings folder is a new one, so whatever comes
    // back must come from the journal.
    RunningWindow next(journal.path());
    // The Yes has to be waiting before start() builds the window, since the test gets no turn
    // between the question and its answer.
    next.dialogs.answers.push_back(MessageAnswer::Yes);
    next.start(-1);
    EXPECT_EQ(next.session(), corrected);
}

// The progress box as the user sees it: every time its bar is painted, what it shows and
// where; every time it is shown at all.
class ProgressWatch : public testing::ApplicationEventWatch {
public:
    struct Painted {
        int value;
        QString text;
        // Shown on the tape and inside it.
        bool overTheTape;
    };
    std::vector<Painted> painted;
    int shown = 0;

protected:
    // Returning false lets each event go on to its widget, so watching changes nothing. A paint
    // event passes here before the bar handles it, and the value noted is the one about to be
    // drawn.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show &&
            watched->objectName() == QLatin1String("fraCorrectionProgress")) {
            ++shown;
        }
        if (event->type() == QEvent::Paint &&
            watched->objectName() == QLatin1String("prgCorrectionProgress")) {
            // The cast relies on the object name checked just above; a widget of another type must
            // not be given that name.
            const auto* bar = static_cast<QProgressBar*>(watched);
            const QWidget* box = bar->parentWidget();
            const auto* label = box->findChild<QLabel*>(QStringLiteral("lblCorrectionProgress"));
            const QWidget* tape = box->parentWidget();
            // The box's geometry is in its parent's coordinates, so it can be held against the
            // tape's own rectangle only because the same condition first requires that parent to
            // be the tape.
            painted.push_back({bar->value(),
                               label != nullptr ? label->text() : QStringLiteral("(no label)"),
                               box->isVisible() && tape->objectName() == QLatin1String("txtTape") &&
                                   tape->rect().contains(box->geometry())});
        }
        return false;
    }
};

// What the window shows where the tape is, as drawn on the screen.
QImage tapeOnScreen(RunningWindow& running) {
    // Waiting repaints are carried out first, so that the picture is up to date. It is taken from
    // the screen and not by having the widget draw itself again, which would hide pixels left
    // behind by the progress box.
    QCoreApplication::processEvents();
    const QWidget* tape = running.window->findChild<QWidget*>("txtTape");
    const QRect area(tape->mapTo(running.window.get(), QPoint(0, 0)), tape->size());
    QImage shown =
        running.window->screen()
            ->grabWindow(running.window->winId(), area.x(), area.y(), area.width(), area.height())
            .toImage();
    EXPECT_FALSE(shown.isNull());
    return shown;
}

// With no delay even a short correction shows the box, its bar rising to the whole while
// the replay runs; at the end it is gone from the window and from the screen. A key typed
// meanwhile is not taken in the middle of the replay: it comes after, on the corrected tape.
TEST(WindowCorrectionProgress, ShowsHowFarTheReplayHasComeAndGoesAtTheEnd) {
    const char* session = "12+30+5+7+8+=";
    const LineCorrection answer{LineCorrectionChoice::Change, "3.5", "plus"};
    RunningWindow live;
    live.start(0);
    live.type(session);
    live.window->setCorrectionProgressDelay(std::chrono::milliseconds(0));
    QWidget* entry = live.window->findChild<QWidget*>("txtEntry");
    // A posted event waits until events are next processed, which puts this key in line before the
    // correction starts. Qt takes ownership of the two events and deletes them.
    QCoreApplication::postEvent(entry,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_9, Qt::NoModifier, "9"));
    QCoreApplication::postEvent(entry,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_9, Qt::NoModifier, "9"));
    {
        ProgressWatch watch;
        live.correct("30.00 +", answer);
        // The box must be gone from the window's children, not just hidden.
        EXPECT_EQ(live.window->findChild<QWidget*>("fraCorrectionProgress"), nullptr);
        EXPECT_EQ(watch.shown, 1);
        // Two paintings are the least that can show the bar rising. Neighbouring values may be
        // equal, but the first must lie below the last, and the last must be 100.
        ASSERT_GE(watch.painted.size(), 2U);
        for (std::size_t step = 0; step < watch.painted.size(); ++step) {
            const ProgressWatch::Painted& painted = watch.painted[step];
            EXPECT_EQ(painted.text, QStringLiteral("Correcting the tape...")) << "step " << step;
            EXPECT_TRUE(painted.overTheTape) << "step " << step;
            if (step > 0) {
                EXPECT_GE(painted.value, watch.painted[step - 1].value) << "step " << step;
            }
        }
        EXPECT_LT(watch.painted.front().value, watch.painted.back().value);
        EXPECT_EQ(watch.painted.back().value, 100);
    }

    // This window makes the same correction with the delay left as it is and serves as the picture
    // without a box. Only the tape's area is compared, so the 9 waiting in the other window's
    // entry box does not matter.
    RunningWindow quiet;
    quiet.start(0);
    quiet.type(session);
    quiet.correct("30.00 +", answer);
    EXPECT_TRUE(tapeOnScreen(live) == tapeOnScreen(quiet)) << "the box left pixels on the tape";

    // Events have been processed by now, so the 9 is in the entry box and this key posts it. The
    // fresh session has it at the end, after the "=": had it been taken during the replay, the two
    // would differ.
    live.type("+");
    EXPECT_EQ(live.session(), typedFresh(0, "12+3.5+5+7+8+=9+"));
}

// A correction that takes less than the delay shows no box at all.
TEST(WindowCorrectionProgress, QuickCorrectionShowsNone) {
    RunningWindow live;
    live.start(0);
    live.type("12+30+5+=");
    // The watch starts after the typing and stays on while typedFresh() runs its own window. That
    // window corrects nothing, so it adds nothing to the count.
    ProgressWatch watch;
    live.correct("30.00 +", {LineCorrectionChoice::Change, "3.5", "plus"});
    EXPECT_EQ(live.session(), typedFresh(0, "12+3.5+5+="));
    EXPECT_EQ(watch.shown, 0);
    EXPECT_TRUE(watch.painted.empty());
}

// The optional step before is done ahead of the correction, to bring the tape into the state that
// is refused. The message holds only the beginning of the expected text.
struct RefusalRow {
    const char* name;
    const char* line;
    std::function<void(RunningWindow&)> before;
    const char* message;
};

void PrintTo(const RefusalRow& row, std::ostream* out) {
    *out << row.name;
}

class WindowCorrectionRefused : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(WindowCorrectionRefused, SaysWhyAndLeavesTheTape) {
    const RefusalRow& row = GetParam();
    RunningWindow live;
    live.start(1);
    // One session serves every row: it leaves the header, an error line and two posted amounts on
    // the tape. In calculator mode the first amount stands without an operator, which is why the
    // rows look for "12.00" and not "12.00 +".
    live.type("8/0=12+30+");
    if (row.before) {
        row.before(live);
    }
    // The session is noted after the row's own step, which may change the tape itself. Messages
    // given up to here are dropped, so that the refusal must be the only one.
    const std::string before = live.session();
    live.dialogs.messages.clear();
    live.window->chooseTapeLine(live.lineReading(row.line));
    // This answer must stay unused. If the dialog were asked after all, the line would be changed
    // to 1 and the session would no longer match.
    live.tapeDialogs.answers.push_back({LineCorrectionChoice::Change, "1", "plus"});
    live.menu("mnuEditCorrectLine");
    EXPECT_EQ(live.session(), before);
    EXPECT_TRUE(live.tapeDialogs.asked.empty());
    ASSERT_EQ(live.dialogs.messages.size(), 1U);
    EXPECT_EQ(live.dialogs.messages[0].text.substr(0, std::string(row.message).size()),
              row.message);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WindowCorrectionRefused,
    ::testing::Values(
        RefusalRow{"Header", "Top", {}, "Only a line that an amount and its key posted"},
        RefusalRow{"ErrorLine", "Error: divide by zero.", {}, "Only a line that an amount"},
        RefusalRow{"TypedIntoTheTape", "12.00",
                   [](RunningWindow& w) {
                       QWidget* tape = w.window->findChild<QWidget*>("txtTape");
                       tape->setFocus();
                       QTest::keyClicks(tape, "x");
                   },
                   "The tape was changed by typing into it"},
        RefusalRow{"CutAfterTheLine", "12.00",
                   [](RunningWindow& w) {
                       TextBox* tape = w.window->textBoxNamed(QStringLiteral("txtTape"));
                       tape->setFocus();
                       // The start is set before the length, because the length counts from it.
                       // The last three characters of the tape lie below the 12, so the cut comes
                       // after the line to be corrected.
                       tape->setSelStart(tape->length() - 3);
                       tape->setSelLength(3);
                       w.menu("mnuEditCut");
                   },
                   "The tape was cut or pasted into after this line"}),
    [](const ::testing::TestParamInfo<RefusalRow>& row) { return row.param.name; });

// The dialog itself, as the keyboard works it: a bad amount is refused with the program's
// message and the dialog stays; Enter changes, Escape cancels.
TEST(CorrectionDialogKeys, RefusesABadAmountAndTakesTheRightOne) {
    MemoryDialogs dialogs;
    CorrectionDialog dialog(nullptr, {LineCorrectionChoice::Change, "30", "plus"}, dialogs);
    // Shown with show() and not exec(), so that control returns to the test and it can send the
    // keys.
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    auto* amount = dialog.findChild<QLineEdit*>("txtCorrectAmount");
    EXPECT_EQ(amount->text(), QStringLiteral("30"));
    // With its two points this is no amount, whether it replaces the 30 or is added to it.
    QTest::keyClicks(amount, "3..5");
    QTest::keyClick(amount, Qt::Key_Return);
    ASSERT_EQ(dialogs.messages.size(), 1U);
    EXPECT_EQ(dialogs.messages[0].text, kBadAmountMessage);
    EXPECT_TRUE(dialog.isVisible());
    // The refused text is still in the box. Selecting it makes the next keys replace it instead of
    // adding to it.
    amount->selectAll();
    QTest::keyClicks(amount, "3.5");
    auto* key = dialog.findChild<QComboBox*>("cboCorrectKey");
    key->setFocus();
    // Down moves the choice from plus to the next key in the list, minus. Return then has to
    // accept the dialog even with the focus in the list and not in the amount box.
    QTest::keyClick(key, Qt::Key_Down);
    QTest::keyClick(key, Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ASSERT_TRUE(dialog.answer().has_value());
    EXPECT_EQ(dialog.answer()->choice, LineCorrectionChoice::Change);
    EXPECT_EQ(dialog.answer()->amount, "3.5");
    EXPECT_EQ(dialog.answer()->key, "minus");
}

TEST(CorrectionDialogKeys, EscapeCancels) {
    MemoryDialogs dialogs;
    CorrectionDialog dialog(nullptr, {LineCorrectionChoice::Change, "30", "plus"}, dialogs);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    // Cancelling gives no answer at all, not the posted line unchanged, so the caller can tell it
    // from a change to the same values.
    QTest::keyClick(&dialog, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.answer().has_value());
    EXPECT_TRUE(dialogs.messages.empty());
}

// Every choice of the dialog has an access key of its own.
TEST(CorrectionDialogKeys, AccessKeysAreDistinct) {
    MemoryDialogs dialogs;
    CorrectionDialog dialog(nullptr, {LineCorrectionChoice::Change, "30", "plus"}, dialogs);
    std::set<QString> keys;
    int labelled = 0;
    for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        // Cancel is left out of the count, as Escape already works it from the keyboard.
        if (button->objectName() != QLatin1String("cmdCorrectCancel")) {
            ++labelled;
            keys.insert(QKeySequence::mnemonic(button->text()).toString());
        }
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        // A label's access key moves the focus to its buddy, so only labels that have one count
        // here.
        if (label->buddy() != nullptr) {
            ++labelled;
            keys.insert(QKeySequence::mnemonic(label->text()).toString());
        }
    }
    // The set drops duplicates, so five controls with five entries means no key is shared. A
    // control without an access key would add an empty entry, which the last check rules out. A
    // control added to the dialog changes both numbers.
    EXPECT_EQ(labelled, 5);
    EXPECT_EQ(keys.size(), 5U);
    EXPECT_EQ(keys.count(QString()), 0U);
}

} // namespace
} // namespace tallyrow
