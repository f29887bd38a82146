// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Places a top-level window by its outer frame, as the settings store keeps it.
//
// The frame is the window manager's, and its margins are known only once the manager has
// framed the shown window: on X11 the manager announces them in the window's
// _NET_FRAME_EXTENTS property after mapping, and Qt, which reads that property only when
// the window is configured, may keep counting them as 0. A place and size given before
// the frame is known would make the client area as large as the outer window should be,
// so every start would grow the window by its title bar and move it by its height. The
// keeper remembers the outer rectangle asked for and sets it again, with the margins the
// manager announces, when they come to light; and it reports the outer rectangle from
// those margins too.

#include <QAbstractNativeEventFilter>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>

namespace tallyrow {

class OuterFrame : public QObject, public QAbstractNativeEventFilter {
public:
    explicit OuterFrame(QWidget* window);
    ~OuterFrame() override;
    OuterFrame(const OuterFrame&) = delete;
    OuterFrame& operator=(const OuterFrame&) = delete;

    // Sets the outer frame's place and size (pixels).
    void setGeometry(const QRect& outer);
    // Sets the outer frame's place and keeps the window's size (a fixed-size window).
    void move(const QPoint& outerTopLeft);

    // The outer frame as it is: the client area with the frame's margins around it.
    QRect geometry() const;
    // True while the frame is the one last asked for, or is still being made so: the
    // window's place and size are then the ones asked for, whatever is reported meanwhile.
    bool settling() const { return wanted_.has_value(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QWidget* window_;
    QPointer<QWindow> watchedHandle_;
    // The outer rectangle last asked for, while the frame it was set with may still change.
    std::optional<QRect> wanted_;
    bool keepSize_ = false;
    QMargins appliedMargins_;
    // The margins the manager announced, where it announces them (X11); else Qt's.
    std::optional<QMargins> announced_;
    // The native window the announced margins were read from, and the property's atom (0
    // until first needed): a property change of any other name leaves the margins as they
    // were, and asking the server again for each would cost two round trips apiece: Qt sets
    // a score of properties as it shows the window, all of them notified before its first
    // paint.
    quint32 announcedWindow_ = 0;
    quint32 extentsAtom_ = 0;
    bool applying_ = false;

    QMargins margins() const;
    void readAnnouncedMargins();
    bool extentsMayHaveChanged(quint32 window, quint32 property) const;
    void apply();
    void frameMayHaveChanged();
    void watchHandle();
};

} // namespace tallyrow
