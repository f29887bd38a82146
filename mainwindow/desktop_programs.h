#pragma once

// Programs started on the desktop: detached processes, never through a shell.

#include "engine/controls.h"

namespace tallyrow {

class DesktopPrograms : public Programs {
public:
    bool start(std::string_view program, const std::vector<std::string>& arguments) override;
    // Windows: Notepad with the file. Elsewhere the desktop's default application for the
    // file, through xdg-open (which reads the user's mimeapps.list), so that the user's own
    // editor opens it. False when there is no opener or it does not start.
    bool openInTextEditor(std::string_view file) override;
};

} // namespace tallyrow
