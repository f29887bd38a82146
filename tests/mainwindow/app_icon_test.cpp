// SPDX-License-Identifier: GPL-3.0-or-later
// The window icon built from the pixels written into the program is the icon read from its
// PNG files: the same sizes, and at every size a window manager or a window asks for (those
// of the files and sizes between or beyond them, which the icon scales to) the same pixels.

#include "mainwindow/app_icon.h"

#include <QImage>
#include <QPixmap>

#include <gtest/gtest.h>

namespace tallyrow {
namespace {

QIcon iconFromFiles() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(TALLYROW_ICON_FOLDER "/tallyrow_%1.png").arg(size),
                     QSize(size, size));
    }
    return icon;
}

TEST(AppIcon, IsTheIconOfThePictureFiles) {
    const QIcon files = iconFromFiles();
    const QIcon built = applicationIcon();
    ASSERT_FALSE(files.pixmap(QSize(16, 16)).isNull());
    EXPECT_EQ(built.availableSizes(), files.availableSizes());
    for (const int size : {16, 20, 24, 32, 40, 48, 64, 128}) {
        const QImage expected =
            files.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage actual =
            built.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(actual, expected) << size;
    }
}

} // namespace
} // namespace tallyrow
