// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/app_info.h"

#include <QCoreApplication>

// The build passes the project's version in these; a build that forgot would otherwise
// show a version of 0.0 without anybody noticing.
#if !defined(TALLYROW_VERSION_MAJOR) || !defined(TALLYROW_VERSION_MINOR) ||                        \
    !defined(TALLYROW_VERSION_PATCH)
#error "TALLYROW_VERSION_MAJOR, _MINOR and _PATCH must be defined by the build"
#endif

namespace tallyrow {

const ApplicationInfo& applicationInfo() {
    static const ApplicationInfo info{
        QStringLiteral("Tallyrow"),
        TALLYROW_VERSION_MAJOR,
        TALLYROW_VERSION_MINOR,
        TALLYROW_VERSION_PATCH,
        QString::fromUtf8(
            QT_TRANSLATE_NOOP("frmAbout", "Copyright \u00A9 2026 the Tallyrow maintainers.")),
        QStringLiteral("Tallyrow"),
        // Where an installed copy keeps its help and its README, and the licence: what a user
        // who wants to know more needs, in the box's two lines.
        QString::fromUtf8(QT_TRANSLATE_NOOP("frmAbout",
                                            "GPL 3 or later. Help in /usr/share/tallyrow\n"
                                            "README in /usr/share/doc/tallyrow")),
    };
    return info;
}

QString versionLine(int major, int minor, int revision) {
    QString line =
        QCoreApplication::translate("frmAbout", "Software Version:  %1.%2").arg(major).arg(minor);
    if (revision != 0) {
        line += QCoreApplication::translate("frmAbout", "   Revision %1").arg(revision);
    }
    return line;
}

} // namespace tallyrow
