// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Twips and colours as the program keeps them, and their Qt forms.

#include "core/controls.h"

#include <QColor>
#include <QPalette>
#include <QWidget>

#include <cmath>

namespace tallyrow {

inline constexpr int kTwipsPerPixel = 15;

inline int twipsToPixels(double twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}
inline int pixelsToTwips(int pixels) {
    return pixels * kTwipsPerPixel;
}

// A colour value with red in the low byte; the two system colours map to the palette's
// button face and text-box background.
inline QColor toQColor(Color color, const QPalette& palette) {
    if (color == kButtonFaceColor) {
        return palette.color(QPalette::Button);
    }
    if (color == kWindowBackgroundColor) {
        return palette.color(QPalette::Base);
    }
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// Places a control in its parent's client area, in twips.
inline void placeInTwips(QWidget* widget, int left, int top, int width, int height) {
    widget->setGeometry(twipsToPixels(left), twipsToPixels(top), twipsToPixels(width),
                        twipsToPixels(height));
}

inline Color fromQColor(const QColor& color) {
    return static_cast<Color>(color.red()) | (static_cast<Color>(color.green()) << 8) |
           (static_cast<Color>(color.blue()) << 16);
}

} // namespace tallyrow
