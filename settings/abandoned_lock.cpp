// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/abandoned_lock.h"

#include "settings/settings_files.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallyrow {
namespace {

#ifdef Q_OS_UNIX

bool removeIfAbandoned(const QString& lock) {
    const QByteArray path = QFile::encodeName(lock);
    // O_NOFOLLOW and O_NONBLOCK: a link is not followed and a FIFO not waited on; the kind
    // of what was opened is looked at before anything else is done with it.
    const int fd = ::open(path.constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    bool removed = false;
    struct stat opened {};
    struct stat named {};
    // A writer that is alive holds its flock until it has removed the file; the kernel drops
    // a killed one's. The name must still be the file that was opened and locked.
    if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_size == 0 &&
        ::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::lstat(path.constData(), &named) == 0 &&
        named.st_dev == opened.st_dev && named.st_ino == opened.st_ino) {
        removed = ::unlink(path.constData()) == 0;
    }
    ::close(fd);
    return removed;
}

#else

// Elsewhere Qt's lock file is not held with flock; nothing is removed.
bool removeIfAbandoned(const QString& lock) {
    Q_UNUSED(lock);
    return false;
}

#endif

} // namespace

int removeAbandonedLocks(const QString& settingsFile) {
    int removed = 0;
    for (const QString& lock : lockFilesOf(settingsFile)) {
        removed += removeIfAbandoned(lock) ? 1 : 0;
    }
    return removed;
}

} // namespace tallyrow
