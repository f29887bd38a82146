// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The session journal on disk, in the user's data folder: one file for the running session,
// appended to and flushed at each record, and one kept after a normal shutdown when the
// tape is to be kept between runs. A lock file keeps a second running copy of the program
// from writing the same journal.

#include "engine/session_journal.h"

#include <QFile>
#include <QLockFile>
#include <QString>

#include <memory>
#include <vector>

namespace tallyrow {

// The folder the program keeps its journal in when nobody chose another.
QString defaultJournalFolder();

class JournalFile : public JournalSink {
public:
    explicit JournalFile(QString folder);
    ~JournalFile() override;
    JournalFile(const JournalFile&) = delete;
    JournalFile& operator=(const JournalFile&) = delete;

    // Takes the folder's lock; false when another running copy holds it or the folder
    // cannot be made.
    bool lock();

    // The journal of a session that ended without the normal shutdown, if there is one.
    bool interruptedExists() const;
    JournalReading readInterrupted() const;
    // The journal a normal shutdown kept for the next start, if there is one.
    bool keptExists() const;
    JournalReading readKept() const;

    // Starts this session's journal holding RECORDS, the ones restored or those of the
    // corrected session, in place of the previous journals; a crash meanwhile leaves one
    // whole journal, the old or the new. False when the file cannot be written.
    bool begin(const std::vector<JournalRecord>& records);
    void write(const JournalRecord& record) override;
    // The normal shutdown: the journal is kept for the next start or removed.
    void finish(bool keep);

    bool writing() const { return file_.isOpen(); }
    QString runningPath() const;
    QString keptPath() const;

private:
    QString folder_;
    std::unique_ptr<QLockFile> lock_;
    QFile file_;
};

} // namespace tallyrow
