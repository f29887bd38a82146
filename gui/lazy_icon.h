// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// An icon whose pictures are read when it is first drawn or measured, not when it is made.
// A QIcon given picture files without their sizes decodes every file at once to learn them;
// the main window's toggle buttons make six such icons before the window is first shown, and
// decoding them there delays the window's first appearance for pictures it paints later.

#include <QIcon>
#include <QString>

#include <utility>
#include <vector>

namespace tallyrow {

// One picture file of an icon, for a mode and state, as QIcon::addFile takes it; a file with
// a high-density variant ("name@2x.png") gets it as QIcon::addFile gives it.
struct IconFile {
    QString path;
    QIcon::Mode mode = QIcon::Normal;
    QIcon::State state = QIcon::Off;
};

QIcon lazyIcon(std::vector<IconFile> files);

} // namespace tallyrow
