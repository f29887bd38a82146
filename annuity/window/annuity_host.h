// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the financial calculator needs of the rest of the program: the main window, which
// it opens beside and prints onto, and the help viewer.

#include "core/controls.h"

#include <QString>

namespace tallyrow {

class AnnuityHost {
public:
    virtual ~AnnuityHost() = default;
    // The main window's place in twips, for the first opening beside it.
    virtual int calcLeft() const = 0;
    virtual int calcTop() const = 0;
    // The main window's tape, or null while the main window is not loaded.
    virtual TextBox* calcTape() = 0;
    // Makes the main window the given width in twips; its tape follows.
    virtual void setCalcWidth(int twips) = 0;
    // Loads and shows the main window again after the user closed it.
    virtual void reloadCalc() = 0;
    // Opens the program's help file at a topic.
    virtual void showHelpContext(int context) = 0;
};

} // namespace tallyrow
