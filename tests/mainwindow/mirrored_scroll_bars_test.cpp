// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's scroll bars on screen stand in for the tape's own, which scroll the text out of
// sight: they must show what the tape's own would show, and whatever the user does on them,
// or on the text, must scroll the tape as before.

#include "gui/mirrored_scroll_bars.h"
#include "tests/mainwindow/program_to_look_at.h"

#include <QApplication>
#include <QHoverEvent>
#include <QImage>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>

namespace tallyrow {
namespace {

// Runs the whole program for each fixture test and checks the two scroll bars visible around the
// tape against the two hidden ones the tape still owns. SetUp tells the two pairs apart. Tests
// then change the tape through the entry box, the text widget or mouse and wheel events on a
// visible bar, and read the result from the tape's own bar, which holds the true position.
// Appearance is compared by pixels, not values, after pending events have been processed. The last
// test uses a bare text area under another style instead.
class MirroredScrollBars : public ::testing::Test, protected ProgramToLookAt {
protected:
    void SetUp() override {
        startProgram();
        calc = program->calc();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(calc));
        tape = calc->findChild<QPlainTextEdit*>(QStringLiteral("txtTape"));
        entry = calc->findChild<QWidget*>(QStringLiteral("txtEntry"));
        ASSERT_NE(tape, nullptr);
        ASSERT_NE(entry, nullptr);
        for (QScrollBar* bar : tape->findChildren<QScrollBar*>()) {
            // The tape's own bars are hidden but remain its children, so findChildren returns both
            // pairs and visibility is what separates them.
            if (bar->isVisible()) {
                (bar->orientation() == Qt::Vertical ? vertical : horizontal) = bar;
            }
        }
        ASSERT_NE(vertical, nullptr);
        ASSERT_NE(horizontal, nullptr);
        // If the own bar were picked up here, the later comparisons would set it against a copy of
        // itself and prove nothing.
        ASSERT_NE(vertical, tape->verticalScrollBar()) << "the tape's own bar is on screen";
        ASSERT_FALSE(tape->verticalScrollBar()->isVisible());
        ASSERT_FALSE(tape->horizontalScrollBar()->isVisible());
    }

    // The keys go to the entry box, as a user would type them; the events are then processed so
    // that queued updates are done before a caller checks the tape.
    void post(const QString& keys) {
        QTest::keyClicks(entry, keys);
        QCoreApplication::processEvents();
    }

    // The pixels that differ between the bar on screen and a plain scroll bar in its place
    // with the range, steps and value of the tape's own one.
    int differingPixels(QScrollBar& shown, const QScrollBar& own) {
        // As a child of the tape, the plain bar takes on its palette and enabled state, so a
        // disabled tape is compared with a disabled bar. It leaves the tape again when the method
        // returns.
        QScrollBar plain(own.orientation(), tape);
        // The visible bar may sit inside a box of its own, so its corner is converted to the
        // tape's coordinates.
        plain.setGeometry(QRect(shown.mapTo(tape, QPoint()), shown.size()));
        // The range must come before the value: a new bar runs from 0 to 99 and would cut a value
        // of 250 down to 99.
        plain.setRange(own.minimum(), own.maximum());
        plain.setPageStep(own.pageStep());
        plain.setSingleStep(own.singleStep());
        plain.setValue(own.value());
        plain.show();
        const auto drawn = [](QScrollBar& bar) {
            const qreal ratio = bar.devicePixelRatio();
            // The image is sized in device pixels: at a ratio of 1.5, a bar of 16 by 200 gives 24
            // by 300.
            QImage image(bar.size() * ratio, QImage::Format_ARGB32_Premultiplied);
            image.setDevicePixelRatio(ratio);
            // Whatever a bar leaves unpainted stays magenta, so a pixel painted by only one of the
            // two bars counts as a difference.
            image.fill(Qt::magenta);
            bar.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
            return image;
        };
        const QImage a = drawn(shown);
        const QImage b = drawn(plain);
        int differing = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                differing += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return differing;
    }

    // Process pending events before calling this, or the visible bars may not have caught up with
    // the tape yet.
    void expectShownAsOwn(const char* what) {
        // The mouse off the bars, which would show the part under it lit.
        for (QScrollBar* bar : {vertical, horizontal}) {
            QHoverEvent leave(QEvent::HoverLeave, QPointF(-1, -1), QPointF(-1, -1),
                              QPointF(-1, -1));
            QApplication::sendEvent(bar, &leave);
        }
        EXPECT_EQ(differingPixels(*vertical, *tape->verticalScrollBar()), 0) << what;
        EXPECT_EQ(differingPixels(*horizontal, *tape->horizontalScrollBar()), 0) << what;
    }

