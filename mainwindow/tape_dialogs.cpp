// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/tape_dialogs.h"

#include "mainwindow/correction_dialog.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

namespace tallyrow {
namespace {

// In the user's language, read when a dialog opens: the translations are loaded by then.
QString textFilter() {
    return QCoreApplication::translate("TapeDialogs",
                                       "Plain text, as Copy Entire Tape gives it (*.txt)");
}
QString csvFilter() {
    return QCoreApplication::translate("TapeDialogs", "CSV, one row a tape line (*.csv)");
}

} // namespace

QString printSupportMissing(const QString& reason) {
    return QCoreApplication::translate("TapeDialogs",
                                       "the print support of this installation is missing (%1)")
        .arg(reason);
}

TapePrintOutcome DesktopTapeDialogs::printTape(QWidget* parent, const TapePrintJob& job) {
    QString error;
    const TapePrintFunctions* functions = printSupport_.functions(error);
    if (functions == nullptr) {
        return {TapePrintOutcome::Kind::Failed, printSupportMissing(error)};
    }
    return functions->printWithDialog(parent, job);
}

std::optional<TapeExportTarget> DesktopTapeDialogs::chooseExportFile(QWidget* parent) {
    const QString kTextFilter = textFilter();
    const QString kCsvFilter = csvFilter();
    QFileDialog dialog(parent, QCoreApplication::translate("TapeDialogs", "Export Tape"));
    dialog.setObjectName(QStringLiteral("dlgExportTape"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kTextFilter, kCsvFilter});
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    dialog.setDirectory(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    dialog.selectFile(QStringLiteral("tape.txt"));
    // A name typed without an ending gets the chosen format's, and so does the proposed name.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog, [&dialog, kCsvFilter](const QString& f) {
            const QString suffix = f == kCsvFilter ? QStringLiteral("csv") : QStringLiteral("txt");
            dialog.setDefaultSuffix(suffix);
            dialog.selectFile(QStringLiteral("tape.") + suffix);
        });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    // A name typed with the other format's ending means that format: the user who types
    // tape.csv wants CSV, whichever filter the list still shows.
    const QString file = dialog.selectedFiles().constFirst();
    const QString suffix = QFileInfo(file).suffix().toLower();
    const bool csv = suffix == QLatin1String("csv") ||
                     (suffix != QLatin1String("txt") && dialog.selectedNameFilter() == kCsvFilter);
    return TapeExportTarget{file, csv ? TapeFileFormat::Csv : TapeFileFormat::Text};
}

std::optional<LineCorrection> DesktopTapeDialogs::askLineCorrection(QWidget* parent,
                                                                    const LineCorrection& posted,
                                                                    Dialogs& dialogs) {
    CorrectionDialog dialog(parent, posted, dialogs);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialog.answer();
}

} // namespace tallyrow
