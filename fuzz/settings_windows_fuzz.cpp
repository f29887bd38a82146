// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes as the settings file, and the real main window started on what it reads: shown
// on Qt's offscreen platform, into the micro window and out again, and closed, which
// writes its settings back. Run under a memory limit (libFuzzer's -rss_limit_mb and
// -malloc_limit_mb), so that a stored value that makes the window system allocate without
// bound, such as a window size no screen can show, is a finding like a crash.

#include "mainwindow/frmCalc.h"
#include "settings/settings_store.h"
#include "testing/memory_controls.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using namespace tallyrow;

const QString kName = QStringLiteral("tallyrow");

void fail(const char* what) {
    std::fprintf(stderr, "settings_windows_fuzz: %s\n", what);
    std::abort();
}

QApplication& application() {
    static int argc = 1;
    static char name[] = "tallyrow";
    static char* argv[] = {name, nullptr};
    static const bool offscreen = qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: Qt's own statics go first at exit, and an application
    // destroyed after them crashes.
    static auto* app = new QApplication(argc, argv);
    Q_UNUSED(offscreen);
    return *app;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QApplication& app = application();
    QTemporaryDir folder;
    if (!folder.isValid()) {
        fail("no temporary folder");
    }
    {
        QFile file(QDir(folder.path()).filePath(kName + QStringLiteral(".ini")));
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size)) {
            fail("cannot write the input file");
        }
    }
    SettingsStore store(folder.path(), kName);
    MemoryDialogs dialogs;
    MemoryClipboard clipboard;
    ProgramState state;
    {
        auto window = std::make_unique<frmCalc>(CalcServices{store, dialogs, clipboard, state});
        window->show();
        app.processEvents();
        window->mnuWinMicroWindow_Click();
        app.processEvents();
        window->mnuWinMicroWindow_Click();
        app.processEvents();
        window->close();
    }
    app.processEvents();
    return 0;
}
