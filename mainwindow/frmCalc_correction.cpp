// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting a posted line: the tape's caret chooses the line, Edit > Correct Line... (or a
// double click) asks what to change, and the session's records are replayed with the change
// so that every later line and total follows. The lines it changed are marked on the screen
// only; Undo Correction takes corrections back, last first.

#include "engine/tape_correction.h"
#include "mainwindow/correction_marks.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/tape_dialogs.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QTextBlock>

#include <algorithm>

namespace tallyrow {

namespace {
constexpr std::string_view kNotPostedMessage = QT_TRANSLATE_NOOP(
    "Messages", "Only a line that an amount and its key posted can be corrected. Choose a line "
                "with an amount on it.");
constexpr std::string_view kTapeChangedMessage = QT_TRANSLATE_NOOP(
    "Messages", "The tape was changed by typing into it, so its lines no longer match the keys "
                "that posted them. Clear the tape to correct lines again.");
constexpr std::string_view kEditedAfterMessage = QT_TRANSLATE_NOOP(
    "Messages", "The tape was cut or pasted into after this line, so the lines after it cannot "
                "be worked out again. Lines posted after the cut or paste can be corrected.");
constexpr std::string_view kUndoEditedMessage = QT_TRANSLATE_NOOP(
    "Messages", "The tape was cut or pasted into after the correction, so it cannot be taken "
                "back.");

// Translated whole on its way to the screen, through its pattern.
std::string notRewrittenMessage(const QString& folder) {
    return "The corrected tape cannot be written to the session journal in " +
           folder.toStdString() + ": after a crash the tape comes back as it was before.";
}

bool isTapeEdit(const JournalRecord& record) {
    return record.kind == JournalKind::TapeEdit;
}

std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(' ') - first + 1));
}

// Shown while a tape is worked out again, with the progress box when it takes long.
class BusyCursor {
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};
} // namespace

void frmCalc::connectCorrection() {
    records_.onTapeCleared = [this] { forgetCorrections(); };
    connect(txtTape->document(), &QTextDocument::contentsChange, this,
            [this](int /*position*/, int removed, int added) {
                if ((removed > 0 || added > 0) && !watchedTape_->engineWriting()) {
                    tapeDiverged_ = true;
                }
            });
    // The caret's line is the chosen one: a click or an arrow key in the tape shows it so.
    connect(txtTape, &QPlainTextEdit::cursorPositionChanged, this, [this] {
        if (txtTape->hasFocus() && !watchedTape_->engineWriting()) {
            showChosenLine();
        }
    });
    txtTape->viewport()->installEventFilter(this);
}

int frmCalc::chosenTapeLine() const {
    return txtTape->textCursor().blockNumber();
}

void frmCalc::chooseTapeLine(int line) {
    const QTextBlock block = txtTape->document()->findBlockByNumber(line);
    if (!block.isValid()) {
        return;
    }
    QTextCursor cursor(block);
    txtTape->setTextCursor(cursor);
    txtTape->ensureCursorVisible();
    showChosenLine();
}

void frmCalc::showChosenLine() {
    QTextCursor cursor = txtTape->textCursor();
    cursor.clearSelection();
    chosen_.cursor = cursor;
    QColor shade = txtTape->palette().color(QPalette::Highlight);
    shade.setAlpha(70);
    chosen_.format = QTextCharFormat();
    chosen_.format.setBackground(shade);
    chosen_.format.setProperty(QTextFormat::FullWidthSelection, true);
    showChosen_ = true;
    refreshTapeSelections();
}

void frmCalc::refreshTapeSelections() {
    QList<QTextEdit::ExtraSelection> selections = marks_;
    if (showChosen_) {
        selections.append(chosen_);
    }
    txtTape->setExtraSelections(selections);
}

