// SPDX-License-Identifier: GPL-3.0-or-later
// Loading and unloading: the window opens in the configuration the menu asked for, beside
// the main window or where it was last closed, with the fields as they were left.

#include "annuity/configurations.h"
#include "annuity/window/frmAnnuity.h"
#include "settings/annuity_settings.h"

#include <QCloseEvent>

namespace tallyrow {

void frmAnnuity::Form_Load() {
    optNper[0]->setText(tr("&Months"));
    optNper[1]->setText(tr("&Years"));
    cmdCalculate->setText(tr("Calculate"));
    lblAnswer->setText(QString());
    showResultType(kNoResultCaption);
    optDue[0]->setText(tr("the end (default)"));
    optDue[1]->setText(tr("the beginning"));
    optDue[0]->setChecked(true);
    mintDue = 0;

    cmdRotateLabels_Click();

    const AnnuitySettings stored = readAnnuitySettingsBeside(
        services_.settings, services_.host.calcLeft(), services_.host.calcTop());
    moveTwips(stored.left, stored.top);
    selectOption(optNper, 0, stored.months);
    selectOption(optNper, 1, stored.years);
    QLineEdit* const fields[] = {txtNper, txtRate, txtPmt, txtPV, txtFV};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        fields[i]->setText(stored.fields[i]);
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
    AnnuitySettings settings;
    settings.left = twipsLeft();
    settings.top = twipsTop();
    settings.months = optNper[0]->isChecked();
    settings.years = optNper[1]->isChecked();
    QLineEdit* const fields[] = {txtNper, txtRate, txtPmt, txtPV, txtFV};
    for (std::size_t i = 0; i < std::size(fields); ++i) {
        settings.fields[i] = fields[i]->text();
    }
    writeAnnuitySettings(services_.settings, settings);
    services_.settings.sync();
}

} // namespace tallyrow
