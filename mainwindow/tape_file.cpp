// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/tape_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QTemporaryFile>
#else
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#endif

namespace tallyrow {
namespace {

constexpr std::string_view kPrefix = "tallyrow-tape-";
constexpr std::string_view kSuffix = ".txt";
constexpr std::size_t kRandomLength = 6;
constexpr std::string_view kFolderName = "tallyrow";

bool isNameCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

QString absoluteFolderFrom(const char* variable) {
    const QString folder = QFile::decodeName(qgetenv(variable));
    return QDir::isAbsolutePath(folder) ? QDir::cleanPath(folder) : QString();
}

QString ownFolderIn(const QString& parent) {
    return parent.isEmpty() ? QString() : parent + QLatin1Char('/') + QLatin1String(kFolderName);
}

// $XDG_RUNTIME_DIR/tallyrow, when the runtime folder is set and there.
QString runtimeTapeFolder() {
    const QString runtime = absoluteFolderFrom("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime).isDir() ? ownFolderIn(runtime) : QString();
}

// $XDG_CACHE_HOME/tallyrow, or ~/.cache/tallyrow.
QString cacheTapeFolder() {
    QString cache = absoluteFolderFrom("XDG_CACHE_HOME");
    if (cache.isEmpty()) {
        const QString home = absoluteFolderFrom("HOME");
        cache = home.isEmpty() ? QString() : home + QStringLiteral("/.cache");
    }
    return ownFolderIn(cache);
}

QString failure(const QString& folder, const QString& reason) {
    return folder + QStringLiteral(": ") + reason;
}

#ifndef Q_OS_WIN

QString randomTapeFileName() {
    static constexpr char kCharacters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString name = QLatin1String(kPrefix);
    for (std::size_t i = 0; i < kRandomLength; ++i) {
        name += QLatin1Char(kCharacters[QRandomGenerator::global()->bounded(62)]);
    }
    return name + QLatin1String(kSuffix);
}

QString systemReason(int error) {
    return qt_error_string(error);
}

// FOLDER opened without following a link, when it is a folder of this user's: -1 otherwise,
// with errno saying why.
int openOwnFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || info.st_uid != ::geteuid()) {
        ::close(fd);
        errno = EPERM;
        return -1;
    }
    return fd;
}

// The tape folder, created owner-only when missing, opened for creating files in it.
int openTapeFolderForWriting(const QString& folder, QString& error) {
    const QByteArray path = QFile::encodeName(folder);
    // The cache folder itself may be missing on a fresh account.
    QDir().mkpath(QFileInfo(folder).path());
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        error = failure(folder, systemReason(errno));
        return -1;
    }
    const int fd = openOwnFolder(path);
    if (fd < 0) {
        const bool notOwnFolder = errno == EPERM || errno == ELOOP || errno == ENOTDIR;
        // The message box translates the program's own reasons (gui/message_translation.h).
        error = failure(folder, notOwnFolder ? QString::fromUtf8(QT_TRANSLATE_NOOP(
                                                   "Messages", "not a folder of this user's own"))
                                             : systemReason(errno));
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) == 0 && (info.st_mode & 077) != 0) {
        ::fchmod(fd, 0700);
    }
    return fd;
}

// Writes all of TEXT to FD; the errno of the failure, or 0.
int writeAll(int fd, std::string_view text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return 0;
}

void removeOldTapeFilesIn(const QString& folder, std::time_t cutoff) {
    if (folder.isEmpty()) {
        return;
    }
    const int fd = openOwnFolder(QFile::encodeName(folder));
    if (fd < 0) {
        return;
    }
    DIR* listing = ::fdopendir(fd);
    if (listing == nullptr) {
        ::close(fd);
        return;
    }
    while (const dirent* entry = ::readdir(listing)) {
        if (!isTapeFileName(entry->d_name)) {
            continue;
        }
        struct stat info {};
        if (::fstatat(fd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid() && info.st_mtime < cutoff) {
            ::unlinkat(fd, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

#endif

} // namespace

QString tapeFolder() {
    const QString runtime = runtimeTapeFolder();
    return runtime.isEmpty() ? cacheTapeFolder() : runtime;
}

bool isTapeFileName(std::string_view name) {
    if (name.size() != kPrefix.size() + kRandomLength + kSuffix.size() ||
        !name.starts_with(kPrefix) || !name.ends_with(kSuffix)) {
        return false;
    }
    const std::string_view random = name.substr(kPrefix.size(), kRandomLength);
    return std::all_of(random.begin(), random.end(), isNameCharacter);
}

#ifdef Q_OS_WIN

// The user's temporary folder is the user's own on Windows.
TapeFile writePrivateTapeFile(std::string_view text) {
    const QString folder = QDir::tempPath();
    QTemporaryFile file(folder + QStringLiteral("/tallyrow-tape-XXXXXX.txt"));
    if (!file.open()) {
        return {{}, failure(folder, file.errorString())};
    }
    const QString path = file.fileName();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.flush()) {
        return {{}, failure(folder, file.errorString())};
    }
    file.setAutoRemove(false);
    file.close();
    return {path, {}};
}

void removeOldTapeFiles() {}

#else

TapeFile writePrivateTapeFile(std::string_view text) {
    const QString folder = tapeFolder();
    if (folder.isEmpty()) {
        return {{},
                QString::fromUtf8(QT_TRANSLATE_NOOP(
                    "Messages", "neither XDG_RUNTIME_DIR nor HOME names a folder"))};
    }
    QString error;
    const int dir = openTapeFolderForWriting(folder, error);
    if (dir < 0) {
        return {{}, error};
    }
    // A name that is taken (by an earlier tape, or by anything planted there) is never
    // opened: O_EXCL fails on it, links included, and another name is tried.
    constexpr int kAttempts = 100;
    int fd = -1;
    QByteArray name;
    for (int attempt = 0; attempt < kAttempts && fd < 0; ++attempt) {
        name = QFile::encodeName(randomTapeFileName());
        fd = ::openat(dir, name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                      0600);
        if (fd < 0 && errno != EEXIST) {
            break;
        }
    }
    if (fd < 0) {
        error = failure(folder, systemReason(errno));
        ::close(dir);
        return {{}, error};
    }
    int problem = writeAll(fd, text);
    if (::close(fd) != 0 && problem == 0) {
        problem = errno;
    }
    if (problem != 0) {
        // Half a tape is of no use to anybody.
        ::unlinkat(dir, name.constData(), 0);
        ::close(dir);
        return {{}, failure(folder, systemReason(problem))};
    }
    ::close(dir);
    return {folder + QLatin1Char('/') + QFile::decodeName(name), {}};
}

void removeOldTapeFiles() {
    constexpr std::time_t kOneDay = 24 * 60 * 60;
    const std::time_t cutoff = std::time(nullptr) - kOneDay;
    const QString runtime = runtimeTapeFolder();
    const QString cache = cacheTapeFolder();
    removeOldTapeFilesIn(runtime, cutoff);
    if (cache != runtime) {
        removeOldTapeFilesIn(cache, cutoff);
    }
}

#endif

} // namespace tallyrow
