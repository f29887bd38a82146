// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/journal_file.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace tallyrow {

namespace {
JournalReading readFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        JournalReading reading;
        reading.damage = "The journal " + path.toStdString() + " cannot be read.";
        return reading;
    }
    const QByteArray bytes = file.readAll();
    return readJournal(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}
} // namespace

QString defaultJournalFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

JournalFile::JournalFile(QString folder) : folder_(std::move(folder)) {}

JournalFile::~JournalFile() = default;

QString JournalFile::runningPath() const {
    return QDir(folder_).filePath(QStringLiteral("session.journal"));
}

QString JournalFile::keptPath() const {
    return QDir(folder_).filePath(QStringLiteral("kept.journal"));
}

bool JournalFile::lock() {
    // A home folder that is not there is not made for the journal's sake: the program then
    // runs without one, as it runs without its settings file.
    const QString home = QDir::homePath();
    if (folder_.startsWith(home + QLatin1Char('/')) && !QFileInfo(home).isDir()) {
        return false;
    }
    if (folder_.isEmpty() || !QDir().mkpath(folder_)) {
        return false;
    }
    lock_ = std::make_unique<QLockFile>(QDir(folder_).filePath(QStringLiteral("journal.lock")));
    // A copy killed while it held the lock left its process number behind: a lock whose
    // process is gone is taken over at once.
    lock_->setStaleLockTime(0);
    if (!lock_->tryLock(0)) {
        lock_.reset();
        return false;
    }
    return true;
}

bool JournalFile::interruptedExists() const {
    return QFile::exists(runningPath());
}

JournalReading JournalFile::readInterrupted() const {
    return readFile(runningPath());
}

bool JournalFile::keptExists() const {
    return QFile::exists(keptPath());
}

JournalReading JournalFile::readKept() const {
    return readFile(keptPath());
}

bool JournalFile::begin(const std::vector<JournalRecord>& records) {
    if (lock_ == nullptr) {
        return false;
    }
    // The restored records are written whole under another name first, so a crash now
    // still leaves one complete journal behind.
    QSaveFile fresh(runningPath());
    if (!fresh.open(QIODevice::WriteOnly)) {
        return false;
    }
    std::string text = std::string(kJournalFirstLine) + "\n";
    for (const JournalRecord& record : records) {
        text += journalLine(record);
    }
    fresh.write(text.data(), static_cast<qint64>(text.size()));
    if (!fresh.commit()) {
        return false;
    }
    QFile::remove(keptPath());
    // A journal rewritten whole (a corrected session) goes on from its new file.
    file_.close();
    file_.setFileName(runningPath());
    return file_.open(QIODevice::WriteOnly | QIODevice::Append);
}

void JournalFile::write(const JournalRecord& record) {
    if (!file_.isOpen()) {
        return;
    }
    const std::string line = journalLine(record);
    file_.write(line.data(), static_cast<qint64>(line.size()));
    // Into the system's hands at once: a program killed after this has lost nothing.
    file_.flush();
}

void JournalFile::finish(bool keep) {
    if (!file_.isOpen()) {
        return;
    }
    file_.close();
    if (keep) {
        QFile::remove(keptPath());
        QFile::rename(runningPath(), keptPath());
    } else {
        QFile::remove(runningPath());
    }
    if (lock_ != nullptr) {
        lock_->unlock();
    }
}

} // namespace tallyrow
