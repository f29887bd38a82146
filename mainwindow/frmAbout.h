// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The about box: the program's title, version, legal notice and contact details, and a
// button that starts the system's information program. A fixed-size dialog, modal to the
// main window while it is open, loaded anew each time.

#include "core/controls.h"
#include "gui/focus_tracker.h"
#include "gui/qt_controls.h"

#include <QCoreApplication>
#include <QDialog>
#include <QIcon>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include <memory>
#include <string>
#include <string_view>

namespace tallyrow {

// The Linux programs System Info looks for on PATH, in this order (the first found is
// started): HardInfo, KDE's Info Center, GNOME's System Monitor, lshw's GTK front end.
// Each shows the machine's hardware and system, as MSINFO32 does on Windows.
inline constexpr const char* kSystemInfoPrograms[] = {"hardinfo", "kinfocenter",
                                                      "gnome-system-monitor", "lshw-gtk"};

// The message when System Info finds nothing to start. On Windows it names MSINFO32.EXE;
// elsewhere, in the same place, the program that was found but did not start, or the
// programs that were looked for.
std::string noSystemInfoMessage(std::string_view lookedFor);
// What the message names when none of kSystemInfoPrograms is found: "hardinfo, kinfocenter,
// gnome-system-monitor or lshw-gtk".
std::string systemInfoProgramsLookedFor();

class frmAbout : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(frmAbout)

public:
    // icon: the main window's. programs starts the system information program; dialogs
    // tells when there is none.
    frmAbout(Programs& programs, Dialogs& dialogs, const QIcon& icon, QWidget* parent = nullptr);
    ~frmAbout() override;

    // The engine's view of the contact box ("txtEmail"), or null for any other name.
    TextBox* textBoxNamed(const QString& name) const;

    void cmdOK_Click();
    void cmdSysInfo_Click();

private:
    Programs& programs_;
    Dialogs& dialogs_;
    FocusTracker focus_;

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    QPlainTextEdit* txtEmail = nullptr;
    QWidget* Line1 = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    std::unique_ptr<QtTapeBox> emailBox_;

    void buildControls(const QIcon& icon);
    void Form_Load(const QIcon& icon);
    void StartSysInfo();
};

} // namespace tallyrow
