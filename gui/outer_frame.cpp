// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/outer_frame.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

#ifdef TALLYROW_HAS_XCB
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

#include <algorithm>
#include <cstdlib>

namespace tallyrow {

OuterFrame::OuterFrame(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

OuterFrame::~OuterFrame() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

QMargins OuterFrame::margins() const {
    if (announced_) {
        return *announced_;
    }
    const QRect frame = window_->frameGeometry();
    const QRect client = window_->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QRect OuterFrame::geometry() const {
    return window_->geometry().marginsAdded(margins());
}

// The manager's own word on its frame, asked of the X server: a missing property (not yet
// framed, or a manager that draws none) is no frame.
void OuterFrame::readAnnouncedMargins() {
#ifdef TALLYROW_HAS_XCB
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    if (x11 == nullptr || !window_->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    xcb_connection_t* connection = x11->connection();
    if (extentsAtom_ == 0) {
        static constexpr char kName[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* atom = xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, 1, sizeof kName - 1, kName), nullptr);
        if (atom == nullptr) {
            return;
        }
        extentsAtom_ = atom->atom;
        std::free(atom);
    }
    const auto window = static_cast<xcb_window_t>(window_->internalWinId());
    if (extentsAtom_ == XCB_ATOM_NONE) {
        // No client has named the property yet, so no window has it.
        announced_ = QMargins();
        announcedWindow_ = window;
        return;
    }
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, extentsAtom_, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    QMargins margins;
    if (reply != nullptr && reply->type == XCB_ATOM_CARDINAL && reply->format == 32 &&
        xcb_get_property_value_length(reply) == 16) {
        const auto* extents = static_cast<const quint32*>(xcb_get_property_value(reply));
        // left, right, top, bottom
        margins = QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                           static_cast<int>(extents[1]), static_cast<int>(extents[3]));
    }
    std::free(reply);
    announced_ = margins;
    announcedWindow_ = window;
#endif
}

// The property's value changes only with a notification of its own name on that window, so
// what was read stays true until one comes. While the name is not known to the server (atom
// 0), every change is read, as before the name was asked for.
bool OuterFrame::extentsMayHaveChanged(quint32 window, quint32 property) const {
    return !announced_ || announcedWindow_ != window || extentsAtom_ == 0 ||
           property == extentsAtom_;
}

void OuterFrame::setGeometry(const QRect& outer) {
    wanted_ = outer;
    keepSize_ = false;
    apply();
}

void OuterFrame::move(const QPoint& outerTopLeft) {
    wanted_ = QRect(outerTopLeft, geometry().size());
    keepSize_ = true;
    apply();
}

// The client area is placed and sized (setGeometry, which Qt documents as excluding the
// frame), so the result does not depend on how the manager reads a requested position.
void OuterFrame::apply() {
    const QMargins frame = margins();
    const QRect outer = *wanted_;
    const QSize size = keepSize_
                           ? window_->size()
                           : QSize(std::max(1, outer.width() - frame.left() - frame.right()),
                                   std::max(1, outer.height() - frame.top() - frame.bottom()));
    applying_ = true;
    window_->setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), size));
    applying_ = false;
    appliedMargins_ = frame;
    if (keepSize_) {
        wanted_->setSize(geometry().size());
    }
    watchHandle();
}

// The platform window reports its exposure, which follows the manager's framing, to itself
// rather than to the widget.
void OuterFrame::watchHandle() {
    QWindow* handle = window_->windowHandle();
    if (handle != nullptr && handle != watchedHandle_) {
        handle->installEventFilter(this);
        watchedHandle_ = handle;
    }
}

void OuterFrame::frameMayHaveChanged() {
    if (!wanted_ || applying_ || !window_->isVisible()) {
        return;
    }
    // A maximized, minimized or full-screen window has the manager's geometry; whatever
    // comes after it is the user's.
    if ((window_->windowState() &
         (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) != 0) {
        wanted_.reset();
        return;
    }
    if (margins() != appliedMargins_) {
        apply();
    } else if (geometry() != *wanted_) {
        // Moved or sized by someone else, the user or the manager's own rules: theirs stands.
        wanted_.reset();
    }
}

bool OuterFrame::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Expose:
    case QEvent::WindowActivate:
    case QEvent::WindowStateChange:
        frameMayHaveChanged();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// On X11 every property change of the window is a chance that the frame's extents were
// announced; they are read then, and the frame set again if it was set without them.
bool OuterFrame::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
    Q_UNUSED(result);
#ifdef TALLYROW_HAS_XCB
    if (eventType != "xcb_generic_event_t" || !window_->testAttribute(Qt::WA_WState_Created)) {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) {
        return false;
    }
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window == static_cast<xcb_window_t>(window_->internalWinId())) {
        if (extentsMayHaveChanged(notify->window, notify->atom)) {
            readAnnouncedMargins();
        }
        frameMayHaveChanged();
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

} // namespace tallyrow
