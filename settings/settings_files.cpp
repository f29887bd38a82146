// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/settings_files.h"

#include <QFile>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace tallyrow {
namespace {

// Locks of locks deeper than this need as many stale locks in a row, each of them at least
// half a minute old; Qt never reaches them in practice.
constexpr int kLockDepth = 3;

} // namespace

QStringList lockFilesOf(const QString& settingsFile) {
    QStringList locks;
    QString lock = settingsFile + QStringLiteral(".lock");
    for (int depth = 0; depth < kLockDepth; ++depth) {
        locks.append(lock);
        lock += QStringLiteral(".rmlock");
    }
    return locks;
}

#ifdef Q_OS_UNIX

StoreAccess storeAccess(const QString& settingsFile) {
    struct stat info {};
    // stat follows links: a link to a FIFO is as bad as the FIFO. A missing file, a link to
    // nothing yet or one that cannot be followed is left to Qt, which then creates the file
    // or cannot open it, and waits for neither.
    if (::stat(QFile::encodeName(settingsFile).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
        return StoreAccess::None;
    }
    for (const QString& lock : lockFilesOf(settingsFile)) {
        if (::lstat(QFile::encodeName(lock).constData(), &info) == 0 && !S_ISREG(info.st_mode)) {
            return StoreAccess::ReadOnly;
        }
    }
    return StoreAccess::ReadAndWrite;
}

std::optional<QByteArray> regularFileBytes(const QString& path) {
    // O_NONBLOCK: should a FIFO have taken the file's place since its kind was looked at, the
    // open returns at once instead of waiting for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return std::nullopt;
    }
    struct stat info {};
    QFile file;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    return file.readAll();
}

#else

// Elsewhere there are no FIFOs to wait on in a user's folder; the store is left to Qt.
StoreAccess storeAccess(const QString& settingsFile) {
    Q_UNUSED(settingsFile);
    return StoreAccess::ReadAndWrite;
}

std::optional<QByteArray> regularFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    return file.readAll();
}

#endif

} // namespace tallyrow
