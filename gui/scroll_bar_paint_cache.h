// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Qt repaints a scroll bar whenever its range or value is set, even when the handle does not
// move by a pixel: on a long tape every posted line repaints both of the tape's scroll bars
// in full. The Fusion style draws them with gradient fills, which Qt's raster painter splits
// over its thread pool. A scroll bar under this style keeps the image of its last drawing
// with everything that drawing depended on, and copies the image when nothing of that
// changed. The image is what the drawing left on the device, read back from it, and is
// copied back only to the same place of a device of the same kind: Qt's gradients round
// differently at different device positions, so a drawing made elsewhere would differ.

#include <QImage>
#include <QProxyStyle>
#include <QRect>

namespace tallyrow {

class ScrollBarPaintCache : public QProxyStyle {
public:
    // Draws as a fresh instance of the style named styleName does.
    explicit ScrollBarPaintCache(const QString& styleName);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;

private:
    // What the style draws a scroll bar from; two drawings with equal looks are the same
    // pixels.
    struct Look {
        QRect rect;
        QRect handle;
        QRect subLine;
        QRect addLine;
        QRect groove;
        int state = 0;
        int subControls = 0;
        int activeSubControls = 0;
        int orientation = 0;
        int direction = 0;
        bool atMinimum = false;
        bool atMaximum = false;
        bool empty = false;
        qint64 palette = 0;
        QRect onDevice;
        int format = 0;
        bool operator==(const Look&) const = default;
    };

    Look lookOf(const QStyleOptionComplex& option, const QWidget* widget) const;

    // An empty image when the drawing's pixels cannot be copied exactly.
    mutable QImage image_;
    mutable Look imageLook_;
};

} // namespace tallyrow