void frmCalc::showMarks() {
    marks_.clear();
    QTextCharFormat format;
    format.setBackground(QColor(255, 200, 0, 90));
    format.setUnderlineStyle(QTextCharFormat::DashUnderline);
    const std::vector<std::size_t>& lineRecords = engine_->tapeLineRecords();
    QTextBlock block = txtTape->document()->firstBlock();
    for (std::size_t line = 0; line < lineRecords.size() && block.isValid();
         ++line, block = block.next()) {
        if (block.length() <= 1 ||
            !std::binary_search(markedRecords_.begin(), markedRecords_.end(), lineRecords[line])) {
            continue;
        }
        QTextCursor cursor(block);
        cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        marks_.append(QTextEdit::ExtraSelection{cursor, format});
    }
    refreshTapeSelections();
}

std::vector<int> frmCalc::markedTapeLines() const {
    std::vector<int> lines;
    for (const QTextEdit::ExtraSelection& mark : marks_) {
        lines.push_back(mark.cursor.block().blockNumber());
    }
    return lines;
}

void frmCalc::forgetCorrections() {
    undo_.clear();
    markedRecords_.clear();
    marks_.clear();
    showChosen_ = false;
    tapeDiverged_ = false;
    refreshTapeSelections();
    updateUndoCorrection();
}

void frmCalc::updateUndoCorrection() {
    action(QStringLiteral("mnuEditUndoCorrection"))->setEnabled(!undo_.empty());
}

// Why LINE cannot be corrected, empty when it can; RECORD is then the posting that wrote it.
std::string_view frmCalc::correctionProblem(int line, std::size_t& record) const {
    const std::vector<std::size_t>& lineRecords = engine_->tapeLineRecords();
    if (tapeDiverged_ ||
        lineRecords.size() != static_cast<std::size_t>(txtTape->document()->blockCount())) {
        return kTapeChangedMessage;
    }
    const std::vector<JournalRecord>& records = records_.records();
    record = engine_->tapeLineRecord(static_cast<std::size_t>(std::max(line, 0)));
    if (line < 0 || record >= records.size() || records[record].kind != JournalKind::Key ||
        !isPostingKey(records[record].name)) {
        return kNotPostedMessage;
    }
    // A blank line under a total and an error line are written by a posting, but show none.
    const std::string text =
        trimmed(txtTape->document()->findBlockByNumber(line).text().toStdString());
    if (text.empty() || text.starts_with("Error:")) {
        return kNotPostedMessage;
    }
    if (std::any_of(records.begin() + static_cast<std::ptrdiff_t>(record) + 1, records.end(),
                    isTapeEdit)) {
        return kEditedAfterMessage;
    }
    return {};
}

void frmCalc::mnuEditCorrectLine_Click() {
    const int line = chosenTapeLine();
    std::size_t record = kNoRecord;
    if (const std::string_view problem = correctionProblem(line, record); !problem.empty()) {
        services_.dialogs.messageBox(problem, kAppTitle);
        return;
    }
    const JournalRecord& posted = records_.records()[record];
    const std::optional<LineCorrection> answer = services_.tapeDialogs->askLineCorrection(
        this, LineCorrection{LineCorrectionChoice::Change, posted.text, posted.name},
        services_.dialogs);
    if (!answer) {
        return;
    }
    // A scripted answer has not been through the dialog's own check.
    if (answer->choice != LineCorrectionChoice::Delete && !amountProblem(answer->amount).empty()) {
        services_.dialogs.messageBox(kBadAmountMessage, kAppTitle);
        return;
    }
    if (answer->choice != LineCorrectionChoice::Delete && !isPostingKey(answer->key)) {
        return;
    }
    applyCorrection(record, *answer, line);
}

