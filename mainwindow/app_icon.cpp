// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/app_icon.h"

#include "mainwindow/app_icon_pixels.h"

#include <QPixmap>

namespace tallyrow {

// The pictures at the sizes window managers and task bars ask for. The window system takes
// every size when the main window is created, before it first shows, so they are the
// program's own constant pixels (written from the PNGs at build time): nothing is decoded.
QIcon applicationIcon() {
    QIcon icon;
    for (const PicturePixels& picture : kApplicationIconPictures) {
        const QImage image(reinterpret_cast<const uchar*>(picture.pixels), picture.width,
                           picture.height, picture.width * 4, picture.format);
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace tallyrow
