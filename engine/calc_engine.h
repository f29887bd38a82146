// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The adding machine behind the main window: its state and every handler of its keypad,
// entry box, tape and decimal controls. The window forwards its events here; the engine
// works the window's controls through the small interfaces of controls.h.

#include "core/controls.h"
#include "core/program_state.h"
#include "core/runtime_failure.h"
#include "engine/calc_state.h"
#include "engine/quiet_dialogs.h"
#include "engine/session_journal.h"
#include "engine/tape_correction.h"
#include "engine/tracked_tape.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tallyrow {

// The controls of the main window that the engine reads and writes.
struct CalcControls {
    TextBox& txtEntry;
    TextBox& txtTape;
    TextBox& txtDec;
    ToggleButton& chkFloatingDec;
    ToggleButton& chkShiftDec;
    ToggleButton& chkTapeOff;
    MenuItem& mnuEditFloatingDecimal;
    MenuItem& mnuEditStationaryDecimal;
    MenuItem& mnuWinTapeOff;
    MenuItem& mnuWinPadTape;
    MenuItem& mnuWinModes;
    // The mode items: 0 Adding Machine, 1 Calculator.
    std::array<MenuItem*, 2> mnuWinMode;
    Button& cmdMemPlus;
    Button& cmdSquareRoot;
    WindowCaption& caption;
    Dialogs& dialogs;
    Clipboard& clipboard;
    Keyboard& keyboard;
};

inline constexpr std::string_view kTapeHeader = "Top";
inline constexpr std::string_view kPaddedTapeHeader = "Top                    Top";
inline constexpr std::size_t kPaddedLineWidth = 26;
inline constexpr std::size_t kEntryMaxLength = 20;
inline constexpr int kEntryWidth = 2175;
inline constexpr int kWideEntryWidth = 2300;

// The state is a private base so that the handlers use the variables by their names while
// everyone else can only read them.
class CalcEngine : private CalcState {
public:
    // The engine reads the program-wide variables (the focus colour) at each use, so a
    // colour chosen later reaches the boxes.
    CalcEngine(CalcControls controls, const ProgramState& state);

    const CalcState& calcState() const { return *this; }

    // The operation cycle.
    void cmdPlus_Click();
    void cmdMinus_Click();
    void cmdTimes_Click();
    void cmdDivide_Click();
    void cmdEquals_Click();
    void cmdClearCalc_Click();

    // The tape.
    void cmdClearTape_Click();
    void chkTapeOff_Click();
    void mnuWinTapeOff_Click();

    // The Win menu's mode items and Pad Tape.
    void mnuWinMode_Click(std::int16_t Index);
    void mnuWinPadTape_Click();
    // The tape follows the Pad Tape check as it stands: its header, when nothing is written
    // yet, and its alignment. The window's first activation applies the restored check so.
    void ApplyPadTape();

    // The keypad's typed keys and the decimal controls.
    void cmdNumber_Click(int Index);
    void cmdPeriod_Click();
    void cmdArrow_Click();
    void chkFloatingDec_Click();
    void chkShiftDec_Click();
    void mnuEditFloatingDecimal_Click();
    void mnuEditStationaryDecimal_Click();
    void txtDec_GotFocus();
    void txtDec_KeyPress(int& KeyAscii);
    void txtDec_KeyUp(int KeyCode, int Shift);
    void txtDec_LostFocus();

    // Memory, percent, square root, sign and clear keys.
    void cmdMemPlus_Click();
    void cmdMemStore_Click();
    void cmdMemRecall_Click();
    void cmdMemClear_Click();
    void cmdPercent_Click();
    void cmdSquareRoot_Click();
    void cmdChangeSign_Click();
    void cmdClearCurrent_Click();
    void cmdClearAll_Click();

    // The entry and tape boxes' keyboard, mouse and focus events.
    void txtEntry_KeyPress(int& KeyAscii);
    void txtEntry_KeyUp(int KeyCode, int Shift);
    void txtEntry_MouseDown();
    void txtEntry_MouseUp();
    void txtEntry_GotFocus();
    void txtTape_GotFocus();
    void txtTape_LostFocus();

    // Clipboard editing of whichever box has the focus.
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();

    // Re-formats the entry box after a change, keeping the caret in place.
    void FormatEntry();
    // Re-enables the Modes menu after a total.
    void RestoreModesMenu();
    // Shows a run-time failure: "Error:" + number + " " + description.
    void ReportError(const RuntimeFailure& failure);

    // The header line for the current padding.
    std::string_view tapeHeader() const;

    // The session journal. From now on every record goes to SINK (nullptr: none). A new
    // journal begins with the options and the tape as they stand; one that continues a
    // replayed session already holds them.
    void startJournal(JournalSink* sink, bool recordStart = true);
    // Runs the records as the user's keys and commands did, without message boxes or beeps,
    // numbering them from the first: RECORDS are a session's journal from its beginning.
    void replayJournal(const std::vector<JournalRecord>& records);
    void replayRecord(const JournalRecord& record);
    // The window's mode command has run: it zeroes the total even when the mode stays.
    void journalModeChosen();
    // Records the options that changed since they were last recorded.
    void journalOptions();
    // Text another window printed at the end of the tape.
    void journalPrint(std::string_view text);
    // Prints TEXT that another window gives at the end of the tape, journaled, its lines
    // noted as written by its record.
    void printOnTape(std::string_view text);

