// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/readable_colours.h"

#include <algorithm>
#include <cmath>

namespace tallyrow {
namespace {

// The contrast that small text needs to read, as accessibility guidelines give it.
constexpr double kReadableContrast = 4.5;

double linear(double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double relativeLuminance(const QColor& colour) {
    const QColor rgb = colour.toRgb();
    return 0.2126 * linear(rgb.redF()) + 0.7152 * linear(rgb.greenF()) +
           0.0722 * linear(rgb.blueF());
}

} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor readableTextOn(const QColor& back, const QColor& preferred) {
    if (contrastRatio(back, preferred) >= kReadableContrast) {
        return preferred;
    }
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(back, black) >= contrastRatio(back, white) ? black : white;
}

} // namespace tallyrow
