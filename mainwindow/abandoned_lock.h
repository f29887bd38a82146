#pragma once

// Qt's settings writer holds FILE.lock while it writes FILE: it creates the lock file, locks
// it with flock and then writes its owner (process, program, machine) into it. A program
// killed between the creation and the writing leaves an empty lock file that no process
// holds. Qt cannot tell whose it is, so every later write waits until the file is 30
// seconds old: the next shutdown would freeze for up to half a minute.

#include <QString>

namespace tallyrow {

// Removes settingsFile + ".lock" when it is empty and no process holds it; true when it did.
// A lock file that names its owner is left to Qt, which removes it when that process is gone.
bool removeAbandonedLock(const QString& settingsFile);

} // namespace tallyrow
