// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window: the adding machine's keypad, entry box and tape over the engine.
// Its code is split by concern: frmCalc_layout.cpp builds the controls and menus,
// frmCalc_input.cpp routes keys and mouse to the engine, frmCalc_options.cpp holds the Win
// menu's window commands (the mode and Pad Tape are the engine's), frmCalc_startup.cpp
// loading, restoring, activation and shutdown, frmCalc_export.cpp the tape's way out and the
// Help menu, frmCalc_print.cpp the tape's own print and export commands.

#include "core/program_state.h"
#include "engine/calc_engine.h"
#include "engine/handler_table.h"
#include "gui/box_menu.h"
#include "gui/focus_tracker.h"
#include "gui/outer_frame.h"
#include "gui/qt_controls.h"
#include "mainwindow/correction_progress.h"
#include "mainwindow/journal_file.h"
#include "mainwindow/line_correction.h"
#include "mainwindow/session_records.h"
#include "mainwindow/watched_tape.h"
#include "settings/calc_settings.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace tallyrow {

class EntryBox;
class TapeDialogs;

// What the window needs from outside: the settings store and the one owner of each side
// effect (message boxes and beeps, the clipboard, programs started, help requests).
struct CalcServices {
    SettingsStore& settings;
    Dialogs& dialogs;
    Clipboard& clipboard;
    // The program-wide variables, shared with the financial calculator.
    ProgramState& state;
    // Closes an open financial calculator and shows a fresh one.
    std::function<void()> openAnnuityWindow = {};
    // The programs the window starts (the tape's editor, the system information program)
    // and its help requests. Null: the desktop's own, which the window then owns.
    Programs* programs = nullptr;
    HelpRequests* help = nullptr;
    // The print and export dialogs of the tape's own commands. Null: the desktop's own.
    TapeDialogs* tapeDialogs = nullptr;
    // The folder of the session journal; empty: no journal (a window under test).
    QString journalFolder = {};
};

class frmCalc : public QMainWindow {
    Q_DECLARE_TR_FUNCTIONS(frmCalc)

public:
    explicit frmCalc(CalcServices services, QWidget* parent = nullptr);
    ~frmCalc() override;

    CalcEngine& engine() { return *engine_; }
    const CalcEngine& engine() const { return *engine_; }

    // Window state: the first activation has run; the stored settings have been applied.
    bool mblnActivated = false;
    bool mblnSettingsRestored = false;
    QString helpFile() const { return helpFile_; }
    bool isTopmost() const;

    // The window's place and size in twips, as the settings store keeps them.
    TwipsGeometry twipsGeometry() const;
    void setTwipsGeometry(const TwipsGeometry& geometry);

    // The engine's view of a text box by name ("txtEntry", "txtTape", "txtDec"), or null.
    TextBox* textBoxNamed(const QString& name) const;
    // A mouse edit of a box: the button goes down, the text becomes TEXT, the button comes up.
    void mouseEdit(const QString& name, const QString& text);

    // The control that has the focus, as the window's handlers see it.
    QWidget* focusedControl() const { return focus_.current(); }
    // The back colour the engine last gave a control (32-bit colour, or a system colour).
    Color backColorOf(const QWidget* control) const;

    // Menu commands of the Win menu, the File menu's Exit and the hidden colour command.
    void mnuWinAlwaysOnTop_Click();
    void mnuWinMicroWindow_Click();
    void Label1_DblClick();
    void mnuWinFinCalcLoan_Click();
    void mnuWinFinCalcInv_Click();
    void mnuFinCalcStandard_Click();
    void mnuFileExit_Click();

    // The session journal (frmCalc_journal.cpp): Keep Tape Between Runs, and the tape as
    // other windows print on it, so that what they print is journaled too.
    void mnuWinKeepTape_Click();
    TextBox* printedTape();

