#pragma once

// The tape handed to a text editor: a new file of its own in the temporary folder.

#include <QString>

#include <optional>
#include <string_view>

namespace tallyrow {

// Writes TEXT (UTF-8, its CR LF line breaks kept) to a new file in QDir::tempPath() named
// tallyrow-tape-XXXXXX.txt, where XXXXXX is chosen at random when the file is created.
// The file is created exclusively (a file or link planted under that name makes the
// creation fail and another name is tried) and readable and writable by its owner only.
// It is left in place for the editor, which reads it after this returns. Nothing when the
// file could not be written.
std::optional<QString> writePrivateTapeFile(std::string_view text);

} // namespace tallyrow
