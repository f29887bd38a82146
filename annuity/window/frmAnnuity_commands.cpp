// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate, Clear All, Help, Print to Tape, the configuration rotation and the timing.

#include "annuity/calculate.h"
#include "annuity/configurations.h"
#include "annuity/print_to_tape.h"
#include "annuity/window/frmAnnuity.h"
#include "core/runtime_failure.h"
#include "settings/annuity_settings.h"

namespace tallyrow {

namespace {
constexpr int kHelpContext = 23;
// In twips, 1440 to the inch, so a little under 5.3 inches.
constexpr int kWidthForPrintedTape = 7600;

std::string textOf(const QLineEdit* field) {
    return field->text().toStdString();
}
std::string textOf(const QLabel* label) {
    return label->text().toStdString();
}
PrintedField printed(std::string_view label, const QLineEdit* field) {
    return {std::string(label), textOf(field)};
}
} // namespace

// Whether Print to Tape is showing goes into the choice of text. isHidden() asks for the button's
// own state, whereas isVisible() would also be false while the whole window is not on screen.
void frmAnnuity::ReportAnnuityError(int number, const std::string& description) {
    services_.dialogs.messageBox(annuityErrorText(number, description, !cmdPrintToTape->isHidden()),
                                 kAppTitle);
    unsetCursor();
}

// Gathers the fields as typed, along with the configuration's signs and the timing, and leaves the
// arithmetic to calculate(). The outcome is then applied in a fixed order: clear the payment,
// report a failure, show a message, and only without either of those display an answer. A failure
// or message therefore leaves the answer label as it was.
void frmAnnuity::cmdCalculate_Click() {
    CalculateInput input;
    input.term = textOf(txtNper);
    input.rate = textOf(txtRate);
    input.payment = textOf(txtPmt);
    input.presentValue = textOf(txtPV);
    input.futureValue = textOf(txtFV);
    input.months = optNper[0]->isChecked();
    input.due = mintDue;
    input.configuration = mintConfiguration;
    input.pvSign = msngPVSign;
    input.pmtSign = msngPmtSign;
    input.fvSign = msngFVSign;
    input.printToTapeVisible = !cmdPrintToTape->isHidden();
    const CalculateOutcome outcome = calculate(input);
    // Done before the two early returns, so the payment is emptied however the calculation ended.
    // A change of text also hides Print to Tape through textChanged, which is why the button is
    // shown again only at the very end.
    if (outcome.clearPayment) {
        txtPmt->setText(QString());
    }
    if (outcome.failure) {
        ReportAnnuityError(outcome.failure->number, outcome.failure->description);
        return;
    }
    if (!outcome.message.empty()) {
        services_.dialogs.messageBox(outcome.message, kAppTitle);
        return;
    }
    lblAnswer->setText(QString::fromStdString(outcome.answer));
    showResultType(outcome.resultType);
    cmdPrintToTape->setVisible(outcome.showPrintToTape);
}

// Empties the entries and the answer but keeps the configuration, its signs, the term unit and the
// timing. Each field whose text changes also hides Print to Tape.
void frmAnnuity::cmdClearAll_Click() {
    for (QLineEdit* field : {txtNper, txtRate, txtPmt, txtPV, txtFV}) {
        field->setText(QString());
    }
    // Configuration 1 starts with a zero in txtFV, so this field counts as filled in and the blank
    // one to be calculated is among the others.
    if (mintConfiguration == 1) {
        txtFV->setText(QStringLiteral("0"));
    }
    showResultType(kNoResultCaption);
    lblAnswer->setText(QString());
}

void frmAnnuity::cmdHelp_Click() {
    services_.host.showHelpContext(kHelpContext);
}

void frmAnnuity::cmdRotateLabels_Click() {
    // Must come first: it updates mintConfiguration, from which the next line looks up the note,
    // so the note belongs to the configuration just entered.
    enterConfiguration(nextConfiguration(mintConfiguration, services_.state.gintFinCalcType));
    const AnnuityConfiguration& configuration = annuityConfiguration(mintConfiguration);
    // The length is passed along because the key's characters need not end in a null.
    const QString key = QString::fromUtf8(configuration.noteKey.data(),
                                          static_cast<qsizetype>(configuration.noteKey.size()));
    if (!readNoteShown(services_.settings, key)) {
        return;
    }
    const MessageAnswer answer = services_.dialogs.messageBox(
        configuration.note, configuration.noteTitle, MessageButtons::YesNo, MessageIcon::None);
    // Only No is stored. After Yes the note comes up again the next time this configuration is
    // entered by the button.
    if (answer == MessageAnswer::No) {
        writeNoteOff(services_.settings, key);
    }
}

// Index 0 gives 0 and any other index gives 1; the next Calculate reads the value.
void frmAnnuity::optDue_Click(int Index) {
    mintDue = Index != 0 ? 1 : 0;
}

// Prints the fields and the answer as they stand, without calculating again; this relies on every
// change of a field hiding the button. After a reload the user has to press the button again.
void frmAnnuity::cmdPrintToTape_Click() {
    if (!services_.state.gblnCalcLoaded) {
        const MessageAnswer answer = services_.dialogs.messageBox(
            kReloadCalcQuestion, kAppTitle, MessageButtons::YesNo, MessageIcon::Question);
        if (answer == MessageAnswer::Yes) {
            services_.host.reloadCalc();
        }
        // Nothing is printed either way: with No there is no tape to print on.
        return;
    }
    TextBox* tape = services_.host.calcTape();
    if (tape == nullptr) {
        return;
    }
    try {
        // The labels from the program's own table, in English, and not as the window shows
        // them: the block is the same whatever the user's language.
        const AnnuityConfiguration& configuration = annuityConfiguration(mintConfiguration);
        PrintToTapeInput input;
        input.term = printed(configuration.termLabel, txtNper);
        input.rate = printed(kRateLabel, txtRate);
        input.payment = printed(configuration.paymentLabel, txtPmt);
        input.presentValue = printed(configuration.presentValueLabel, txtPV);
        input.futureValue = printed(configuration.futureValueLabel, txtFV);
        input.months = optNper[0]->isChecked();
        input.resultType = resultType_;
        input.answer = textOf(lblAnswer);
        // Each piece goes to the tape as soon as it is made, so pieces appended before a
        // RuntimeFailure stay there.
        printToTape(input, [tape](const std::string& piece) { tape->append(piece); });
        tape->setFocus();
        services_.host.setCalcWidth(kWidthForPrintedTape);
        // The tape took the focus for a moment; this brings it back to the button after the main
        // window has been resized.
        focus_.moveTo(cmdPrintToTape);
    } catch (const RuntimeFailure& failure) {
        ReportAnnuityError(failure.number(), failure.description());
    }
}

} // namespace tallyrow
