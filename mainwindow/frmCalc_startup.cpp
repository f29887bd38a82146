// SPDX-License-Identifier: GPL-3.0-or-later
// Loading, the first resize that restores the stored settings, the first activation that
// applies them, and shutdown.

#include "gui/screen_fit.h"
#include "gui/units.h"
#include "mainwindow/entry_box.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/help_path.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>

namespace tallyrow {

// Clears the two flags that let the next Form_Resize restore the settings and the next
// Form_Activate apply them. Calling it again later would repeat both, including the start of the
// journal.
void frmCalc::Form_Load() {
    helpFile_ =
        helpFilePath(QCoreApplication::applicationDirPath(), services_.settings.applicationName(),
                     [](const QString& path) { return QFileInfo::exists(path); });
    mblnSettingsRestored = false;
    mblnActivated = false;
    entryBox_->setText("");
    tapeBox_->setText(kTapeHeader);
    entryBox_->setWidth(kEntryWidth);
}

void frmCalc::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmCalc::Form_Resize() {
    layoutTape();
    restoreSettingsOnce();
}

// Qt makes the native window, at the place and size the widget has then, before it sends the
// first resize. Restored there, the stored place and size would move and size a window
// already made, and the X server's report of that change (read back by Qt with four round
// trips) would come between the map and the first paint. Restored as the window is about to
// be made, they are what it is made with.
void frmCalc::setVisible(bool visible) {
    if (visible && !testAttribute(Qt::WA_WState_Created)) {
        restoreSettingsOnce();
    }
    QMainWindow::setVisible(visible);
}

void frmCalc::restoreSettingsOnce() {
    if (!mblnSettingsRestored && !restoring_) {
        restoring_ = true;
        restoreSettings();
        restoring_ = false;
        mblnSettingsRestored = true;
    }
}

void frmCalc::restoreSettings() {
    const CalcStartSettings stored = readCalcStartSettings(services_.settings);
    setTwipsGeometry(fitToScreens(stored.atUnload, availableScreenAreas()));
    services_.state.glngTextBackColor = stored.textBackColor;
    // Only a stored 1 presses a toggle; any other number counts as released.
    shiftToggle_->setValue(stored.shiftDec == 1 ? 1 : 0);
    floatingToggle_->setValue(stored.floatingDec == 1 ? 1 : 0);
    tapeOffToggle_->setValue(stored.tapeOff == 1 ? 1 : 0);
    // The checks follow the stored values outright, whatever the clicks above flipped.
    stationaryItem_->setChecked(stored.shiftDec == 1);
    floatingItem_->setChecked(stored.floatingDec == 1);
    tapeOffItem_->setChecked(stored.tapeOff == 1);
    action(QStringLiteral("mnuWinAlwaysOnTop"))->setChecked(stored.alwaysOnTop);
    action(QStringLiteral("mnuWinMicroWindow"))->setChecked(stored.microWindow);
    padTapeItem_->setChecked(stored.padTape);
    action(QStringLiteral("mnuWinKeepTape"))->setChecked(readKeepTape(services_.settings));
    // Only kept here; Form_Activate hands it to the engine.
    storedMode_ = stored.mode;
    decBox_->setText(stored.places.toStdString());
}

bool frmCalc::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate) {
        Form_Activate();
    }
    return QMainWindow::event(event);
}

void frmCalc::Form_Activate() {
    if (unloaded_) {
        return;
    }
    if (!mblnActivated) {
        // mblnActivated is still false, so this applies the restored check instead of flipping it.
        mnuWinAlwaysOnTop_Click();
        // The restored Pad Tape check is applied as it is, not flipped as a choice would.
        engine_->ApplyPadTape();
        engine_->mnuWinMode_Click(modeFromStoredText(storedMode_));
        // Has to come before startJournal, or it would wipe a tape restored from the journal.
        engine_->cmdClearTape_Click();
        // Set before startJournal, whose question box can take the activation and give it back:
        // the Form_Activate that follows must not run this block again.
        mblnActivated = true;
        startJournal();
    }
    mblnActivated = true;
    services_.state.gblnCalcLoaded = true;
}

void frmCalc::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

// Keep Tape is missing here because mnuWinKeepTape_Click stores it at once.
CalcShutdownSettings frmCalc::shutdownSettings() const {
    CalcShutdownSettings settings;
    settings.atUnload = twipsGeometry();
    settings.shiftDec = shiftToggle_->value();
    settings.tapeOff = tapeOffToggle_->value();
    settings.floatingDec = floatingToggle_->value();
    settings.alwaysOnTop = action(QStringLiteral("mnuWinAlwaysOnTop"))->isChecked();
    settings.microWindow = action(QStringLiteral("mnuWinMicroWindow"))->isChecked();
    settings.padTape = padTapeItem_->isChecked();
    settings.mode = engine_->calcState().mintMode;
    settings.places = txtDec->text();
    return settings;
}

// The journal is finished even when the window is minimized and no settings are written. On a
// second close finishJournal returns at once, as journal_ is already empty.
void frmCalc::Form_Unload() {
    finishJournal();
    // A minimized window has no place worth keeping; the last normal shutdown's stays.
    if (!isMinimized()) {
        writeCalcShutdownSettings(services_.settings, shutdownSettings());
        services_.settings.sync();
    }
    // From here on Form_Activate does nothing, so a late activation cannot mark the calculator as
    // loaded again.
    unloaded_ = true;
    services_.state.gblnCalcLoaded = false;
}

} // namespace tallyrow
