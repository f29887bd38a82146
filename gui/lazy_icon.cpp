// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/lazy_icon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

#include <optional>

namespace tallyrow {

namespace {

// Builds the icon from its files on first use and hands each request to it. QIcon asks its
// engine for a pixmap at one of two entries: at a pixel ratio of 1 for a size, above 1 for a
// size in device pixels with the ratio; each goes to the built icon so that it reaches the
// built icon's engine with the same values.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(std::vector<IconFile> files) : files_(std::move(files)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return loaded().pixmap(size, 1.0, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state,
                         qreal scale) override {
        if (!(scale > 1.0)) {
            return pixmap(size, mode, state);
        }
        return loaded().pixmap(size / scale, scale, mode, state);
    }
    // A picture engine's actual size is the size of the pixmap it gives.
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return pixmap(size, mode, state).size();
    }
    // The rectangle comes aligned to the actual size already, which keeps it as it is.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return loaded().availableSizes(mode, state);
    }
    bool isNull() override { return files_.empty(); }
    QString key() const override { return QStringLiteral("tallyrow-lazy"); }
    QIconEngine* clone() const override { return new LazyIconEngine(files_); }

private:
    const QIcon& loaded() {
        if (!icon_) {
            icon_.emplace();
            for (const IconFile& file : files_) {
                icon_->addFile(file.path, {}, file.mode, file.state);
            }
        }
        return *icon_;
    }

    std::vector<IconFile> files_;
    std::optional<QIcon> icon_;
};

} // namespace

QIcon lazyIcon(std::vector<IconFile> files) {
    return QIcon(new LazyIconEngine(std::move(files)));
}

} // namespace tallyrow
