// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape handed to a text editor: a new file of its own in a folder of the program's own.
// The editor reads the file after the hand-off, so it cannot be removed then; instead the
// program removes its tape files once they are a day old, at start-up and at exit.

#include <QString>

#include <string_view>

namespace tallyrow {

// The program's folder for tape files: $XDG_RUNTIME_DIR/tallyrow when the user's runtime
// folder is set (an absolute path to a folder), else $XDG_CACHE_HOME/tallyrow, or
// ~/.cache/tallyrow when that is not set. Empty when neither can be named.
QString tapeFolder();

struct TapeFile {
    QString path;  // the file written; empty when it could not be
    QString error; // why not: the folder and the system's reason
};

// Writes TEXT (UTF-8, its CR LF line breaks kept) to a new file in tapeFolder() named
// tallyrow-tape-XXXXXX.txt, where XXXXXX is chosen at random when the file is created.
// The folder is created owner-only (0700) when missing, and used only when it is a folder
// (not a link) of this user; rights given to others are taken back. The file is created
// exclusively (a file or link planted under that name makes the creation fail and another
// name is tried) and readable and writable by its owner only. It is left in place for the
// editor. A file that could not be written whole is removed.
TapeFile writePrivateTapeFile(std::string_view text);

// Whether NAME is the name of one of the program's tape files.
bool isTapeFileName(std::string_view name);

// Removes, from the tape folder and from the other folder tapeFolder() may choose (runtime
// or cache), the tape files last written more than a day ago. Only regular files of this
// user named as tape files, directly in a folder of this user's own: links are never
// followed or removed, other names and sub-folders are left alone. One small folder read
// each; a folder that is missing is nothing to do.
void removeOldTapeFiles();

// Removes old tape files when made and again when ended: an object of main's, so that the
// program's start-up and its exit both do it.
class OldTapeFileSweep {
public:
    OldTapeFileSweep() { removeOldTapeFiles(); }
    ~OldTapeFileSweep() { removeOldTapeFiles(); }
    OldTapeFileSweep(const OldTapeFileSweep&) = delete;
    OldTapeFileSweep& operator=(const OldTapeFileSweep&) = delete;
};

} // namespace tallyrow