void frmCalc::applyCorrection(std::size_t record, const LineCorrection& answer, int line) {
    std::vector<JournalRecord> before = records_.take();
    TapeCorrection correction{.kind = CorrectionKind::Amount,
                              .record = record,
                              .amount = answer.amount,
                              .key = answer.key};
    const std::string postedKey = before[record].name;
    switch (answer.choice) {
    case LineCorrectionChoice::Change:
        if (answer.amount == before[record].text) {
            if (answer.key == postedKey) {
                records_.assign(std::move(before));
                return;
            }
            correction.kind = CorrectionKind::Key;
        } else {
            // A new amount with another key: the posting is replayed as if keyed so.
            correction.kind = CorrectionKind::Amount;
            before[record].name = answer.key;
        }
        break;
    case LineCorrectionChoice::Delete:
        correction.kind = CorrectionKind::Delete;
        break;
    case LineCorrectionChoice::Insert:
        correction.kind = CorrectionKind::Insert;
        break;
    }
    const std::string tapeBefore = tapeBox_->text();
    const std::vector<std::size_t> linesBefore = engine_->tapeLineRecords();
    replaySession(before, correction);
    before[record].name = postedKey;

    std::vector<std::size_t> marked = changedRecords(
        RecordedTape{tapeBefore, linesBefore, before.size()},
        RecordedTape{watchedTape_->held(), engine_->tapeLineRecords(), records_.records().size()},
        correction, markedRecords_);
    watchedTape_->dropHeld();
    undo_.push_back(CorrectionUndo{std::move(before), records_.records().size(),
                                   std::exchange(markedRecords_, std::move(marked))});
    showMarks();
    updateUndoCorrection();
    chooseTapeLine(line);
}

void frmCalc::mnuEditUndoCorrection_Click() {
    if (undo_.empty()) {
        return;
    }
    if (tapeDiverged_) {
        services_.dialogs.messageBox(kTapeChangedMessage, kAppTitle);
        return;
    }
    CorrectionUndo& last = undo_.back();
    const std::vector<JournalRecord>& now = records_.records();
    const auto postedSince = now.begin() + static_cast<std::ptrdiff_t>(last.correctedCount);
    if (std::any_of(postedSince, now.end(), isTapeEdit)) {
        services_.dialogs.messageBox(kUndoEditedMessage, kAppTitle);
        return;
    }
    // What was posted after the correction is posted again after the session it corrected.
    std::vector<JournalRecord> session = std::move(last.records);
    session.insert(session.end(), postedSince, now.end());
    std::vector<std::size_t> marked = std::move(last.marked);
    undo_.pop_back();
    const int line = chosenTapeLine();
    records_.take();
    replaySession(session, TapeCorrection{.record = kNoRecord, .amount = {}, .key = {}});
    watchedTape_->dropHeld();
    markedRecords_ = std::move(marked);
    showMarks();
    updateUndoCorrection();
    chooseTapeLine(line);
}

// SESSION replayed with CORRECTION on the live window, through the engine as a fresh window
// would, the tape kept in memory meanwhile and given to the box once.
void frmCalc::replaySession(const std::vector<JournalRecord>& session,
                            const TapeCorrection& correction) {
    const BusyCursor busy;
    marks_.clear();
    showChosen_ = false;
    records_.setReplaying(true);
    engine_->forgetSession();
    holdControls();
    {
        CorrectionProgress progress(txtTape, correctionProgressDelay_);
        engine_->replayCorrected(
            session, correction,
            [&progress](std::size_t done, std::size_t all) { progress.step(done, all); });
    }
    releaseControls();
    records_.setReplaying(false);
    tapeDiverged_ = false;
    rewriteJournal();
    entryBox_->setFocus();
    // A later step that now fails without a line on the tape (a product past the range of
    // a number under floating decimals) is told, as it would have been live.
    if (!engine_->correctionFailure().empty()) {
        services_.dialogs.messageBox(engine_->correctionFailure(), kAppTitle);
    }
}

void frmCalc::rewriteJournal() {
    JournalFile* file = records_.file();
    if (file == nullptr || file->begin(records_.records())) {
        return;
    }
    records_.setFile(nullptr);
    services_.dialogs.messageBox(notRewrittenMessage(services_.journalFolder), kAppTitle);
}

} // namespace tallyrow
