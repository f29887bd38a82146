#include "mainwindow/entry_box.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>

#include <memory>

namespace tallyrow {

void EntryBox::mousePressEvent(QMouseEvent* event) {
    if (onMouseDown) {
        onMouseDown();
    }
    QLineEdit::mousePressEvent(event);
}

void EntryBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (onMouseUp) {
        onMouseUp();
    }
}

void EntryBox::dropEvent(QDropEvent* event) {
    if (onMouseDown) {
        onMouseDown();
    }
    QLineEdit::dropEvent(event);
    if (onMouseUp) {
        onMouseUp();
    }
}

// The menu runs to its end here, so its edit is checked as soon as it is made.
void EntryBox::contextMenuEvent(QContextMenuEvent* event) {
    if (onMouseDown) {
        onMouseDown();
    }
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    menu->exec(event->globalPos());
    if (onMouseUp) {
        onMouseUp();
    }
}

} // namespace tallyrow
