// SPDX-License-Identifier: GPL-3.0-or-later
// The financial calculator's controls, in twips, and its configurations.

#include "annuity/configurations.h"
#include "annuity/window/annuity_field.h"
#include "annuity/window/frmAnnuity.h"
#include "gui/layout_font.h"
#include "gui/message_translation.h"
#include "gui/units.h"

namespace tallyrow {

namespace {
// Both in twips. The width leaves no margin at the right: the Help button starts at 3360 and is
// 375 wide, which ends exactly at 3735. The frame for the timing ends at 2760 + 1095 = 3855,
// inside the height of 3960.
constexpr int kClientWidth = 3735;
constexpr int kClientHeight = 3960;
} // namespace

// Makes an AnnuityField, so that the selection chosen when the focus arrives survives Qt's own
// focus handling. The object name matters beyond this function: connectFields files the field's
// text box under it, and textBoxNamed finds it there. The window is the parent and deletes the
// field.
QLineEdit* frmAnnuity::addField(const char* name, int left, int top,
                                const QString& accessibleName) {
    auto* field = new AnnuityField(this);
    field->setObjectName(QString::fromLatin1(name));
    field->setAccessibleName(accessibleName);
    placeInTwips(field, left, top, 1575, 285);
    return field;
}

QPushButton* frmAnnuity::addPictureButton(const char* name, const char* picture, int left, int top,
                                          int width, int height, const QString& tooltip) {
    auto* button = new QPushButton(this);
    button->setObjectName(QString::fromLatin1(name));
    button->setToolTip(tooltip);
    // The button carries a picture and no caption, so the tooltip also serves as the name that a
    // screen reader speaks.
    button->setAccessibleName(tooltip);
    // "rotate" becomes ":/annuity/rotate.svg", which is found only once the library's resources
    // are loaded.
    button->setIcon(QIcon(QStringLiteral(":/annuity/%1.svg").arg(QString::fromLatin1(picture))));
    // Leaves room for the button's border around the picture. With 15 twips to a pixel, a button
    // of 495 by 375 is 33 by 25 pixels and its icon 21 by 16. The lower limits of 12 and 10 keep
    // the icon of a small button from shrinking away.
    button->setIconSize(
        QSize(std::max(12, twipsToPixels(width) - 12), std::max(10, twipsToPixels(height) - 9)));
    placeInTwips(button, left, top, width, height);
    return button;
}

// Creates the controls at fixed places and stores the pointers that the other methods use without
// a null check, so it must run once and before them. Labels 2, 4, 5 and 6 are left empty here,
// because their captions depend on the configuration and come from enterConfiguration.
void frmAnnuity::buildControls() {
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    // The controls are sized for a narrow dialog font; a common sans-serif face needs 9
    // pixels for the widest captions ("Monthly Investment equals:", "&Months" beside
    // "&Years", "Annual Interest &Rate:") to fit.
    setFont(sansSerifFont(9));

    // For labels placed directly on the window, which owns them; Label7 sits inside the frame and
    // is made separately.
    const auto label = [this](const char* name, const QString& caption, int left, int top,
                              int width, int height) {
        auto* created = new QLabel(caption, this);
        created->setObjectName(QString::fromLatin1(name));
        placeInTwips(created, left, top, width, height);
        return created;
    };
    Label1 = label("Label1", tr("Leave one blank to calculate its result."), 120, 0, 2895, 375);
    Label1->setWordWrap(true);
    // Reaches from 1320 down to 1695 while the term unit's buttons begin at 1560. They are created
    // later and so lie on top of it.
    Label2 = label("Label2", QString(), 120, 1320, 1575, 375);
    // The Months and Years buttons cover the lower part of the term's label.
    Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    txtNper = addField("txtNper", 120, 1800, tr("Term"));
    Label3 = label("Label3", translatedCaption(kRateLabel), 120, 2160, 1575, 255);
    txtRate = addField("txtRate", 120, 2400, tr("Annual interest rate"));
    Label4 = label("Label4", QString(), 1920, 1560, 1695, 255);
    txtPmt = addField("txtPmt", 1920, 1800, tr("Monthly payment"));
    Label5 = label("Label5", QString(), 1920, 2160, 1815, 255);
    txtPV = addField("txtPV", 1920, 2400, tr("Present value"));
    Label6 = label("Label6", QString(), 120, 2760, 1575, 255);
    txtFV = addField("txtFV", 120, 3000, tr("Future value"));
    // A label's access key takes the focus to the field it names.
    Label2->setBuddy(txtNper);
    Label3->setBuddy(txtRate);
    Label4->setBuddy(txtPmt);
    Label5->setBuddy(txtPV);
    Label6->setBuddy(txtFV);

    cmdCalculate = new QPushButton(this);
    cmdCalculate->setObjectName(QStringLiteral("cmdCalculate"));
    placeInTwips(cmdCalculate, 120, 360, 1455, 375);

    for (int index = 0; index < 2; ++index) {
        auto* unit = new QRadioButton(this);
        unit->setObjectName(QStringLiteral("optNper(%1)").arg(index));
        // Both buttons can be clear, as a damaged store can leave them; the window keeps
        // them exclusive itself.
        unit->setAutoExclusive(false);
        placeInTwips(unit, index == 0 ? 120 : 960, 1560, 975, 255);
        // The position has a meaning: cmdCalculate_Click and cmdPrintToTape_Click take button 0
        // being checked as a term in months.
        optNper[static_cast<std::size_t>(index)] = unit;
    }

    lblAnswer = label("lblAnswer", QString(), 1800, 600, 1815, 495);
    // A label does not paint its own background by default; without this the Window colour set
    // below would not show.
    lblAnswer->setAutoFillBackground(true);
    QPalette answerColours = lblAnswer->palette();
    // Both colours come from the highlight pair of the user's palette, so the text stays readable
    // on its background in a light or a dark theme. Changing only one of them would lose that.
    answerColours.setColor(QPalette::Window, answerColours.color(QPalette::Highlight));
    answerColours.setColor(QPalette::WindowText, answerColours.color(QPalette::HighlightedText));
    lblAnswer->setPalette(answerColours);
    lblAnswer->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The answer keeps off the edge of its coloured box.
    lblAnswer->setIndent(4);
    lblAnswer->setAccessibleName(tr("Answer"));
    lblResultType = label("lblResultType", QString(), 1800, 360, 2055, 255);

    fraDueBy = new QGroupBox(tr("Payments are due by:"), this);
    fraDueBy->setObjectName(QStringLiteral("fraDueBy"));
    placeInTwips(fraDueBy, 1800, 2760, 1815, 1095);
    for (int index = 0; index < 2; ++index) {
        // The frame is the parent, so the places below count from its corner: 120, 240 inside it
        // is 1920, 3000 in the window.
        auto* timing = new QRadioButton(fraDueBy);
        timing->setObjectName(QStringLiteral("optDue(%1)").arg(index));
        // Kept exclusive by the window, like the term unit.
        timing->setAutoExclusive(false);
        placeInTwips(timing, 120, index == 0 ? 240 : 480, 1575, 255);
        optDue[static_cast<std::size_t>(index)] = timing;
    }
    Label7 = new QLabel(tr("of the period."), fraDueBy);
    Label7->setObjectName(QStringLiteral("Label7"));
    placeInTwips(Label7, 120, 720, 1575, 255);

    cmdRotateLabels = addPictureButton("cmdRotateLabels", "rotate", 120, 840, 495, 375,
                                       tr("Rotate the financial annuity configuration."));
    // enterConfiguration shows or hides this hint with each configuration.
    Label8 = label("Label8", tr("For normal loans balloon pmt = zero."), 120, 3360, 1575, 375);
    Label8->setWordWrap(true);
    cmdPrintToTape = addPictureButton("cmdPrintToTape", "print_to_tape", 1080, 840, 495, 375,
                                      tr("Send Info to Tape."));
    cmdClearAll =
        addPictureButton("cmdClearAll", "clear", 600, 840, 495, 375, tr("Clear all boxes."));
    cmdHelp = addPictureButton("cmdHelp", "help", 3360, 0, 375, 294, tr("Pulls up help."));

    // The order in which Tab visits the controls, entries first, set apart from the order of their
    // creation above. A new control that takes the focus needs a place in this list.
    QWidget* const order[] = {txtNper,         txtRate,        txtPmt,      txtPV,     txtFV,
                              cmdCalculate,    optNper[0],     optNper[1],  optDue[0], optDue[1],
                              cmdRotateLabels, cmdPrintToTape, cmdClearAll, cmdHelp};
    // Starts at 1 because each call links a control to the one before it; 14 controls make 13
    // links. The links must be made from front to back, since each call moves the second control
    // to just after the first.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

// Switches captions, signs and the loan hint together, so that the next calculation uses the signs
// that belong to the labels on screen. What is typed in the fields stays. Label3 is not touched,
// as the rate has the same caption in every configuration.
void frmAnnuity::enterConfiguration(std::int16_t number) {
    const AnnuityConfiguration& configuration = annuityConfiguration(number);
    setWindowTitle(translatedCaption(configuration.title));
    msngPVSign = configuration.pvSign;
    msngPmtSign = configuration.pmtSign;
    msngFVSign = configuration.fvSign;
    // Taken from the entry that was looked up and not from the argument, so the number always
    // matches the captions and signs set here.
    mintConfiguration = configuration.number;
    Label2->setText(translatedCaption(configuration.termLabel));
    Label4->setText(translatedCaption(configuration.paymentLabel));
    Label5->setText(translatedCaption(configuration.presentValueLabel));
    Label6->setText(translatedCaption(configuration.futureValueLabel));
    Label8->setVisible(configuration.showsLoanHint);
}

// The one place that sets both the stored caption and the label. Setting the label alone would
// leave Print to Tape with the previous result's caption.
void frmAnnuity::showResultType(std::string_view english) {
    resultType_ = english;
    lblResultType->setText(translatedCaption(english));
}

} // namespace tallyrow