    // Finds where to aim the mouse. The option is filled by hand because the scroll bar's own
    // method for it is protected, and it uses the visible bar's values, since that is the bar
    // being clicked.
    QPoint centreOf(QScrollBar& bar, QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(&bar);
        option.orientation = bar.orientation();
        option.minimum = bar.minimum();
        option.maximum = bar.maximum();
        option.sliderPosition = bar.sliderPosition();
        option.sliderValue = bar.value();
        option.pageStep = bar.pageStep();
        if (bar.orientation() == Qt::Horizontal) {
            option.state |= QStyle::State_Horizontal;
        }
        return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar).center();
    }

    // Counts from 0. A block is one line of the tape as long as lines do not wrap.
    int firstLineShown() const { return tape->cursorForPosition(QPoint(2, 2)).blockNumber(); }

    frmCalc* calc = nullptr;
    QPlainTextEdit* tape = nullptr;
    QWidget* entry = nullptr;
    QScrollBar* vertical = nullptr;
    QScrollBar* horizontal = nullptr;
};

TEST_F(MirroredScrollBars, EachPostingShowsTheLastLineAndTheBarsShowWhatTheTapesOwnWould) {
    expectShownAsOwn("the empty tape");
    for (int line = 1; line <= 300; ++line) {
        post(QStringLiteral("1+"));
        QTextCursor last(tape->document()->lastBlock());
        const QRect lastLine = tape->cursorRect(last);
        ASSERT_TRUE(tape->viewport()->rect().contains(lastLine))
            << "after posting line " << line << ", the last line is out of sight";
        if (line % 60 == 0 || line < 12) {
            expectShownAsOwn("after a posting");
        }
    }
    // The vertical range counts lines, so this shows that the tape really had to scroll.
    EXPECT_GT(tape->verticalScrollBar()->maximum(), 200);
}

