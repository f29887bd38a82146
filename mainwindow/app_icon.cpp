// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/app_icon.h"

namespace tallyrow {

QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        icon.addFile(QStringLiteral(":/icons/tallyrow_%1.png").arg(size), QSize(size, size));
    }
    return icon;
}

} // namespace tallyrow
