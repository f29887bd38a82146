// SPDX-License-Identifier: GPL-3.0-or-later
// The tape on paper: one column in the tape's fixed-width face, with the date and the page
// number in each page's footer. Built as a module of its own, opened on first use, so that
// Qt Print Support is loaded only by the users who print.

#include "mainwindow/tape_print_job.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStringList>

#include <algorithm>

namespace tallyrow {
namespace {

constexpr double kPrintPoints = 10;
constexpr double kMarginMillimetres = 15;

// The tape's lines, each cut into pieces that fit the page's width: a long line goes on
// in the next printed line rather than off the paper.
QStringList printedLines(const QString& tape, int columns) {
    QStringList lines;
    for (const QString& line : tape.split(QStringLiteral("\r\n"))) {
        if (line.isEmpty()) {
            lines.append(QString());
            continue;
        }
        for (qsizetype start = 0; start < line.size(); start += columns) {
            lines.append(line.mid(start, columns));
        }
    }
    return lines;
}

TapePrintOutcome paintTape(QPrinter& printer, const TapePrintJob& job) {
    printer.setPageMargins(
        QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
        QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&printer)) {
        return {TapePrintOutcome::Kind::Failed,
                printer.outputFileName().isEmpty()
                    ? QCoreApplication::translate("TapeDialogs", "the printer could not be started")
                    : QCoreApplication::translate("TapeDialogs", "%1 could not be written")
                          .arg(printer.outputFileName())};
    }
    QFont font = job.font;
    font.setPointSizeF(kPrintPoints);
    font.setStyleHint(QFont::TypeWriter);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &printer);
    const QRectF page = printer.pageLayout().paintRectPixels(printer.resolution());
    const QRectF area(0, 0, page.width(), page.height());
    const double lineHeight = metrics.lineSpacing();
    const int columns =
        std::max(1, static_cast<int>(area.width() / metrics.horizontalAdvance(QLatin1Char('0'))));
    // Two lines kept free above the footer line.
    const int linesPerPage = std::max(1, static_cast<int>(area.height() / lineHeight) - 2);
    const QStringList lines = printedLines(job.tape, columns);
    const int pages = static_cast<int>((lines.size() + linesPerPage - 1) / linesPerPage);
    const int fromPage = printer.fromPage() > 0 ? printer.fromPage() : 1;
    const int toPage = printer.toPage() > 0 ? std::min(printer.toPage(), pages) : pages;
    const QString date = job.date.toString(Qt::ISODate);
    for (int pageNumber = fromPage; pageNumber <= toPage; ++pageNumber) {
        if (pageNumber > fromPage) {
            printer.newPage();
        }
        const qsizetype first = static_cast<qsizetype>(pageNumber - 1) * linesPerPage;
        const qsizetype last = std::min(lines.size(), first + linesPerPage);
        double baseline = metrics.ascent();
        for (qsizetype i = first; i < last; ++i) {
            painter.drawText(QPointF(0, baseline), lines[i]);
            baseline += lineHeight;
        }
        const double footer = area.height() - metrics.descent();
        painter.drawText(QPointF(0, footer), date);
        const QString number = QStringLiteral("Page %1 of %2").arg(pageNumber).arg(pages);
        painter.drawText(QPointF(area.width() - metrics.horizontalAdvance(number), footer), number);
    }
    if (!painter.end()) {
        return {TapePrintOutcome::Kind::Failed,
                QCoreApplication::translate("TapeDialogs", "the printing did not finish")};
    }
    return {TapePrintOutcome::Kind::Printed};
}

TapePrintOutcome printWithDialog(QWidget* parent, const TapePrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Tallyrow tape"));
    QPrintDialog dialog(&printer, parent);
    dialog.setWindowTitle(QCoreApplication::translate("TapeDialogs", "Print Tape"));
    dialog.setObjectName(QStringLiteral("dlgPrintTape"));
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    return paintTape(printer, job);
}

TapePrintOutcome printToPdf(const QString& file, const TapePrintJob& job) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Tallyrow tape"));
    // The name first: a name without .pdf would otherwise choose the native format again.
    printer.setOutputFileName(file);
    printer.setOutputFormat(QPrinter::PdfFormat);
    return paintTape(printer, job);
}

constexpr TapePrintFunctions kFunctions{kTapePrintInterface, printWithDialog, printToPdf};

} // namespace
} // namespace tallyrow

extern "C" Q_DECL_EXPORT const tallyrow::TapePrintFunctions* tallyrowTapePrintFunctions() {
    return &tallyrow::kFunctions;
}
