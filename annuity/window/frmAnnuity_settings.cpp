// Loading and unloading: the window opens in the configuration the menu asked for, beside
// the main window or where it was last closed, with the fields as they were left.

#include "annuity/window/frmAnnuity.h"
#include "engine/globals.h"
#include "mainwindow/calc_settings.h"

#include <QCloseEvent>

namespace tallyrow {

namespace {
const QString kAnnuitySection = QStringLiteral("Annuity");
const char* const kFieldKeys[] = {"txtNper", "txtRate", "txtPmt", "txtPV", "txtFV"};
} // namespace

void frmAnnuity::Form_Load() {
    optNper[0]->setText(QStringLiteral("&Months"));
    optNper[1]->setText(QStringLiteral("&Years"));
    cmdCalculate->setText(QStringLiteral("Calculate"));
    lblAnswer->setText(QString());
    lblResultType->setText(QStringLiteral("Answer:"));
    optDue[0]->setText(QStringLiteral("the end (default)"));
    optDue[1]->setText(QStringLiteral("the beginning"));
    optDue[0]->setChecked(true);
    mintDue = 0;

    cmdRotateLabels_Click();

    SettingsStore& store = services_.settings;
    const auto left =
        static_cast<int>(store.readNumber(kSettingsSection, QStringLiteral("frmAnnuityLeft"),
                                          static_cast<float>(services_.host.calcLeft() + 400)));
    const auto top =
        static_cast<int>(store.readNumber(kSettingsSection, QStringLiteral("frmAnnuityTop"),
                                          static_cast<float>(services_.host.calcTop() + 400)));
    moveTwips(left, top);
    selectOption(optNper, 0, store.readCheck(kAnnuitySection, QStringLiteral("OptNper0"), true));
    selectOption(optNper, 1, store.readCheck(kAnnuitySection, QStringLiteral("OptNper1"), false));
    QLineEdit* const fields[] = {txtNper, txtRate, txtPmt, txtPV, txtFV};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        const QString key = QString::fromLatin1(kFieldKeys[i]);
        fields[i]->setText(
            store.read(kAnnuitySection, key, i == 4 ? QStringLiteral("0") : QString()));
        fields[i]->setCursorPosition(0);
    }
    // Filling the fields withdrew any answer; none is on display yet.
    cmdPrintToTape->setVisible(false);
}

void frmAnnuity::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

void frmAnnuity::Form_Unload() {
    SettingsStore& store = services_.settings;
    store.writeNumber(kSettingsSection, QStringLiteral("frmAnnuityLeft"),
                      static_cast<float>(twipsLeft()));
    store.writeNumber(kSettingsSection, QStringLiteral("frmAnnuityTop"),
                      static_cast<float>(twipsTop()));
    store.writeCheck(kAnnuitySection, QStringLiteral("OptNper0"), optNper[0]->isChecked());
    store.writeCheck(kAnnuitySection, QStringLiteral("OptNper1"), optNper[1]->isChecked());
    QLineEdit* const fields[] = {txtNper, txtRate, txtPmt, txtPV, txtFV};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        store.write(kAnnuitySection, QString::fromLatin1(kFieldKeys[i]), fields[i]->text());
    }
    store.sync();
}

} // namespace tallyrow
