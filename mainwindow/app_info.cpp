#include "mainwindow/app_info.h"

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
        QStringLiteral("Copyright \u00A9 2026 the Tallyrow maintainers."),
        QStringLiteral("Tallyrow"),
        QStringLiteral("E-mail: tallyrow@example.org\nWeb: https://tallyrow.example.org"),
    };
    return info;
}

QString versionLine(int major, int minor, int revision) {
    QString line = QStringLiteral("Software Version:  %1.%2").arg(major).arg(minor);
    if (revision != 0) {
        line += QStringLiteral("   Revision %1").arg(revision);
    }
    return line;
}

} // namespace tallyrow