    // Tape export and the Help menu (frmCalc_export.cpp).
    void mnuEditCopyTape_Click();
    void mnuEditTapeToNotepad_Click();
    void mnuFileSave_Click();
    void mnuFilePrint_Click();
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();

    // The tape printed and exported by the program itself (frmCalc_print.cpp).
    void mnuFilePrintTape_Click();
    void mnuFileExportTape_Click();

    // Correcting a posted line (frmCalc_correction.cpp). The chosen line is the one the tape's
    // caret is on, line 0 the header.
    int chosenTapeLine() const;
    void chooseTapeLine(int line);
    void mnuEditCorrectLine_Click();
    void mnuEditUndoCorrection_Click();
    // The tape lines marked as changed by a correction, in order.
    std::vector<int> markedTapeLines() const;
    // The session's journal records, as a correction replays them.
    const std::vector<JournalRecord>& sessionRecords() const { return records_.records(); }
    // How long a correction's replay runs before it shows how far it has come.
    void setCorrectionProgressDelay(std::chrono::milliseconds delay) {
        correctionProgressDelay_ = delay;
    }
    void setVisible(bool visible) override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    CalcServices services_;
    std::unique_ptr<JournalFile> journal_;
    SessionRecords records_;
    std::unique_ptr<TextBox> printedTape_;
    void startJournal();
    void restoreJournal(const JournalReading& reading);
    void finishJournal();
    FocusTracker focus_;
    QString helpFile_;
    QString storedMode_;
    // Twips do not divide into whole pixels; the place and size last set in twips are
    // reported back unchanged while the outer frame is where they put it.
    TwipsGeometry lastTwips_;
    OuterFrame* outerFrame_ = nullptr;
    bool restoring_ = false;
    // Closed: the window never comes back (loading again makes a new one), so a late
    // activation of it, which the window system may still deliver, must not count it as
    // loaded.
    bool unloaded_ = false;

    // Controls, named as their objectName.
    EntryBox* txtEntry = nullptr;
    QPlainTextEdit* txtTape = nullptr;
    QLineEdit* txtDec = nullptr;
    QLabel* Label1 = nullptr;
    QPushButton* chkShiftDec = nullptr;
    QPushButton* chkFloatingDec = nullptr;
    QPushButton* chkTapeOff = nullptr;
    std::array<QPushButton*, 10> cmdNumber{};
    std::map<QString, QPushButton*> keys_;

    // Menus.
    QMenu* mnuWinModes = nullptr;
    std::map<QString, QAction*> actions_;

    // The engine's view of the controls.
    std::unique_ptr<QtLineEditBox> entryBox_;
    std::unique_ptr<QtTapeBox> tapeBox_;
    // The engine works the controls through these, so that a replay can hold them.
    struct HeldControls {
        HeldFocus focus;
        std::unique_ptr<HeldTextBox> entry, dec;
        std::unique_ptr<HeldToggle> shift, floating, tapeOff;
        std::unique_ptr<HeldMenuItem> floatingItem, stationaryItem, tapeOffItem, padTapeItem,
            modesItem;
        std::array<std::unique_ptr<HeldMenuItem>, 2> modeItems;
        std::unique_ptr<HeldButton> memPlus, squareRoot;
        std::unique_ptr<HeldCaption> caption;
    };
    HeldControls held_;
    std::unique_ptr<WatchedTape> watchedTape_;
    void holdControls();
    void releaseControls();
    std::unique_ptr<QtLineEditBox> decBox_;
    std::unique_ptr<QtToggleButton> shiftToggle_;
    std::unique_ptr<QtToggleButton> floatingToggle_;
    std::unique_ptr<QtToggleButton> tapeOffToggle_;
    std::unique_ptr<QtMenuItem> floatingItem_;
    std::unique_ptr<QtMenuItem> stationaryItem_;
    std::unique_ptr<QtMenuItem> tapeOffItem_;
    std::unique_ptr<QtMenuItem> padTapeItem_;
    std::unique_ptr<QtMenuItem> modesItem_;
    std::array<std::unique_ptr<QtMenuItem>, 2> modeItems_;
    std::unique_ptr<QtButton> memPlusButton_;
    std::unique_ptr<QtButton> squareRootButton_;
    std::unique_ptr<QtWindowCaption> caption_;
    std::unique_ptr<QtKeyboard> keyboard_;
    std::unique_ptr<CalcEngine> engine_;
    // Which engine handler answers which control's event.
    std::vector<ControlHandlers> handlers_ = calcControlHandlers();
    const ControlHandlers* entryHandlers_ = &handlersOf(handlers_, "txtEntry");
    const ControlHandlers* decHandlers_ = &handlersOf(handlers_, "txtDec");

