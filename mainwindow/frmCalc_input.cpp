// SPDX-License-Identifier: GPL-3.0-or-later
// Keys and mouse of the main window's boxes, routed to the engine's handlers.

#include "gui/key_translation.h"
#include "mainwindow/entry_box.h"
#include "mainwindow/frmCalc.h"

#include "core/keys.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace tallyrow {

bool frmCalc::eventFilter(QObject* watched, QEvent* event) {
    const bool isBox = watched == txtEntry || watched == txtDec || watched == txtTape;
    if (isBox && event->type() == QEvent::KeyPress &&
        boxKeyCommand(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event))) {
        return true;
    }
    if (isBox && event->type() == QEvent::ShortcutOverride) {
        // Text boxes claim Ctrl+C, Ctrl+V, Ctrl+X, Ctrl+A and others for their own editing;
        // the window's menu commands get them first.
        if (isCommandKey(*static_cast<QKeyEvent*>(event))) {
            event->ignore();
            return true;
        }
        return false;
    }
    if (watched == txtEntry &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return entryKeyEvent(static_cast<QKeyEvent*>(event));
    }
    if (watched == txtDec &&
        (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)) {
        return decKeyEvent(static_cast<QKeyEvent*>(event));
    }
    // A double click on a tape line opens the correction of that line.
    if (watched == txtTape->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
        txtTape->setTextCursor(txtTape->cursorForPosition(at));
        showChosenLine();
        mnuEditCorrectLine_Click();
        return true;
    }
    if (watched == Label1 && event->type() == QEvent::MouseButtonDblClick) {
        Label1_DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

BoxMenuCommands frmCalc::editMenuCommands() {
    return {.cut = [this] { action(QStringLiteral("mnuEditCut"))->trigger(); },
            .copy = [this] { action(QStringLiteral("mnuEditCopy"))->trigger(); },
            .paste = [this] { action(QStringLiteral("mnuEditPaste"))->trigger(); }};
}

// The keys with which a box would cut, copy, paste, undo or redo by itself (Shift+Insert,
// Ctrl+Insert, Shift+Delete and the rest). Cut, Copy and Paste run the Edit menu's commands,
// so that a paste into the entry box is checked whichever key made it. Undo and redo are the
// control characters Ctrl+Z and Ctrl+Y to the entry and places boxes, which refuse them; the
// tape keeps no history. Returns true when the key has been dealt with.
bool frmCalc::boxKeyCommand(QWidget* box, QKeyEvent* event) {
    const BoxMenuCommands edit = editMenuCommands();
    switch (boxCommandOf(*event)) {
    case BoxCommand::None:
        return false;
    case BoxCommand::Cut:
        edit.cut();
        return true;
    case BoxCommand::Copy:
        edit.copy();
        return true;
    case BoxCommand::Paste:
        edit.paste();
        return true;
    case BoxCommand::Undo:
    case BoxCommand::Redo: {
        int KeyAscii = boxCommandOf(*event) == BoxCommand::Undo ? CharCode::CtrlZ : CharCode::CtrlY;
        if (box == txtEntry) {
            entryHandlers_->keyPress(*engine_, KeyAscii);
        } else if (box == txtDec) {
            decHandlers_->keyPress(*engine_, KeyAscii);
        }
        return true;
    }
    }
    return false;
}

// Returns true when the box must not see the event.
bool frmCalc::entryKeyEvent(QKeyEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        if (!event->isAutoRepeat()) {
            entryHandlers_->keyUp(*engine_, keyCodeOf(*event), shiftFlagsOf(*event));
        }
        return false;
    }
    const int code = charCodeOf(*event);
    if (code < 0) {
        return false;
    }
    int KeyAscii = code;
    entryHandlers_->keyPress(*engine_, KeyAscii);
    if (KeyAscii == CharCode::Backspace) {
        return false;
    }
    // Only printable characters go into the box, and never past its 20 characters.
    if (KeyAscii < 32) {
        return true;
    }
    const QString typed = typedText(KeyAscii);
    if (!typedTextFits(static_cast<std::size_t>(txtEntry->text().size()),
                       static_cast<std::size_t>(txtEntry->selectedText().size()),
                       static_cast<std::size_t>(typed.size()), kEntryMaxLength)) {
        return true;
    }
    txtEntry->insert(typed);
    return true;
}

bool frmCalc::decKeyEvent(QKeyEvent* event) {
    if (event->type() == QEvent::KeyRelease) {
        if (!event->isAutoRepeat()) {
            decHandlers_->keyUp(*engine_, keyCodeOf(*event), shiftFlagsOf(*event));
        }
        return false;
    }
    const int code = charCodeOf(*event);
    if (code < 0) {
        return false;
    }
    int KeyAscii = code;
    decHandlers_->keyPress(*engine_, KeyAscii);
    if (KeyAscii == CharCode::Backspace) {
        return false;
    }
    if (KeyAscii < 32) {
        return true;
    }
    txtDec->insert(typedText(KeyAscii));
    return true;
}

} // namespace tallyrow
