// SPDX-License-Identifier: GPL-3.0-or-later
// An icon whose pictures are read on first use draws what the same icon read at once draws:
// each picture of the toggle buttons, in both states, at the sizes and pixel ratios a button
// asks for, through both ways a button draws an icon (a pixmap, or painting into a rectangle).

#include "gui/lazy_icon.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

namespace tallyrow {
namespace {

QIcon eagerIcon(const QString& picture) {
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/%1_up.png").arg(picture), {}, QIcon::Normal, QIcon::Off);
    icon.addFile(QStringLiteral(":/icons/%1_down.png").arg(picture), {}, QIcon::Normal, QIcon::On);
    return icon;
}

QIcon iconReadOnFirstUse(const QString& picture) {
    return lazyIcon({
        {QStringLiteral(":/icons/%1_up.png").arg(picture), QIcon::Normal, QIcon::Off},
        {QStringLiteral(":/icons/%1_down.png").arg(picture), QIcon::Normal, QIcon::On},
    });
}

QImage painted(const QIcon& icon, QIcon::Mode mode, QIcon::State state) {
    QImage image(QSize(28, 22), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, QRect(2, 3, 20, 16), Qt::AlignCenter, mode, state);
    return image;
}

TEST(LazyIcon, DrawsWhatTheIconReadAtOnceDraws) {
    for (const char* picture : {"stationary", "floating", "tapeoff"}) {
        const QString name = QString::fromLatin1(picture);
        const QIcon eager = eagerIcon(name);
        const QIcon lazy = iconReadOnFirstUse(name);
        ASSERT_FALSE(eager.isNull()) << picture;
        EXPECT_FALSE(lazy.isNull()) << picture;
        for (const QIcon::State state : {QIcon::Off, QIcon::On}) {
            // Disabled and active pictures are made from the normal one, as a button does.
            for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
                for (const qreal ratio : {1.0, 2.0}) {
                    const QSize size(20, 16);
                    EXPECT_EQ(lazy.pixmap(size, ratio, mode, state).toImage(),
                              eager.pixmap(size, ratio, mode, state).toImage())
                        << picture << " state " << state << " mode " << mode << " ratio " << ratio;
                }
                EXPECT_EQ(painted(lazy, mode, state), painted(eager, mode, state))
                    << picture << " state " << state << " mode " << mode;
                EXPECT_EQ(lazy.actualSize(QSize(20, 16), mode, state),
                          eager.actualSize(QSize(20, 16), mode, state));
            }
        }
        EXPECT_EQ(lazy.availableSizes(), eager.availableSizes()) << picture;
    }
}

// A copy of an icon not yet drawn, detached (which copies its engine), draws the same pictures.
TEST(LazyIcon, CopyDrawsTheSamePictures) {
    QIcon copy = iconReadOnFirstUse(QStringLiteral("tapeoff"));
    copy.detach();
    EXPECT_EQ(copy.pixmap(QSize(20, 16), 1.0, QIcon::Normal, QIcon::On).toImage(),
              eagerIcon(QStringLiteral("tapeoff"))
                  .pixmap(QSize(20, 16), 1.0, QIcon::Normal, QIcon::On)
                  .toImage());
}

} // namespace
} // namespace tallyrow
