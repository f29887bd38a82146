// SPDX-License-Identifier: GPL-3.0-or-later
// The focus as the engine and the user move it: the got- and lost-focus handlers run once
// per move, at once, and Qt's focus follows once the event that moved it is handled; a move
// there and straight back never reaches Qt's widgets.

#include "gui/focus_tracker.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyrow {
namespace {

// Notes the handlers run and the focus events Qt gives the boxes, in order.
class FocusLog : public QObject {
public:
    std::vector<std::string> lines;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            lines.push_back((event->type() == QEvent::FocusIn ? "Qt in " : "Qt out ") +
                            watched->objectName().toStdString());
        }
        return false;
    }
};

class Focus : public ::testing::Test {
protected:
    QWidget window;
    QLineEdit* a = new QLineEdit(&window);
    QLineEdit* b = new QLineEdit(&window);
    QLineEdit* c = new QLineEdit(&window);
    FocusTracker tracker{&window};
    FocusLog log;

    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        for (QLineEdit* box : {a, b, c}) {
            box->setObjectName(QString(QChar('a' + layout->count())));
            layout->addWidget(box);
            const std::string name = box->objectName().toStdString();
            tracker.track(
                box, [this, name] { log.lines.push_back("got " + name); },
                [this, name] { log.lines.push_back("lost " + name); });
            box->installEventFilter(&log);
        }
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        tracker.moveTo(a);
        QCoreApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), a);
        log.lines.clear();
    }

    std::vector<std::string> takeLog() {
        std::vector<std::string> taken;
        taken.swap(log.lines);
        return taken;
    }
};

TEST_F(Focus, EngineMovesRunTheirHandlersAtOnceAndReachQtAfterTheEvent) {
    // The tape's round trip: the handlers run in order, each box has the focus in between.
    tracker.moveTo(b);
    EXPECT_EQ(tracker.current(), b);
    tracker.moveTo(a);
    EXPECT_EQ(tracker.current(), a);
    QCoreApplication::processEvents();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"lost a", "got b", "lost b", "got a"}));
    EXPECT_EQ(QApplication::focusWidget(), a);

    // A move that stays: Qt follows when the event loop turns, and that runs nothing again.
    tracker.moveTo(c);
    EXPECT_EQ(QApplication::focusWidget(), a);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), c);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"lost a", "got c", "Qt out a", "Qt in c"}));

    // Moving to where the focus is runs nothing.
    tracker.moveTo(c);
    QCoreApplication::processEvents();
    EXPECT_TRUE(takeLog().empty());
}

// A fast typist's keys come from the window system in bursts, delivered before the event
// loop turns: the keys behind the one that moved the focus go where it moved.
TEST_F(Focus, KeysQueuedBehindAMoveReachTheControlItMovedTo) {
    tracker.moveTo(b);
    ASSERT_EQ(QApplication::focusWidget(), a);
    // No control named: delivered as the window system does, to the window's focus.
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("12"));
    EXPECT_EQ(a->text(), QString());
    EXPECT_EQ(b->text(), QStringLiteral("12"));
    EXPECT_EQ(QApplication::focusWidget(), b);
    QCoreApplication::processEvents();
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"lost a", "got b", "Qt out a", "Qt in b"}));

    // A key the program sends to a control itself is not moved.
    tracker.moveTo(c);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_3, Qt::NoModifier, QStringLiteral("3"));
    QCoreApplication::sendEvent(b, &press);
    EXPECT_EQ(b->text(), QStringLiteral("123"));
    EXPECT_EQ(c->text(), QString());
}

TEST_F(Focus, TheUsersMovesRunTheHandlersOnce) {
    QTest::mouseClick(c, Qt::LeftButton);
    EXPECT_EQ(tracker.current(), c);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"Qt out a", "Qt in c", "lost a", "got c"}));
    QTest::keyClick(c, Qt::Key_Backtab, Qt::ShiftModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(tracker.current(), b);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"Qt out c", "Qt in b", "lost c", "got b"}));
}

// A message box opened while a move waits for Qt turns the event loop inside the key: the
// focus Qt gets there, and the window's return from the box, run no handler a second time.
TEST_F(Focus, AMessageBoxInTheMiddleOfAMoveRunsNothingTwice) {
    tracker.moveTo(b);
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            modal->close();
        }
    });
    closer.start(10);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Note"), QStringLiteral("Text"),
                    QMessageBox::Ok, &window);
    box.exec();
    // The window system gives the window back its activation.
    window.activateWindow();
    tracker.moveTo(a);
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::focusWidget() == a; }));
    std::vector<std::string> handlers;
    for (const std::string& line : takeLog()) {
        if (line.rfind("Qt ", 0) != 0) {
            handlers.push_back(line);
        }
    }
    EXPECT_EQ(handlers, (std::vector<std::string>{"lost a", "got b", "lost b", "got a"}));
    EXPECT_EQ(tracker.current(), a);
}

} // namespace
} // namespace tallyrow
