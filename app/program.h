// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's windows: the main window, and the financial calculator it opens. Either can
// be closed first; the main window can be loaded again from the financial calculator.

#include "annuity/window/annuity_host.h"
#include "annuity/window/frmAnnuity.h"
#include "core/program_state.h"
#include "mainwindow/frmCalc.h"
#include "mainwindow/help_viewer.h"

#include <memory>

namespace tallyrow {

class Program : public AnnuityHost {
public:
    // programs, help and tapeDialogs may be null: the desktop's own are used then.
    Program(SettingsStore& settings, Dialogs& dialogs, Clipboard& clipboard,
            Programs* programs = nullptr, HelpRequests* help = nullptr,
            TapeDialogs* tapeDialogs = nullptr);
    ~Program() override;

    // The folder of the session journal for the next start; empty: no journal.
    void setJournalFolder(QString folder) { journalFolder_ = std::move(folder); }
    // Loads and shows the main window.
    void start();
    // Closes an open financial calculator (it saves its settings) and shows a fresh one in
    // the configuration the menu asked for.
    void openAnnuity();
    // Closes every window as at the end of the program.
    void closeAll();

    // The windows as they are now: a closed main window may be replaced by a new one at
    // any time, so these are asked for at each use and never kept.
    frmCalc* calc() const { return calc_.get(); }
    frmAnnuity* annuity() const { return annuity_.get(); }
    // The program-wide variables both windows share.
    ProgramState& state() { return state_; }
    // The window the message boxes and the colour chooser open over: the main window while
    // it is shown, else the financial calculator while it is shown, else none.
    QWidget* dialogParent() const;

    int calcLeft() const override;
    int calcTop() const override;
    TextBox* calcTape() override;
    void setCalcWidth(int twips) override;
    void reloadCalc() override;
    void showHelpContext(int context) override;

private:
    // Fresh with each program, as at the start of a process.
    ProgramState state_;
    SettingsStore& settings_;
    Dialogs& dialogs_;
    Clipboard& clipboard_;
    Programs* programs_;
    // One viewer for both windows, kept while the main window is replaced.
    std::unique_ptr<HelpRequests> ownHelp_;
    HelpRequests* help_;
    TapeDialogs* tapeDialogs_;
    QString journalFolder_;
    std::unique_ptr<frmCalc> calc_;
    std::unique_ptr<frmAnnuity> annuity_;
};

} // namespace tallyrow
