// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Correct Line dialog: the posted line's amount and its key, with Change, Delete Line,
// Insert Before and Cancel. An amount that cannot be posted gets the program's message and
// the dialog stays open.

#include "core/controls.h"
#include "mainwindow/line_correction.h"

#include <QCoreApplication>
#include <QDialog>

#include <optional>

class QComboBox;
class QLineEdit;

namespace tallyrow {

class CorrectionDialog : public QDialog {
    Q_DECLARE_TR_FUNCTIONS(CorrectionDialog)

public:
    CorrectionDialog(QWidget* parent, const LineCorrection& posted, Dialogs& dialogs);

    // The answer once the dialog was accepted.
    const std::optional<LineCorrection>& answer() const { return answer_; }

private:
    Dialogs& dialogs_;
    QLineEdit* amount_ = nullptr;
    QComboBox* key_ = nullptr;
    std::optional<LineCorrection> answer_;

    void finish(LineCorrectionChoice choice);
};

// The keys of the dialog's list, as the keypad and the tape show them.
QString postingKeyCaption(std::string_view key);

} // namespace tallyrow
