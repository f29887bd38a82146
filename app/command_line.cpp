// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include <cstdlib>
#include <string_view>

namespace tallyrow {
namespace {

constexpr std::string_view kHelp =
    "Usage: tallyrow [--help | --version]\n"
    "A printing adding machine with a financial calculator.\n"
    "\n"
    "Started without arguments, Tallyrow opens its main window; it needs a desktop\n"
    "session (X11 or Wayland). The settings are kept in\n"
    "~/.config/tallyrow/tallyrow.ini (under $XDG_CONFIG_HOME when that is set);\n"
    "TapeEditor=PROGRAM in its [Settings] section chooses the editor that\n"
    "Tape to Notepad opens the tape with.\n"
    "\n"
    "  --help     print this help and exit\n"
    "  --version  print the version and the licence and exit\n"
    "\n"
    "The full help opens from the program's Help menu; see also tallyrow(1).\n";

constexpr std::string_view kVersion =
    "tallyrow " TALLYROW_VERSION "\n"
    "Copyright 2026 Tallyrow maintainers.\n"
    "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

int print(std::string_view text, std::FILE* out) {
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    return std::fflush(out) == 0 && written ? 0 : 1;
}

} // namespace

std::optional<int> commandLineExit(int argc, const char* const argv[], std::FILE* out,
                                   std::FILE* err) {
    if (argc == 2 && std::string_view(argv[1]) == "--help") {
        return print(kHelp, out);
    }
    if (argc == 2 && std::string_view(argv[1]) == "--version") {
        return print(kVersion, out);
    }
    if (argc > 1) {
        // The first argument that is not one of the two above, or the second of two.
        const char* unexpected = argc > 2 ? argv[2] : argv[1];
        std::fprintf(err, "tallyrow: unexpected argument '%s' (try 'tallyrow --help')\n",
                     unexpected);
        return 2;
    }
    // Without any of these Qt would abort with a page about platform plugins; one line
    // says what is missing. A display that is named but unreachable is still Qt's to report.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fprintf(err, "tallyrow: Tallyrow needs a desktop session: neither DISPLAY nor "
                          "WAYLAND_DISPLAY is set.\n");
        return 1;
    }
    return std::nullopt;
}

} // namespace tallyrow
