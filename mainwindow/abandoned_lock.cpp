#include "mainwindow/abandoned_lock.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallyrow {

bool removeAbandonedLock(const QString& settingsFile) {
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(settingsFile + QStringLiteral(".lock"));
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool removed = false;
    struct stat info {};
    // A writer that is alive holds its flock until it has removed the file; the kernel drops
    // a killed one's.
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == 0 &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0) {
        removed = ::unlink(path.constData()) == 0;
    }
    ::close(fd);
    return removed;
#else
    // Elsewhere Qt's lock file is not held with flock; nothing is removed.
    Q_UNUSED(settingsFile);
    return false;
#endif
}

} // namespace tallyrow
