// SPDX-License-Identifier: GPL-3.0-or-later
// The tape files' folder and their clean-up, and the session bus setting that keeps D-Bus
// libraries from launching a bus through PATH.

#include "mainwindow/desktop_programs.h"
#include "mainwindow/tape_file.h"
#include "tests/support/scoped_variable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <ctime>

namespace tallyrow {
namespace {

using testing::ScopedVariable;

std::string contentOf(const QString& file) {
    QFile in(file);
    return in.open(QIODevice::ReadOnly) ? in.readAll().toStdString() : std::string("(unreadable)");
}

unsigned rightsOf(const QString& file) {
    struct stat info {};
    return ::lstat(QFile::encodeName(file).constData(), &info) == 0
               ? static_cast<unsigned>(info.st_mode & 0777)
               : 0U;
}

void writeFile(const QString& path, const QByteArray& content) {
    QFile out(path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(content);
}

// Sets the last-written time of PATH (not of a link's target) to HOURS ago.
void ageBy(const QString& path, int hours) {
    const timespec times[2] = {{std::time(nullptr) - hours * 3600L, 0},
                               {std::time(nullptr) - hours * 3600L, 0}};
    ASSERT_EQ(
        ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, AT_SYMLINK_NOFOLLOW), 0);
}

TEST(TapeFile, EachFileIsNewOwnerOnlyAndHoldsTheTextAsItIs) {
    QTemporaryDir runtime;
    const ScopedVariable variable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const std::string text = "Top\r\n      12.00 +\r\n\xE2\x82\xAC 3\r\n";
    const TapeFile first = writePrivateTapeFile(text);
    const TapeFile second = writePrivateTapeFile(text);
    ASSERT_FALSE(first.path.isEmpty()) << first.error.toStdString();
    ASSERT_FALSE(second.path.isEmpty()) << second.error.toStdString();
    EXPECT_NE(first.path, second.path);
    for (const QString& path : {first.path, second.path}) {
        EXPECT_TRUE(isTapeFileName(QFileInfo(path).fileName().toStdString())) << path.toStdString();
        EXPECT_EQ(QFileInfo(path).absolutePath(), runtime.filePath(QStringLiteral("tallyrow")));
        EXPECT_EQ(rightsOf(path), 0600U);
        EXPECT_EQ(contentOf(path), text);
    }
}

TEST(TapeFile, NamesOfTapeFiles) {
    const std::pair<const char*, bool> rows[] = {
        {"tallyrow-tape-aB3xY9.txt", true},   {"tallyrow-tape-aB3xY.txt", false},
        {"tallyrow-tape-aB3xY90.txt", false}, {"tallyrow-tape-aB3x-9.txt", false},
        {"tallyrow-tape-aB3xY9.txt~", false}, {"xtallyrow-tape-aB3xY9.txt", false},
        {"tallyrow-tape-aB3xY9.TXT", false},  {"notes.txt", false},
    };
    for (const auto& [name, isTape] : rows) {
        EXPECT_EQ(isTapeFileName(name), isTape) << name;
    }
}

// Only the program's own tape files older than a day go, in both of its folders; links
// named as tape files (and what they point to), sub-folders, other names, newer files and
// files outside the folders stay.
TEST(OldTapeFiles, OnlyTheProgramsOwnOldTapeFilesAreRemoved) {
    QTemporaryDir runtime;
    QTemporaryDir cache;
    QTemporaryDir outside;
    const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const ScopedVariable cacheVariable("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    const QString inRuntime = runtime.filePath(QStringLiteral("tallyrow"));
    const QString inCache = cache.filePath(QStringLiteral("tallyrow"));
    ASSERT_TRUE(QDir().mkpath(inRuntime) && QDir().mkpath(inCache));
    const QString target = outside.filePath(QStringLiteral("tallyrow-tape-Target.txt"));
    writeFile(target, "outside");
    ageBy(target, 48);
    const struct {
        QString path;
        const char* kind; // "file", "link" or "folder"
        int hoursOld;
        bool removed;
    } rows[] = {
        {inRuntime + "/tallyrow-tape-Old001.txt", "file", 25, true},
        {inCache + "/tallyrow-tape-Old002.txt", "file", 24 * 30, true},
        {inRuntime + "/tallyrow-tape-New001.txt", "file", 23, false},
        {inRuntime + "/tallyrow-tape-Lnk001.txt", "link", 48, false},
        {inRuntime + "/tallyrow-tape-Dir001.txt", "folder", 48, false},
        {inRuntime + "/notes.txt", "file", 48, false},
        {inRuntime + "/tallyrow-tape-Old001.txt.bak", "file", 48, false},
        {runtime.filePath("tallyrow-tape-Old003.txt"), "file", 48, false},
        {outside.filePath("tallyrow-tape-Old004.txt"), "file", 48, false},
    };
    for (const auto& row : rows) {
        if (std::string_view(row.kind) == "link") {
            ASSERT_TRUE(QFile::link(target, row.path));
        } else if (std::string_view(row.kind) == "folder") {
            ASSERT_TRUE(QDir().mkdir(row.path));
        } else {
            writeFile(row.path, "tape");
        }
        ageBy(row.path, row.hoursOld);
    }

    removeOldTapeFiles();

    for (const auto& row : rows) {
        const QFileInfo file(row.path);
        EXPECT_EQ(!file.exists() && !file.isSymLink(), row.removed) << row.path.toStdString();
    }
    EXPECT_EQ(contentOf(target), "outside");
}

// A tape folder that is a link, or whose files are links, leads nowhere: nothing through it
// is removed. A missing folder is nothing to do.
TEST(OldTapeFiles, ALinkedTapeFolderIsNotSwept) {
    QTemporaryDir runtime;
    QTemporaryDir elsewhere;
    const ScopedVariable runtimeVariable("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    const ScopedVariable cacheVariable("XDG_CACHE_HOME",
                                       QFile::encodeName(runtime.filePath("no-cache")));
    removeOldTapeFiles();
    const QString old = elsewhere.filePath(QStringLiteral("tallyrow-tape-Old001.txt"));
    writeFile(old, "tape");
    ageBy(old, 48);
    ASSERT_TRUE(QFile::link(elsewhere.path(), runtime.filePath(QStringLiteral("tallyrow"))));
    removeOldTapeFiles();
    EXPECT_TRUE(QFileInfo::exists(old));
}

// The bus address is set to one that nothing connects to only when no bus is set and the
// user's own bus socket is not there.
TEST(SessionBus, DisabledOnlyWhenNoBusIsSetOrThere) {
    QTemporaryDir runtime;
    QTemporaryDir withBus;
    {
        // A listening socket where systemd keeps the user's bus.
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(withBus.filePath(QStringLiteral("bus")));
        ASSERT_LT(path.size(), static_cast<qsizetype>(sizeof(address.sun_path)));
        std::copy(path.begin(), path.end(), address.sun_path);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    const struct {
        QByteArray address; // null: unset
        QString runtime;
        QByteArray expected; // null: unset
    } rows[] = {
        {QByteArray(), runtime.path(), "disabled:"},
        {"", runtime.path(), "disabled:"},
        {QByteArray(), QString(), "disabled:"},
        {QByteArray(), withBus.path(), QByteArray()},
        {"unix:path=/run/user/1000/bus", runtime.path(), "unix:path=/run/user/1000/bus"},
        {"autolaunch:", runtime.path(), "autolaunch:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE((row.address.isNull() ? QByteArray("unset") : row.address).toStdString() +
                     " in " + row.runtime.toStdString());
        const ScopedVariable address("DBUS_SESSION_BUS_ADDRESS", row.address);
        const ScopedVariable runtimeVariable(
            "XDG_RUNTIME_DIR",
            row.runtime.isEmpty() ? QByteArray() : QFile::encodeName(row.runtime));
        keepLibrariesFromLaunchingASessionBus();
        EXPECT_EQ(qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"), !row.expected.isNull());
        EXPECT_EQ(qgetenv("DBUS_SESSION_BUS_ADDRESS"), row.expected);
    }
}

} // namespace
} // namespace tallyrow