TEST_F(MirroredScrollBars, DraggingPagingAndWheelingTheBarOnScreenScrollTheTape) {
    for (int line = 0; line < 400; ++line) {
        tape->appendPlainText(QStringLiteral("%1").arg(line));
    }
    QCoreApplication::processEvents();
    QScrollBar& own = *tape->verticalScrollBar();
    own.setValue(own.maximum());
    QCoreApplication::processEvents();
    expectShownAsOwn("a long tape at its end");

    // Dragging the handle to the top shows the first line.
    const QPoint handle = centreOf(*vertical, QStyle::SC_ScrollBarSlider);
    QTest::mousePress(vertical, Qt::LeftButton, Qt::NoModifier, handle);
    // The pointer holds the handle by its centre, so moving it to 0 asks for a place above the
    // groove, which is cut to the minimum.
    QTest::mouseMove(vertical, QPoint(handle.x(), 0));
    QTest::mouseRelease(vertical, Qt::LeftButton, Qt::NoModifier, QPoint(handle.x(), 0));
    EXPECT_EQ(own.value(), 0);
    EXPECT_EQ(firstLineShown(), 0);
    expectShownAsOwn("dragged to the top");

    // A click below the handle moves a page down.
    QTest::mouseClick(vertical, Qt::LeftButton, Qt::NoModifier,
                      centreOf(*vertical, QStyle::SC_ScrollBarAddPage));
    // The drag left the value at 0, so one page down is exactly the page step.
    EXPECT_EQ(own.value(), own.pageStep());
    EXPECT_EQ(firstLineShown(), own.pageStep());
    expectShownAsOwn("a page down");

    // The wheel over the bar and over the text scrolls by the same lines.
    const int before = own.value();
    // A delta of -120 is one notch towards the user, which scrolls down.
    QWheelEvent overBar(QPointF(5, 50), vertical->mapToGlobal(QPointF(5, 50)), QPoint(),
                        QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vertical, &overBar);
    // The step is measured because it depends on the desktop's wheel setting.
    const int step = own.value() - before;
    EXPECT_GT(step, 0);
    QWheelEvent overText(QPointF(20, 20), tape->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(),
                         QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(tape->viewport(), &overText);
    EXPECT_GT(own.value(), before + step);
    // No events are processed after the wheel event, so the visible bar must already have followed
    // when sendEvent returns.
    EXPECT_EQ(vertical->value(), own.value());
    expectShownAsOwn("wheeled");

    // The keyboard in the text: back to its start, then to its end.
    tape->setFocus();
    QTest::keyClick(tape, Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(own.value(), 0);
    expectShownAsOwn("Ctrl+Home in the text");
    QTest::keyClick(tape, Qt::Key_End, Qt::ControlModifier);
    EXPECT_TRUE(tape->viewport()->rect().contains(tape->cursorRect()));
    expectShownAsOwn("Ctrl+End in the text");
}

// On a long tape the bar on screen is left behind by a line or two, which moves its handle
// by no pixel; whatever the user does on it starts from where the tape really is.
TEST_F(MirroredScrollBars, TheUserStartsFromWhereTheTapeIsNotWhereTheBarOnScreenWasLeft) {
    QScrollBar& own = *tape->verticalScrollBar();
    const auto appendAtTheEnd = [&] {
        tape->appendPlainText(QStringLiteral("line"));
        QCoreApplication::processEvents();
        own.setValue(own.maximum());
        QCoreApplication::processEvents();
    };
    // With so many lines, one line is a small part of a pixel: 300 pixels of handle travel over
    // 20000 lines is 0.015 pixels a line.
    for (int line = 0; line < 20000; ++line) {
        tape->appendPlainText(QStringLiteral("%1").arg(line));
    }
    appendAtTheEnd();
    appendAtTheEnd();
    ASSERT_LT(vertical->maximum(), own.maximum()) << "the bar on screen keeps up: no lag to test";
    // The values differ here, yet the pictures must still be equal.
    expectShownAsOwn("a line behind");

    QWheelEvent up(QPointF(5, 50), vertical->mapToGlobal(QPointF(5, 50)), QPoint(), QPoint(0, 120),
                   Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(vertical, &up);
    // If the maximum is 20000, the visible bar stands at 19999 and a notch is 3 lines, 19997 is
    // right; 19996 would mean the scroll began at the stale value.
    EXPECT_EQ(own.value(), own.maximum() - QApplication::wheelScrollLines() * own.singleStep());

    // Using the bar may have brought it up to date, so the lag is built again before each action.
    appendAtTheEnd();
    appendAtTheEnd();
    ASSERT_LT(vertical->maximum(), own.maximum());
    QTest::mouseClick(vertical, Qt::LeftButton, Qt::NoModifier,
                      centreOf(*vertical, QStyle::SC_ScrollBarSubPage));
    EXPECT_EQ(own.value(), own.maximum() - own.pageStep());

    appendAtTheEnd();
    appendAtTheEnd();
    ASSERT_LT(vertical->maximum(), own.maximum());
    QTest::mouseClick(vertical, Qt::LeftButton, Qt::NoModifier,
                      centreOf(*vertical, QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(own.value(), own.maximum() - own.singleStep());
    expectShownAsOwn("a line up");
}

TEST_F(MirroredScrollBars, WideLinesResizingAndADisabledTapeShowAsTheTapesOwnBars) {
    for (int line = 0; line < 50; ++line) {
        tape->appendPlainText(QString(120, QLatin1Char('8')));
    }
    QCoreApplication::processEvents();
    QScrollBar& own = *tape->horizontalScrollBar();
    ASSERT_GT(own.maximum(), 0);
    expectShownAsOwn("wide lines");
    QTest::mouseClick(horizontal, Qt::LeftButton, Qt::NoModifier,
                      centreOf(*horizontal, QStyle::SC_ScrollBarAddLine));
    // The tape starts at the left edge, value 0, so one click on the arrow gives exactly one step.
    EXPECT_EQ(own.value(), own.singleStep());
    expectShownAsOwn("wide lines, one step to the right");
    own.setValue(own.maximum());
    QCoreApplication::processEvents();
    expectShownAsOwn("wide lines at the right");

    tape->resize(tape->width() + 40, tape->height() + 60);
    QCoreApplication::processEvents();
    // The visible bars must follow the viewport's new size, not only the range.
    EXPECT_EQ(vertical->height(), tape->viewport()->height());
    EXPECT_EQ(horizontal->width(), tape->viewport()->width());
    expectShownAsOwn("resized");

    tape->setEnabled(false);
    QCoreApplication::processEvents();
    expectShownAsOwn("disabled");
    tape->setEnabled(true);
}

// Under a style not known to fill its scroll bars the area's own bars stay on screen.
TEST(MirroredScrollBarsElsewhere, AnotherStyleKeepsTheAreasOwnBars) {
    QPlainTextEdit area;
    // setStyle does not take ownership, so the test keeps the style itself.
    std::unique_ptr<QStyle> windows(QStyleFactory::create(QStringLiteral("Windows")));
    ASSERT_NE(windows, nullptr);
    area.setStyle(windows.get());
    // The area is empty; without this policy its bar could be hidden merely for having nothing to
    // scroll.
    area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QScrollBar* own = area.verticalScrollBar();
    mirrorScrollBars(area);
    area.show();
    EXPECT_EQ(area.verticalScrollBar(), own);
    EXPECT_FALSE(own->isHidden());
    // No further bar may have been added beside the area's own two.
    for (QScrollBar* bar : area.findChildren<QScrollBar*>()) {
        EXPECT_TRUE(bar == area.verticalScrollBar() || bar == area.horizontalScrollBar());
    }
}

} // namespace
} // namespace tallyrow
