// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The files of a settings store on disk: FILE itself, and the lock files Qt's writer takes
// beside it. Qt holds FILE.lock while it writes FILE; to remove a stale FILE.lock it first
// takes FILE.lock.rmlock, and to remove a stale one of those FILE.lock.rmlock.rmlock.
//
// Something other than a regular file in one of these places would stop the program for
// good: opening a FIFO waits for a writer that never comes, reading a device may never end,
// and Qt's lock waits for ever on a lock it can neither read nor remove (a folder, a link
// that leads nowhere). Such places are found from the kinds of the files alone, without
// opening any of them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

namespace tallyrow {

// FILE.lock and the locks Qt takes to remove a stale one, in the order it takes them.
QStringList lockFilesOf(const QString& settingsFile);

enum class StoreAccess {
    ReadAndWrite,
    // A lock stands in the way: the file may be read, but a write would wait on the lock.
    ReadOnly,
    // The file itself is not a regular file: it is neither read nor written.
    None,
};

// What may be done with the store at settingsFile. A missing file, and a link to a regular
// file or to where a file may be created (a user's own arrangement of their folder), are as
// good as a regular file; a lock file counts only as a regular file of its own, as Qt makes
// it, never through a link.
StoreAccess storeAccess(const QString& settingsFile);

// The bytes of the regular file at path, following links; nothing when it is missing, not a
// regular file or cannot be read. A FIFO put there in the meantime is never waited on.
std::optional<QByteArray> regularFileBytes(const QString& path);

} // namespace tallyrow
