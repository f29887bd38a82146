// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/program.h"

namespace tallyrow {

Program::Program(SettingsStore& settings, Dialogs& dialogs, Clipboard& clipboard,
                 Programs* programs, HelpRequests* help, TapeDialogs* tapeDialogs)
    : settings_(settings), dialogs_(dialogs), clipboard_(clipboard), programs_(programs),
      help_(givenHelpOrOwnViewer(help, ownHelp_)), tapeDialogs_(tapeDialogs) {}

Program::~Program() = default;

void Program::start() {
    calc_ = std::make_unique<frmCalc>(CalcServices{.settings = settings_,
                                                   .dialogs = dialogs_,
                                                   .clipboard = clipboard_,
                                                   .state = state_,
                                                   .openAnnuityWindow = [this] { openAnnuity(); },
                                                   .programs = programs_,
                                                   .help = help_,
                                                   .tapeDialogs = tapeDialogs_,
                                                   .journalFolder = journalFolder_});
    calc_->show();
    calc_->activateWindow();
}

void Program::openAnnuity() {
    if (annuity_ != nullptr && annuity_->isVisible()) {
        annuity_->close();
    }
    annuity_.reset();
    annuity_ = std::make_unique<frmAnnuity>(AnnuityServices{settings_, dialogs_, *this, state_});
    annuity_->show();
    annuity_->activateWindow();
}

void Program::closeAll() {
    for (QWidget* window :
         {static_cast<QWidget*>(annuity_.get()), static_cast<QWidget*>(calc_.get())}) {
        if (window != nullptr && window->isVisible()) {
            window->close();
        }
    }
}

int Program::calcLeft() const {
    return calc_ != nullptr ? static_cast<int>(calc_->twipsGeometry().left) : 0;
}

int Program::calcTop() const {
    return calc_ != nullptr ? static_cast<int>(calc_->twipsGeometry().top) : 0;
}

TextBox* Program::calcTape() {
    if (calc_ == nullptr || !state_.gblnCalcLoaded) {
        return nullptr;
    }
    return calc_->printedTape();
}

void Program::setCalcWidth(int twips) {
    if (calc_ == nullptr) {
        return;
    }
    TwipsGeometry geometry = calc_->twipsGeometry();
    geometry.width = static_cast<float>(twips);
    calc_->setTwipsGeometry(geometry);
}

QWidget* Program::dialogParent() const {
    for (QWidget* window :
         {static_cast<QWidget*>(calc_.get()), static_cast<QWidget*>(annuity_.get())}) {
        if (window != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// A main window that is still shown (it was never activated, so it does not count as
// loaded yet) is brought forward, not replaced: replacing it would lose its tape unsaved.
// A closed one is replaced by a new window, which loads as at the start.
void Program::reloadCalc() {
    if (calc_ != nullptr && calc_->isVisible()) {
        calc_->showNormal();
        calc_->raise();
        calc_->activateWindow();
        return;
    }
    start();
}

// The financial calculator's help is the main window's file, in the same viewer.
void Program::showHelpContext(int context) {
    if (calc_ != nullptr) {
        help_->showHelp(calc_->helpFile().toStdString(), helpContext(context));
    }
}

} // namespace tallyrow
