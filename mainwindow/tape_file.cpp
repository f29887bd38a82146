#include "mainwindow/tape_file.h"

#include <QDir>
#include <QTemporaryFile>

namespace tallyrow {

std::optional<QString> writePrivateTapeFile(std::string_view text) {
    // QTemporaryFile opens with O_CREAT | O_EXCL and owner-only rights, and replaces the
    // X's with random characters; the ".txt" ending lets the desktop see plain text.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/tallyrow-tape-XXXXXX.txt"));
    if (!file.open()) {
        return std::nullopt;
    }
    // Asking for the name gives the file its name on disk now (on Linux it may have been
    // created without one), so that the name returned is the file written.
    const QString path = file.fileName();
    const auto size = static_cast<qint64>(text.size());
    if (file.write(text.data(), size) != size || !file.flush()) {
        return std::nullopt;
    }
    file.setAutoRemove(false);
    file.close();
    return path;
}

} // namespace tallyrow
