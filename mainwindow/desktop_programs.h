// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Programs started on the desktop: detached processes, never through a shell, each found
// by a full path.

#include "core/controls.h"

#include <QString>

#include <string_view>

namespace tallyrow {

// The desktop's opener that shows a file in the user's default application for it.
inline constexpr std::string_view kDesktopOpener = "xdg-open";

// The full path of PROGRAM: an absolute path as it is, a bare name looked up in the folders
// of PATH that are absolute paths. A "." or empty entry of PATH, or a relative folder, would
// make the current folder choose what runs, so they are passed over, and so is a relative
// path with a folder in it. Empty when nothing executable is found.
QString findProgram(const QString& program);

// To be called at the very start of main, before Qt: a D-Bus library that finds no session
// bus launches one with dbus-launch, which it looks for along PATH, where a "." or empty
// entry runs a dbus-launch of the current folder. When no bus is set and the user's own bus
// socket ($XDG_RUNTIME_DIR/bus) is not there either, this process's DBUS_SESSION_BUS_ADDRESS
// becomes "disabled:", an address of no transport, which no library connects to or launches
// anything for. Only this process's environment changes; the programs it starts (the
// opener, the editor) inherit it, as they inherit its current folder and PATH, and so do
// not launch one either.
void keepLibrariesFromLaunchingASessionBus();

class DesktopPrograms : public Programs {
public:
    // PROGRAM is found by findProgram; false when it is not found or does not start.
    bool start(std::string_view program, const std::vector<std::string>& arguments) override;
    // Windows: Notepad with the file. Elsewhere the desktop's default application for the
    // file, through xdg-open (which reads the user's mimeapps.list), so that the user's own
    // editor opens it. False when there is no opener or it does not start.
    bool openInTextEditor(std::string_view file) override;
};

} // namespace tallyrow
