// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/correction_dialog.h"

#include "engine/calc_engine.h"
#include "engine/tape_correction.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyrow {

QString postingKeyCaption(std::string_view key) {
    if (key == "plus") {
        return CorrectionDialog::tr("+  Plus");
    }
    if (key == "minus") {
        return CorrectionDialog::tr("-  Minus");
    }
    if (key == "times") {
        return CorrectionDialog::tr("X  Times");
    }
    if (key == "divide") {
        return CorrectionDialog::tr("/  Divide");
    }
    if (key == "equals") {
        return CorrectionDialog::tr("=  Equals");
    }
    if (key == "total") {
        return CorrectionDialog::tr("*  C Total");
    }
    if (key == "percent") {
        return CorrectionDialog::tr("%  Percent");
    }
    if (key == "sqrt") {
        return CorrectionDialog::tr("S  Square Root");
    }
    if (key == "memplus") {
        return CorrectionDialog::tr("M+  Memory Plus");
    }
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size()));
}

CorrectionDialog::CorrectionDialog(QWidget* parent, const LineCorrection& posted, Dialogs& dialogs)
    : QDialog(parent), dialogs_(dialogs) {
    setObjectName(QStringLiteral("dlgCorrectLine"));
    setWindowTitle(tr("Correct Line"));

    amount_ = new QLineEdit(QString::fromStdString(posted.amount), this);
    amount_->setObjectName(QStringLiteral("txtCorrectAmount"));
    amount_->setMaxLength(static_cast<int>(kEntryMaxLength));
    amount_->selectAll();
    key_ = new QComboBox(this);
    key_->setObjectName(QStringLiteral("cboCorrectKey"));
    for (const std::string_view key : kPostingKeys) {
        key_->addItem(postingKeyCaption(key),
                      QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())));
    }
    key_->setCurrentIndex(
        std::max(0, key_->findData(QString::fromStdString(posted.key), Qt::UserRole)));

    auto* form = new QFormLayout;
    form->addRow(tr("&Amount:"), amount_);
    form->addRow(tr("&Key:"), key_);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* change = buttons->addButton(tr("C&hange"), QDialogButtonBox::AcceptRole);
    change->setObjectName(QStringLiteral("cmdCorrectChange"));
    change->setDefault(true);
    QPushButton* remove = buttons->addButton(tr("&Delete Line"), QDialogButtonBox::ActionRole);
    remove->setObjectName(QStringLiteral("cmdCorrectDelete"));
    QPushButton* insert = buttons->addButton(tr("&Insert Before"), QDialogButtonBox::ActionRole);
    insert->setObjectName(QStringLiteral("cmdCorrectInsert"));
    QPushButton* cancel = buttons->addButton(QDialogButtonBox::Cancel);
    cancel->setObjectName(QStringLiteral("cmdCorrectCancel"));
    connect(change, &QPushButton::clicked, this, [this] { finish(LineCorrectionChoice::Change); });
    connect(remove, &QPushButton::clicked, this, [this] { finish(LineCorrectionChoice::Delete); });
    connect(insert, &QPushButton::clicked, this, [this] { finish(LineCorrectionChoice::Insert); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    auto* hint = new QLabel(tr("Type the right amount or choose another key, then Change. Insert "
                               "Before posts the amount and key given before this line."),
                            this);
    hint->setWordWrap(true);
    layout->addWidget(hint);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void CorrectionDialog::finish(LineCorrectionChoice choice) {
    const std::string amount = amount_->text().trimmed().toStdString();
    if (choice != LineCorrectionChoice::Delete && !amountProblem(amount).empty()) {
        dialogs_.messageBox(kBadAmountMessage, kAppTitle);
        amount_->setFocus();
        amount_->selectAll();
        return;
    }
    answer_ = LineCorrection{choice, amount, key_->currentData().toString().toStdString()};
    accept();
}

} // namespace tallyrow