    // The journal record (counted from the journal's first) that wrote LINE of the tape, line
    // 0 its header; kNoRecord for a line no record wrote alone (the header, a pasted text).
    std::size_t tapeLineRecord(std::size_t line) const;
    const std::vector<std::size_t>& tapeLineRecords() const { return trackedTape_.lineRecords(); }
    // Replays RECORDS, the session's journal, with CORRECTION made: on a fresh engine this
    // gives the tape, the accumulators and the journal of the corrected session. PROGRESS,
    // when given, is told how far the replay has come.
    void replayCorrected(const std::vector<JournalRecord>& records,
                         const TapeCorrection& correction, const ReplayProgress& progress = {});
    // The message of the first failure the last corrected replay met at or after the
    // corrected posting (a replay shows none), empty when it met none: up to that posting
    // the replay meets what the user met live, and a step that fails after it may fail
    // only because of the correction.
    const std::string& correctionFailure() const { return correctionFailure_; }
    // Forgets the session: the accumulators, the key state and the controls the keys light
    // or lock go back to a loaded window's, so that replaying a whole session on this engine
    // gives what a fresh one gives. The options and the tape come with the session's records.
    void forgetSession();

private:
    // The options as the journal last recorded them.
    struct JournaledOptions {
        std::string floating, stationary, places, tapeOff, pad;
        bool operator==(const JournaledOptions&) const = default;
    };
    static constexpr std::pair<std::string_view, std::string JournaledOptions::*>
        journaledOptionFields[] = {{"floating", &JournaledOptions::floating},
                                   {"stationary", &JournaledOptions::stationary},
                                   {"places", &JournaledOptions::places},
                                   {"tapeoff", &JournaledOptions::tapeOff},
                                   {"pad", &JournaledOptions::pad}};
    // Records the key NAME when the user pressed it, not when another key runs it.
    class JournalScope {
    public:
        JournalScope(CalcEngine& engine, std::string_view name) : engine_(engine) {
            if (engine_.journalDepth_ == 0) {
                engine_.journalKey(name);
            }
            ++engine_.journalDepth_;
        }
        ~JournalScope() { --engine_.journalDepth_; }
        JournalScope(const JournalScope&) = delete;
        JournalScope& operator=(const JournalScope&) = delete;

    private:
        CalcEngine& engine_;
    };

    QuietDialogs quietDialogs_;
    TrackedTape trackedTape_;
    CalcControls c_;
    const ProgramState& state_;
    JournalSink* journal_ = nullptr;
    // The records written since the journal began, journaled or not: the next one's number.
    std::size_t recordsWritten_ = 0;
    // Set while a corrected replay runs from its corrected posting on.
    bool noteFailures_ = false;
    std::string correctionFailure_;
    // A corrected replay: keys on an entry the engine had shown take the one it shows now.
    bool keepShownEntry_ = false;
    int journalDepth_ = 0;
    // A key character reached the entry box's key press: its key-up follows the key.
    bool journalTyping_ = false;
    JournaledOptions journaled_;

    JournaledOptions currentOptions() const;
    void writeJournal(const JournalRecord& record);
    void journalKey(std::string_view name);
    void journalTapeEdit(std::string_view inserted);
    void replayKey(const JournalRecord& record);
    void replayPosting(JournalRecord record, const std::string& amount);
    void replayCorrectedRecord(const JournalRecord& record, const TapeCorrection& correction);
    void beginReplay();
    void replayOption(const JournalRecord& record);

    void ApplyOperator();
    void EnterOperator();
    void startTemporaryCalculation(Operation op);
    void WriteTape();
    void writeEntryLine();
    void writeErrorLine(const std::string& errorText);

    // Decides whether a typed character may enter the entry box; sets mblnPointKeyed when a
    // point is accepted.
    bool acceptEntryCharacter(int KeyAscii);
    // Checks an entry that replaced the whole text (paste, mouse edit).
    void validateReplacedEntry();
    void cutExcessDecimals(std::string text);
    void formatEntryText(std::string& text, bool& zerosCounted, std::size_t& zeros);
    // Widens the entry box while its text is longer than 19 characters.
    void fitEntryWidth();

    int decimalPlaces() const;
    TextBox* focusedTextBox() const;
    bool floatingDecimal() const { return c_.chkFloatingDec.value() == 1; }
    bool stationaryDecimal() const { return c_.chkShiftDec.value() == 1; }
    bool tapeOn() const { return c_.chkTapeOff.value() == 0; }
    bool tapePadded() const { return c_.mnuWinPadTape.isChecked(); }
    void caretToEnd();

    // Seeds state that no keying reaches, for tests.
    friend class CalcEngineTestAccess;
};

// "###,###,###,###,##0" followed by d fixed places.
std::string fixedDecimalsPattern(int places);

} // namespace tallyrow