    // frmCalc_layout.cpp
    void buildControls();
    void buildMenus();
    void connectControls();
    // CONTROL's click handler bound to the engine.
    std::function<void()> clickHandler(std::string_view control);
    // Runs HANDLER when ITEM is chosen: the handler decides a checkable item's check, and
    // a mode item does nothing while the Modes menu is closed.
    void connectCommand(QAction* item, std::function<void()> handler);
    QPushButton* addKey(const QString& name, const QString& caption, int left, int top, int width,
                        int height, const QString& accessibleName);
    QAction* addAction(QMenu* menu, const QString& name, const QString& caption,
                       const QKeySequence& shortcut = {}, bool checkable = false);
    void layoutTape();

    // frmCalc_input.cpp
    bool entryKeyEvent(QKeyEvent* event);
    bool decKeyEvent(QKeyEvent* event);
    bool boxKeyCommand(QWidget* box, QKeyEvent* event);
    BoxMenuCommands editMenuCommands();

    void openFinancialCalc(std::int16_t configuration);

    // frmCalc_export.cpp
    std::unique_ptr<Programs> ownPrograms_;
    std::unique_ptr<HelpRequests> ownHelp_;
    std::unique_ptr<TapeDialogs> ownTapeDialogs_;
    void provideDesktopServices();
    std::string copyEntireTape();
    void offerTapeToNotepad(std::string_view title);

    // frmCalc_correction.cpp
    struct CorrectionUndo {
        // The session before the correction, and how many records the corrected one had:
        // the ones posted after it are kept when the correction is taken back.
        std::vector<JournalRecord> records;
        std::size_t correctedCount = 0;
        std::vector<std::size_t> marked;
    };
    std::vector<CorrectionUndo> undo_;
    // The records whose lines a correction changed, in order.
    std::vector<std::size_t> markedRecords_;
    QList<QTextEdit::ExtraSelection> marks_;
    QTextEdit::ExtraSelection chosen_;
    bool showChosen_ = false;
    // The user typed into the tape or changed it otherwise than through the engine: the
    // journal no longer gives this tape.
    bool tapeDiverged_ = false;
    std::chrono::milliseconds correctionProgressDelay_ = kCorrectionProgressDelay;
    void connectCorrection();
    std::string_view correctionProblem(int line, std::size_t& record) const;
    void applyCorrection(std::size_t record, const LineCorrection& answer, int line);
    void replaySession(const std::vector<JournalRecord>& session, const TapeCorrection& correction);
    void rewriteJournal();
    void showChosenLine();
    void showMarks();
    void refreshTapeSelections();
    void forgetCorrections();
    void updateUndoCorrection();

    // frmCalc_startup.cpp
    void Form_Load();
    void Form_Resize();
    void restoreSettingsOnce();
    void Form_Activate();
    void Form_Unload();
    void restoreSettings();
    CalcShutdownSettings shutdownSettings() const;

    QAction* action(const QString& name) const { return actions_.at(name); }
    QPushButton* key(const QString& name) const { return keys_.at(name); }

    friend class frmCalcTestAccess;
};

} // namespace tallyrow
