// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tallyrow-script/program_session.h"

#include "app/program.h"
#include "mainwindow/frmCalc.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QTest>

namespace tallyrow::script {
namespace {

// The program's own name: the store's file and the help file are named after it, not after
// this tool's executable.
const QString kProgramName = QStringLiteral("tallyrow");

// Long enough for any window system to activate a window, short enough that a tool that
// hangs is noticed.
constexpr int kActivationTimeoutMs = 5000;

} // namespace

ProgramSession::ProgramSession(QString settingsFolder)
    : settingsFolder_(std::move(settingsFolder)), journalFolder_(runJournalFolder_.path()) {}

// The tool's end is not the program's: windows are destroyed without closing, so nothing
// is written that the script did not ask for with `close` or `restart`.
ProgramSession::~ProgramSession() {
    unload();
}

void ProgramSession::start() {
    settings_ = std::make_unique<SettingsStore>(settingsFolder_, kProgramName);
    program_ = std::make_unique<Program>(*settings_, sideEffects_, clipboard_, &sideEffects_,
                                         &sideEffects_, &sideEffects_);
    program_->setJournalFolder(journalFolder_);
    program_->start();
    frmCalc& calc = *program_->calc();
    if (!QTest::qWaitFor([&calc] { return calc.isActiveWindow() && calc.mblnActivated; },
                         kActivationTimeoutMs)) {
        throw ToolFailure{QStringLiteral("the main window never became active")};
    }
    settle();
}

void ProgramSession::restart() {
    closeEveryWindow();
    // A new program brings its own program-wide variables, as a fresh process has them.
    unload();
    start();
}

void ProgramSession::crash() {
    // Nothing closes: the windows go without their shutdown, as in a killed process.
    unload();
    start();
}

void ProgramSession::closeEveryWindow() {
    // An open modal window (the about box) is closed first, as the user must before the
    // window under it can be closed; its end may change what that window then writes.
    while (QApplication::activeModalWidget() != nullptr) {
        const QPointer<QWidget> modal = QApplication::activeModalWidget();
        modal->close();
        settle();
        // One that refuses to close would be asked for ever.
        if (modal != nullptr && modal->isVisible()) {
            break;
        }
    }
    // A closed window is closed once: closing it again would run its shutdown again.
    for (const std::unique_ptr<WindowDriver>& window : loadedWindows()) {
        window->widget().close();
        settle();
    }
}

void ProgramSession::unload() {
    program_.reset();
    settle();
    // A new process opens the store afresh; whatever is pending reaches the disk now.
    settings_.reset();
}

std::vector<std::unique_ptr<WindowDriver>> ProgramSession::loadedWindows() const {
    std::vector<std::unique_ptr<WindowDriver>> windows;
    for (const QString& name : knownWindowNames()) {
        if (std::unique_ptr<WindowDriver> window = loadedWindow(name)) {
            windows.push_back(std::move(window));
        }
    }
    return windows;
}

// A window is loaded while it is shown, minimized or not; a closed window is hidden.
std::unique_ptr<WindowDriver> ProgramSession::loadedWindow(const QString& name) const {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == name && w->isVisible()) {
            if (std::unique_ptr<WindowDriver> driver = driverFor(*w)) {
                return driver;
            }
        }
    }
    return nullptr;
}

QString ProgramSession::syncedSettingsFile() {
    if (settings_ == nullptr) {
        return QString();
    }
    settings_->sync();
    return settings_->filePath();
}

void ProgramSession::settle() {
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void ProgramSession::activate(QWidget& window) {
    if (window.isActiveWindow()) {
        return;
    }
    window.activateWindow();
    // A window system that refuses leaves the window inactive; the step goes on as a
    // person's would.
    (void)QTest::qWaitFor([&window] { return window.isActiveWindow(); }, kActivationTimeoutMs);
    settle();
}

} // namespace tallyrow::script
