// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The program's own help window: the HTML help file in a text browser. One window serves
// every request while it is open; after the user closes it the next request opens a new one.

#include "core/controls.h"

#include <QPointer>
#include <QString>
#include <QTextBrowser>

#include <memory>

namespace tallyrow {

class HelpViewer : public HelpRequests {
public:
    HelpViewer() = default;
    ~HelpViewer() override;
    HelpViewer(const HelpViewer&) = delete;
    HelpViewer& operator=(const HelpViewer&) = delete;

    // kHelpContents shows the file from its start; "context N" at the anchor context-N. A
    // file that cannot be read shows a message saying so in the window instead.
    void showHelp(std::string_view file, std::string_view command) override;

    // The help window while it is open, or null.
    QTextBrowser* window() const { return window_; }

private:
    QPointer<QTextBrowser> window_;
    QTextBrowser& openWindow();
};

// GIVEN, the help requests a caller passed in, or where it passed none the program's own
// viewer, which OWN then keeps for as long as the caller lives.
HelpRequests* givenHelpOrOwnViewer(HelpRequests* given, std::unique_ptr<HelpRequests>& own);

// The anchor a help command asks for: "" for the contents (and for a command we do not
// know, which opens the contents too), "context-N" for "context N".
QString helpAnchor(std::string_view command);

} // namespace tallyrow
