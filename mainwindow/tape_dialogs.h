// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The dialogs of the tape's own print, export and correction commands: one owner, so that the
// script runner answers them as it answers message boxes. The desktop's are Qt's print
// dialog (through the tape printing module) and Qt's file dialog.

#include "core/controls.h"
#include "mainwindow/line_correction.h"
#include "mainwindow/tape_print_job.h"
#include "mainwindow/tape_print_support.h"

#include <QString>

#include <optional>

class QWidget;

namespace tallyrow {

enum class TapeFileFormat { Text, Csv };

struct TapeExportTarget {
    QString file;
    TapeFileFormat format = TapeFileFormat::Text;
};

class TapeDialogs {
public:
    virtual ~TapeDialogs() = default;
    // Asks where to print the tape and prints it there.
    virtual TapePrintOutcome printTape(QWidget* parent, const TapePrintJob& job) = 0;
    // The file and format the tape is to be exported to, or nothing when cancelled.
    virtual std::optional<TapeExportTarget> chooseExportFile(QWidget* parent) = 0;
    // How to correct the POSTED line, or nothing when cancelled. An amount that cannot be
    // posted gets its message through DIALOGS and the question stays open.
    virtual std::optional<LineCorrection>
    askLineCorrection(QWidget* parent, const LineCorrection& posted, Dialogs& dialogs) = 0;
};

class DesktopTapeDialogs : public TapeDialogs {
public:
    TapePrintOutcome printTape(QWidget* parent, const TapePrintJob& job) override;
    std::optional<TapeExportTarget> chooseExportFile(QWidget* parent) override;
    std::optional<LineCorrection> askLineCorrection(QWidget* parent, const LineCorrection& posted,
                                                    Dialogs& dialogs) override;

private:
    TapePrintSupport printSupport_;
};

// The message for a print that failed because the print module could not be opened.
QString printSupportMissing(const QString& reason);

} // namespace tallyrow
