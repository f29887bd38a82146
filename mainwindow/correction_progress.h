// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How far a long correction has come, shown over the tape once the replay has run for a
// while. The replay runs without the event loop, so that keys typed meanwhile reach the
// engine after it, in order: the box paints itself at once as it moves instead.

#include <QCoreApplication>
#include <QFrame>

#include <chrono>
#include <cstddef>
#include <memory>

class QProgressBar;
class QWidget;

namespace tallyrow {

inline constexpr std::chrono::milliseconds kCorrectionProgressDelay{500};

class CorrectionProgress {
    Q_DECLARE_TR_FUNCTIONS(CorrectionProgress)

public:
    // Watches a replay that begins now; the box, when it comes, covers part of OVER.
    CorrectionProgress(QWidget* over, std::chrono::milliseconds delay);
    // The replay has ended: the box, if shown, goes with it.
    ~CorrectionProgress();
    CorrectionProgress(const CorrectionProgress&) = delete;
    CorrectionProgress& operator=(const CorrectionProgress&) = delete;

    // DONE of ALL records have been replayed.
    void step(std::size_t done, std::size_t all);

private:
    using Clock = std::chrono::steady_clock;
    // Painting takes a little while, so the bar moves at most this often, and at the end.
    static constexpr std::chrono::milliseconds kPaintInterval{25};
    QWidget* over_;
    std::chrono::milliseconds delay_;
    Clock::time_point start_;
    Clock::time_point painted_;
    std::unique_ptr<QFrame> box_;
    QProgressBar* bar_ = nullptr;

    void showBox();
};

} // namespace tallyrow
