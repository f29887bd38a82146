// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's scroll bars are marked as painting their whole area under the Fusion style, so
// nothing behind them is painted: that is right only while Fusion leaves no pixel of a scroll
// bar see-through, in any state the tape's scroll bars take.

#include "gui/opaque_scroll_bars.h"
#include "tests/mainwindow/program_to_look_at.h"

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace tallyrow {
namespace {

// The pixels a scroll bar leaves see-through when painted alone onto a clear image.
int seeThroughPixels(QScrollBar& bar) {
    const qreal ratio = bar.devicePixelRatio();
    QImage image(bar.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    bar.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    int seeThrough = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            seeThrough += qAlpha(image.pixel(x, y)) != 255 ? 1 : 0;
        }
    }
    return seeThrough;
}

class OpaqueScrollBars : public ::testing::Test, protected ProgramToLookAt {};

TEST_F(OpaqueScrollBars, FusionLeavesNoPixelOfTheTapesScrollBarsSeeThrough) {
    ASSERT_TRUE(styleFillsScrollBars(*QApplication::style()))
        << "the tests run under Fusion: " << qPrintable(QApplication::style()->name());
    startProgram();
    frmCalc& calc = *program->calc();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&calc));
    auto* tape = calc.findChild<QPlainTextEdit*>(QStringLiteral("txtTape"));
    ASSERT_NE(tape, nullptr);
    const struct {
        const char* what;
        int lines;
        int lineWidth;
        bool scrollToEnd;
        bool enabled;
    } cases[] = {
        {"the empty tape", 0, 0, false, true},
        {"a long tape at its end", 2000, 8, true, true},
        {"a long tape at its start", 2000, 8, false, true},
        {"wide lines, scrolled sideways", 50, 120, true, true},
        {"a disabled tape", 2000, 8, true, false},
    };
    for (const auto& c : cases) {
        tape->clear();
        const QString line(c.lineWidth, QLatin1Char('8'));
        for (int row = 0; row < c.lines; ++row) {
            tape->appendPlainText(line);
        }
        for (QScrollBar* bar : {tape->horizontalScrollBar(), tape->verticalScrollBar()}) {
            bar->setValue(c.scrollToEnd ? bar->maximum() : bar->minimum());
        }
        tape->setEnabled(c.enabled);
        QCoreApplication::processEvents();
        // The scroll bars on screen: under Fusion they stand in for the tape's own.
        int shown = 0;
        for (QScrollBar* bar : tape->findChildren<QScrollBar*>()) {
            if (!bar->isVisible()) {
                continue;
            }
            ++shown;
            EXPECT_TRUE(bar->testAttribute(Qt::WA_OpaquePaintEvent)) << c.what;
            EXPECT_TRUE(bar->parentWidget() == tape ||
                        bar->parentWidget()->testAttribute(Qt::WA_OpaquePaintEvent))
                << c.what << ": the box the scroll bar fills";
            EXPECT_EQ(seeThroughPixels(*bar), 0)
                << c.what << (bar->orientation() == Qt::Vertical ? ", vertical" : ", horizontal");
        }
        EXPECT_EQ(shown, 2) << c.what;
    }
    tape->setEnabled(true);
}

// Under a style not known to fill its scroll bars, Qt's painting behind them is kept.
TEST(OpaqueScrollBarsElsewhere, AnotherStyleKeepsTheScrollBarsSeeThrough) {
    QPlainTextEdit area;
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(windows, nullptr);
    area.setStyle(windows.get());
    markOpaqueScrollBars(area);
    EXPECT_FALSE(area.verticalScrollBar()->testAttribute(Qt::WA_OpaquePaintEvent));
    EXPECT_FALSE(area.horizontalScrollBar()->testAttribute(Qt::WA_OpaquePaintEvent));
}

} // namespace
} // namespace tallyrow
