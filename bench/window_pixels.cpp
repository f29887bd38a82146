// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the main window (a short tape and a total typed through its keys) and the financial
// calculator on the offscreen platform and writes each as a PNG, so that a change meant only
// to make the windows cheaper can be checked to leave every pixel as it was.
//
// Usage: window_pixels OUT_DIR               writes OUT_DIR/main.png and OUT_DIR/financial.png
//        window_pixels --compare DIR1 DIR2   prints, for each picture, the pixels that differ;
//                                            exits 1 when any differs or is missing
// bench/pixels.sh runs both around a change.

#include "app/program.h"
#include "testing/memory_controls.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

namespace {

using namespace tallyrow;

const char* const kPictures[] = {"main.png", "financial.png"};

// The window as painted now, with every pending paint and layout done first.
bool grabInto(QWidget& window, const QString& path) {
    if (!QTest::qWaitForWindowExposed(&window)) {
        return false;
    }
    QCoreApplication::processEvents();
    return window.grab().toImage().save(path);
}

int draw(const QString& folder) {
    QTemporaryDir settingsFolder;
    SettingsStore store{settingsFolder.path(), QStringLiteral("tallyrow")};
    MemoryDialogs dialogs;
    QtClipboard clipboard;
    Program program(store, dialogs, clipboard);
    program.start();
    frmCalc& calc = *program.calc();
    if (!QTest::qWaitForWindowActive(&calc)) {
        std::fprintf(stderr, "window_pixels: the main window did not become active\n");
        return 1;
    }
    auto* entry = calc.findChild<QWidget*>(QStringLiteral("txtEntry"));
    QTest::keyClicks(entry, QStringLiteral("12.50+7.25+30+4.99-"));
    QTest::keyClick(entry, Qt::Key_Return);
    QDir().mkpath(folder);
    if (!grabInto(calc, folder + QStringLiteral("/main.png"))) {
        std::fprintf(stderr, "window_pixels: the main window could not be drawn\n");
        return 1;
    }
    program.openAnnuity();
    if (program.annuity() == nullptr ||
        !grabInto(*program.annuity(), folder + QStringLiteral("/financial.png"))) {
        std::fprintf(stderr, "window_pixels: the financial calculator could not be drawn\n");
        return 1;
    }
    program.closeAll();
    return 0;
}

// The pixels that differ between two pictures, and the rectangle around them (to find what
// changed); -1 when their sizes differ or one is missing.
long differingPixels(const QString& first, const QString& second, QRect& around) {
    const QImage a = QImage(first).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(second).convertToFormat(QImage::Format_ARGB32);
    if (a.isNull() || b.isNull() || a.size() != b.size()) {
        return -1;
    }
    long differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                ++differing;
                around |= QRect(x, y, 1, 1);
            }
        }
    }
    return differing;
}

int compare(const QString& first, const QString& second) {
    int status = 0;
    for (const char* picture : kPictures) {
        const QString name = QString::fromLatin1(picture);
        QRect around;
        const long differing = differingPixels(first + QLatin1Char('/') + name,
                                               second + QLatin1Char('/') + name, around);
        if (differing < 0) {
            std::printf("pixels %s missing-or-resized\n", picture);
        } else {
            std::printf("pixels %s %ld differ", picture, differing);
            if (differing > 0) {
                std::printf(" within %dx%d+%d+%d", around.width(), around.height(), around.x(),
                            around.y());
            }
            std::printf("\n");
        }
        status = differing == 0 ? status : 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    // The caret shown steadily, so that the time of the grab does not change a picture.
    QApplication::setCursorFlashTime(0);
    if (argc == 4 && std::strcmp(argv[1], "--compare") == 0) {
        return compare(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    }
    if (argc == 2) {
        return draw(QString::fromLocal8Bit(argv[1]));
    }
    std::fprintf(stderr, "usage: window_pixels OUT_DIR | --compare DIR1 DIR2\n");
    return 2;
}
