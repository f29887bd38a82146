// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt's settings writer holds FILE.lock while it writes FILE: it creates the lock file, locks
// it with flock and then writes its owner (process, program, machine) into it. To remove a
// lock whose owner is gone it takes FILE.lock.rmlock the same way (and, for a stale one of
// those, FILE.lock.rmlock.rmlock). A program killed between creating one of them and writing
// its owner leaves an empty file that no process holds. Qt cannot tell whose it is, so it
// waits until the file is 30 seconds old: with an empty FILE.lock every later write waits,
// with an empty FILE.lock.rmlock every write that finds a stale FILE.lock. Either way the next
// shutdown would freeze for half a minute.

#include <QString>

namespace tallyrow {

// Removes each of Qt's lock files beside settingsFile that is an empty regular file no
// process holds; returns how many it removed. A lock file that names its owner is left to
// Qt, which removes it when that process is gone; anything else (a FIFO, a folder, a link)
// is neither opened nor removed.
int removeAbandonedLocks(const QString& settingsFile);

} // namespace tallyrow
