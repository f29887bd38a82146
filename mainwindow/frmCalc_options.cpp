// SPDX-License-Identifier: GPL-3.0-or-later
// The Win menu's window commands: Always on Top, Micro Window, the financial calculator,
// and the hidden focus-colour command on the "Dec" label. The mode and Pad Tape change the
// machine and are the engine's.

#include "gui/screen_fit.h"
#include "mainwindow/entry_box.h"
#include "mainwindow/frmCalc.h"

#include <QWindow>

namespace tallyrow {

bool frmCalc::isTopmost() const {
    return windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void frmCalc::mnuWinAlwaysOnTop_Click() {
    const TwipsGeometry noted = twipsGeometry();
    QAction* onTop = action(QStringLiteral("mnuWinAlwaysOnTop"));
    if (mblnActivated) {
        onTop->setChecked(!onTop->isChecked());
    }
    // Changing the flags of a shown window through the widget would hide and re-create it;
    // the platform window takes the new state in place, without being activated.
    const Qt::WindowFlags flags =
        windowFlags().setFlag(Qt::WindowStaysOnTopHint, onTop->isChecked());
    if (windowHandle() != nullptr) {
        overrideWindowFlags(flags);
        windowHandle()->setFlags(flags);
    } else {
        setWindowFlags(flags);
    }
    setTwipsGeometry(noted);
}

void frmCalc::mnuWinMicroWindow_Click() {
    if (isMaximized()) {
        showNormal();
    }
    QAction* micro = action(QStringLiteral("mnuWinMicroWindow"));
    micro->setChecked(!micro->isChecked());
    if (micro->isChecked()) {
        writeNormalGeometry(services_.settings, twipsGeometry());
        setTwipsGeometry(
            fitToScreens(readMicroGeometry(services_.settings), availableScreenAreas()));
    } else {
        writeMicroGeometry(services_.settings, twipsGeometry());
        setTwipsGeometry(
            fitToScreens(readNormalGeometry(services_.settings), availableScreenAreas()));
    }
}

void frmCalc::Label1_DblClick() {
    try {
        services_.dialogs.messageBox(
            QT_TRANSLATE_NOOP("Messages",
                              "On the next screen choose the color you would like as the "
                              "background color for the text boxes. Choose Cancel on the next "
                              "screen to quit."),
            kAppTitle);
        const std::optional<Color> chosen =
            services_.dialogs.chooseColor(services_.state.glngTextBackColor);
        // Black cannot be told from Cancel, so it changes nothing either.
        if (!chosen || *chosen == 0) {
            return;
        }
        services_.state.glngTextBackColor = *chosen;
        writeTextBackColor(services_.settings, *chosen);
        QWidget* focused = focus_.current();
        if (focused == static_cast<QWidget*>(txtEntry)) {
            entryBox_->setBackColor(*chosen);
        } else if (focused == txtTape) {
            tapeBox_->setBackColor(*chosen);
        } else if (focused == txtDec) {
            decBox_->setBackColor(*chosen);
        }
    } catch (const RuntimeFailure& failure) {
        engine_->ReportError(failure);
    }
}

void frmCalc::openFinancialCalc(std::int16_t configuration) {
    if (action(QStringLiteral("mnuWinAlwaysOnTop"))->isChecked()) {
        services_.dialogs.messageBox(QT_TRANSLATE_NOOP("Messages",
                                                       "You may want to turn off the \"Always on "
                                                       "Top\" since this next screen is run "
                                                       "independently."),
                                     kAppTitle);
    }
    services_.state.gintFinCalcType = configuration;
    if (services_.openAnnuityWindow) {
        services_.openAnnuityWindow();
    }
}

void frmCalc::mnuWinFinCalcLoan_Click() {
    openFinancialCalc(1);
}
void frmCalc::mnuWinFinCalcInv_Click() {
    openFinancialCalc(2);
}
void frmCalc::mnuFinCalcStandard_Click() {
    openFinancialCalc(3);
}

void frmCalc::mnuFileExit_Click() {
    unsetCursor();
    close();
}

} // namespace tallyrow
