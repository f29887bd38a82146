// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/access_key_clicks.h"

#include <QAbstractButton>
#include <QEvent>
#include <QShortcutEvent>

namespace tallyrow {
namespace {

class AccessKeyClicks : public QObject {
public:
    using QObject::QObject;

protected:
    // A button receives shortcut events only for its own access key.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Shortcut ||
            static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
            // Two controls with the same letter: Qt moves the focus between them.
            return false;
        }
        auto* button = static_cast<QAbstractButton*>(watched);
        // As Qt's animated click does: a checkable button takes the focus.
        if (button->isCheckable() && (button->focusPolicy() & Qt::ClickFocus) != 0) {
            button->setFocus(Qt::ShortcutFocusReason);
        }
        button->click();
        return true;
    }
};

} // namespace

void clickAccessKeysAtOnce(QWidget& window) {
    auto* clicks = new AccessKeyClicks(&window);
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        button->installEventFilter(clicks);
    }
}

} // namespace tallyrow
