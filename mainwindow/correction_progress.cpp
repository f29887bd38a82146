// SPDX-License-Identifier: GPL-3.0-or-later
// The box that shows how far a long correction has come: a line of text and a bar, over the
// middle of the tape, painted as the replay goes and gone when it ends.

#include "mainwindow/correction_progress.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace tallyrow {

CorrectionProgress::CorrectionProgress(QWidget* over, std::chrono::milliseconds delay)
    : over_(over), delay_(delay), start_(Clock::now()) {}

CorrectionProgress::~CorrectionProgress() {
    if (box_) {
        // Hidden first, so that what was under it is drawn again with the corrected tape.
        box_->hide();
    }
}

void CorrectionProgress::step(std::size_t done, std::size_t all) {
    const Clock::time_point now = Clock::now();
    if (!box_) {
        if (now - start_ < delay_) {
            return;
        }
        showBox();
    } else if (done < all && now - painted_ < kPaintInterval) {
        return;
    }
    const int percent = all == 0 ? 100 : static_cast<int>(done * 100 / all);
    if (percent != bar_->value()) {
        bar_->setValue(percent);
        bar_->repaint();
    }
    painted_ = now;
}

void CorrectionProgress::showBox() {
    box_ = std::make_unique<QFrame>(over_);
    box_->setObjectName(QStringLiteral("fraCorrectionProgress"));
    box_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    box_->setAutoFillBackground(true);
    auto* layout = new QVBoxLayout(box_.get());
    auto* label = new QLabel(tr("Correcting the tape..."), box_.get());
    label->setObjectName(QStringLiteral("lblCorrectionProgress"));
    layout->addWidget(label);
    bar_ = new QProgressBar(box_.get());
    bar_->setObjectName(QStringLiteral("prgCorrectionProgress"));
    bar_->setRange(0, 100);
    bar_->setValue(0);
    layout->addWidget(bar_);

    const QSize wanted = box_->sizeHint();
    const int width = std::min(std::max(wanted.width(), over_->width() * 3 / 4), over_->width());
    const int height = std::min(wanted.height(), over_->height());
    box_->setGeometry((over_->width() - width) / 2, (over_->height() - height) / 2, width, height);
    box_->show();
    box_->raise();
    box_->repaint();
}

} // namespace tallyrow
