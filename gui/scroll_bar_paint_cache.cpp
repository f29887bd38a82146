// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/scroll_bar_paint_cache.h"

#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionSlider>

#include <cmath>

namespace tallyrow {

namespace {

bool whole(qreal value) {
    return value == std::round(value);
}

// The device painted on: for a widget, the window's backing store behind it.
const QPaintDevice* deviceUnder(const QPainter& painter) {
    const QPaintEngine* engine = painter.paintEngine();
    return engine != nullptr ? engine->paintDevice() : nullptr;
}

// Where the drawing of rect lands on an image device, in whole pixels; an empty rectangle
// when the device is no image, or the drawing is scaled, turned or blended, so that no copy
// of pixels can stand in for it.
QRect placeOnImage(const QPainter& painter, const QRect& rect) {
    const QPaintDevice* device = deviceUnder(painter);
    const QTransform& transform = painter.deviceTransform();
    if (device == nullptr || device->devType() != QInternal::Image ||
        transform.type() > QTransform::TxScale || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver) {
        return {};
    }
    const QRectF mapped = transform.mapRect(QRectF(rect));
    if (!whole(mapped.x()) || !whole(mapped.y()) || !whole(mapped.width()) ||
        !whole(mapped.height())) {
        return {};
    }
    return mapped.toRect();
}

// Whether the painting may touch every pixel of the place: only then does the device hold the
// whole drawing afterwards.
bool unclipped(QPainter& painter, const QRect& rect, const QRect& onDevice) {
    const QRegion system = painter.paintEngine()->systemClip();
    if (!system.isEmpty() && !system.contains(onDevice)) {
        return false;
    }
    return !painter.hasClipping() || painter.clipRegion().contains(rect);
}

} // namespace

ScrollBarPaintCache::ScrollBarPaintCache(const QString& styleName)
    : QProxyStyle(QStyleFactory::create(styleName)) {}

ScrollBarPaintCache::Look ScrollBarPaintCache::lookOf(const QStyleOptionComplex& option,
                                                      const QWidget* widget) const {
    const auto& slider = static_cast<const QStyleOptionSlider&>(option);
    const auto rectOf = [&](SubControl part) {
        return subControlRect(CC_ScrollBar, &slider, part, widget);
    };
    Look look;
    look.rect = slider.rect;
    look.handle = rectOf(SC_ScrollBarSlider);
    look.subLine = rectOf(SC_ScrollBarSubLine);
    look.addLine = rectOf(SC_ScrollBarAddLine);
    look.groove = rectOf(SC_ScrollBarGroove);
    look.state = static_cast<int>(slider.state);
    look.subControls = static_cast<int>(slider.subControls);
    look.activeSubControls = static_cast<int>(slider.activeSubControls);
    look.orientation = static_cast<int>(slider.orientation);
    look.direction = static_cast<int>(slider.direction);
    look.atMinimum =
        slider.sliderValue == slider.minimum || slider.sliderPosition == slider.minimum;
    look.atMaximum =
        slider.sliderValue == slider.maximum || slider.sliderPosition == slider.maximum;
    look.empty = slider.minimum == slider.maximum;
    look.palette = slider.palette.cacheKey();
    return look;
}

void ScrollBarPaintCache::drawComplexControl(ComplexControl control,
                                             const QStyleOptionComplex* option, QPainter* painter,
                                             const QWidget* widget) const {
    const QRect onDevice =
        control == CC_ScrollBar && qstyleoption_cast<const QStyleOptionSlider*>(option) != nullptr
            ? placeOnImage(*painter, option->rect)
            : QRect();
    if (onDevice.isEmpty()) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto& device = static_cast<const QImage&>(*deviceUnder(*painter));
    Look look = lookOf(*option, widget);
    look.onDevice = onDevice;
    look.format = static_cast<int>(device.format());
    if (!image_.isNull() && look == imageLook_) {
        // A plain copy of memory: Source over an opaque image would blend span by span.
        painter->save();
        painter->setCompositionMode(QPainter::CompositionMode_Source);
        painter->drawImage(option->rect.topLeft(), image_);
        painter->restore();
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    if (unclipped(*painter, option->rect, onDevice)) {
        image_ = device.copy(onDevice);
        image_.setDevicePixelRatio(device.devicePixelRatio());
        imageLook_ = look;
    }
}

} // namespace tallyrow
