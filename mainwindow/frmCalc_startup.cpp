// Loading, the first resize that restores the stored settings, the first activation that
// applies them, and shutdown.

#include "engine/globals.h"
#include "mainwindow/entry_box.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/help_path.h"
#include "mainwindow/units.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace tallyrow {

void frmCalc::Form_Load() {
    helpFile_ =
        helpFilePath(QCoreApplication::applicationDirPath(), services_.settings.applicationName(),
                     [](const QString& path) { return QFileInfo::exists(path); });
    mblnSettingsRestored = false;
    mblnActivated = false;
    entryBox_->setText("");
    tapeBox_->setText(kTapeHeader);
    engine_->mblnNewCalc = true;
    engine_->mblnEntryPosted = false;
    entryBox_->setWidth(kEntryWidth);
}

void frmCalc::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    Form_Resize();
}

void frmCalc::Form_Resize() {
    layoutTape();
    if (!mblnSettingsRestored && !restoring_) {
        restoring_ = true;
        restoreSettings();
        restoring_ = false;
        mblnSettingsRestored = true;
    }
}

void frmCalc::restoreSettings() {
    const CalcStartSettings stored = readCalcStartSettings(services_.settings);
    setTwipsGeometry(stored.atUnload);
    keepOnScreen();
    modGlobals::glngTextBackColor = stored.textBackColor;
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
    storedMode_ = stored.mode;
    decBox_->setText(stored.places.toStdString());
}

// A place stored on a screen that is no longer there would put the window out of reach:
// it comes back onto the nearest screen, keeping its size.
void frmCalc::keepOnScreen() {
    const QRect frame = frameGeometry();
    QScreen* nearest = nullptr;
    qint64 nearestDistance = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->availableGeometry();
        if (area.intersects(frame)) {
            return;
        }
        const QPoint centre = frame.center();
        const qint64 dx = std::max({area.left() - centre.x(), 0, centre.x() - area.right()});
        const qint64 dy = std::max({area.top() - centre.y(), 0, centre.y() - area.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = screen;
            nearestDistance = distance;
        }
    }
    if (nearest == nullptr) {
        return;
    }
    const QRect area = nearest->availableGeometry();
    const int left = std::clamp(frame.left(), area.left(),
                                std::max(area.left(), area.right() - frame.width() + 1));
    const int top = std::clamp(frame.top(), area.top(),
                               std::max(area.top(), area.bottom() - frame.height() + 1));
    TwipsGeometry moved = twipsGeometry();
    moved.left = static_cast<float>(pixelsToTwips(left));
    moved.top = static_cast<float>(pixelsToTwips(top));
    setTwipsGeometry(moved);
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
        mnuWinAlwaysOnTop_Click();
        mnuWinPadTape_Click();
        mnuWinMode_Click(modeFromStoredText(storedMode_));
        engine_->cmdClearTape_Click();
    }
    mblnActivated = true;
    modGlobals::gblnCalcLoaded = true;
}

void frmCalc::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}

CalcShutdownSettings frmCalc::shutdownSettings() const {
    CalcShutdownSettings settings;
    settings.atUnload = twipsGeometry();
    settings.shiftDec = shiftToggle_->value();
    settings.tapeOff = tapeOffToggle_->value();
    settings.floatingDec = floatingToggle_->value();
    settings.alwaysOnTop = action(QStringLiteral("mnuWinAlwaysOnTop"))->isChecked();
    settings.microWindow = action(QStringLiteral("mnuWinMicroWindow"))->isChecked();
    settings.padTape = padTapeItem_->isChecked();
    settings.mode = engine_->mintMode;
    settings.places = txtDec->text();
    return settings;
}

void frmCalc::Form_Unload() {
    // A minimized window has no place worth keeping; the last normal shutdown's stays.
    if (!isMinimized()) {
        writeCalcShutdownSettings(services_.settings, shutdownSettings());
        services_.settings.sync();
    }
    unloaded_ = true;
    modGlobals::gblnCalcLoaded = false;
}

} // namespace tallyrow
