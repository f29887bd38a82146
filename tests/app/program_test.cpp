// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life as the rest of the program sees it: closed, activated late by the
// window system, loaded again from the financial calculator, and the dialogs' parent
// window through all of it.

#include "app/program.h"
#include "settings/settings_store.h"
#include "testing/memory_controls.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace tallyrow {
namespace {

const std::string_view kReloadQuestionStart = "For this action to work correctly";

class ProgramWindows : public ::testing::Test {
protected:
    QTemporaryDir folder;
    std::unique_ptr<SettingsStore> store;
    MemoryDialogs dialogs;
    MemoryClipboard clipboard;
    std::unique_ptr<Program> program;

    void SetUp() override {
        store = std::make_unique<SettingsStore>(folder.path(), QStringLiteral("tallyrow"));
        store->write(QStringLiteral("Annuity"), QStringLiteral("MsgLoan"), QStringLiteral("7"));
        program = std::make_unique<Program>(*store, dialogs, clipboard);
    }

    void TearDown() override { program.reset(); }

    // The main window shown and activated, and the Loan calculator open beside it.
    void startWithCalculator() {
        program->start();
        ASSERT_TRUE(QTest::qWaitForWindowActive(program->calc()));
        ASSERT_TRUE(program->state().gblnCalcLoaded);
        program->openAnnuity();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program->annuity()));
        dialogs.messages.clear();
    }

    std::string tape() const { return program->calc()->textBoxNamed("txtTape")->text(); }

    bool askedToReload() const {
        for (const RecordedMessage& message : dialogs.messages) {
            if (message.text.starts_with(kReloadQuestionStart)) {
                return true;
            }
        }
        return false;
    }
};

// The window system may still deliver an activation to a window it is unmapping. A closed
// main window must not count as loaded then: Print to Tape asks to reload it and prints
// nothing onto the closed window's tape.
TEST_F(ProgramWindows, ClosedMainWindowActivatedLateIsNotLoaded) {
    startWithCalculator();
    const QPointer<frmCalc> closed = program->calc();
    closed->close();
    ASSERT_FALSE(program->state().gblnCalcLoaded);

    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(closed, &activate);
    EXPECT_FALSE(program->state().gblnCalcLoaded);

    dialogs.answers.push_back(MessageAnswer::Yes);
    program->annuity()->cmdPrintToTape_Click();
    EXPECT_TRUE(askedToReload());
    EXPECT_TRUE(closed.isNull()) << "the closed window was used again";
    ASSERT_NE(program->calc(), nullptr);
    EXPECT_TRUE(program->calc()->isVisible());
    EXPECT_EQ(tape(), "Top");
}

// A main window that is shown but was never activated (a window manager that refused it
// the focus) does not count as loaded; answering Yes brings it forward and keeps its tape.
TEST_F(ProgramWindows, ReloadKeepsAMainWindowThatIsStillShown) {
    startWithCalculator();
    const QPointer<frmCalc> shown = program->calc();
    shown->textBoxNamed("txtTape")->append("\r\n12.00 +");
    program->state().gblnCalcLoaded = false;

    program->reloadCalc();
    EXPECT_EQ(program->calc(), shown.data());
    ASSERT_FALSE(shown.isNull());
    EXPECT_EQ(tape(), "Top\r\n12.00 +");
}

// Given no help requests of its own, the program keeps one help window for both windows:
// the financial calculator's help opens in it while the main window is closed and loaded
// again, which deletes the old main window.
TEST_F(ProgramWindows, OneHelpWindowOutlivesTheMainWindowLoadedAgain) {
    startWithCalculator();
    const auto helpWindow = [] {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QStringLiteral("frmHelp") && window->isVisible()) {
                return QPointer<QWidget>(window);
            }
        }
        return QPointer<QWidget>();
    };
    program->annuity()->cmdHelp_Click();
    const QPointer<QWidget> first = helpWindow();
    ASSERT_FALSE(first.isNull());

    const QPointer<frmCalc> closed = program->calc();
    closed->close();
    program->reloadCalc();
    ASSERT_TRUE(closed.isNull());
    program->annuity()->cmdHelp_Click();
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(helpWindow(), first);
}

// The dialogs ask for their parent each time: after the main window was closed and loaded
// again, a message box and the colour chooser open over the new main window, never over the
// deleted one.
TEST_F(ProgramWindows, DialogsOpenOverTheMainWindowLoadedAgain) {
    startWithCalculator();
    QtDialogs shown([this] { return program->dialogParent(); });
    program->calc()->close();
    EXPECT_EQ(program->dialogParent(), program->annuity());
    program->reloadCalc();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(program->calc()));

    QWidget* parentSeen = nullptr;
    const auto closeTheDialog = [&parentSeen] {
        QTimer::singleShot(0, [&parentSeen] {
            QWidget* dialog = QApplication::activeModalWidget();
            ASSERT_NE(dialog, nullptr);
            parentSeen = dialog->parentWidget();
            dialog->close();
        });
    };
    closeTheDialog();
    shown.messageBox("After the reload", "Tallyrow", MessageButtons::OK, MessageIcon::None);
    EXPECT_EQ(parentSeen, program->calc());

    parentSeen = nullptr;
    closeTheDialog();
    EXPECT_FALSE(shown.chooseColor(0xFFFF80).has_value());
    EXPECT_EQ(parentSeen, program->calc());

    program->closeAll();
    EXPECT_EQ(program->dialogParent(), nullptr);
}

// The configuration the menu asked for belongs to the program that was asked: a program
// started afterwards over the same settings opens the financial calculator as a fresh
// process does, in Loan, and is not loaded until its own main window is.
TEST_F(ProgramWindows, ANewProgramInheritsNothingFromTheLastOne) {
    startWithCalculator();
    program->calc()->mnuWinFinCalcInv_Click();
    ASSERT_EQ(program->annuity()->mintConfiguration, 2);
    program->closeAll();

    program = std::make_unique<Program>(*store, dialogs, clipboard);
    EXPECT_FALSE(program->state().gblnCalcLoaded);
    program->start();
    ASSERT_TRUE(QTest::qWaitForWindowActive(program->calc()));
    program->openAnnuity();
    EXPECT_EQ(program->annuity()->mintConfiguration, 1);
}

} // namespace
} // namespace tallyrow
