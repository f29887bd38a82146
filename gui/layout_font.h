// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The windows' stand-in fonts, sized in the pixels of their twips layout (15 twips to a
// pixel), so that a caption keeps to its control wherever the layout is drawn. A size in
// points would follow the platform's logical resolution instead (72 dots per inch on macOS,
// more where Qt's scaling is switched off), which the layout does not; where Qt scales for a
// high-resolution screen, it scales the layout and these pixels alike.

#include <QFont>
#include <QFontDatabase>
#include <QString>

#include <cmath>

namespace tallyrow {

// The pixels a size in points had at the 96 dots per inch the layout was drawn at.
inline int pixelsOfPoints(double points) {
    return static_cast<int>(std::lround(points * 96 / 72));
}

// The desktop's sans-serif face. Asked for as the desktop's own font is (the same family and
// no style hint), so that every size and weight shares the one list of fallback faces the
// font database builds for it, instead of building a list of its own (a fontconfig sort of
// every installed face, the dearest part of loading a font).
inline QFont sansSerifFont(int pixels, bool bold = false) {
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The desktop's fixed-width face.
inline QFont fixedWidthFont(int pixels, bool bold = false) {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace tallyrow
