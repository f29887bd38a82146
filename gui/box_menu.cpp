// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/box_menu.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>

namespace tallyrow {

namespace {

// Shows a context menu for a one-line or multi-line Qt text box and carries out the item chosen.
// The box's state is read once, before the menu is built, and decides which items are enabled.
// Undo, redo, cut, copy and paste go through the caller's commands, while delete and select all
// act on the box itself.
struct BoxState {
    bool readOnly = false;
    bool hasSelection = false;
    bool hasText = false;
    bool canUndo = false;
    bool canRedo = false;
};

// The box must be a QLineEdit or a QPlainTextEdit, as the second cast is used without a test. Both
// returns fill BoxState by position, so their values must keep the order of its fields.
BoxState stateOf(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        return {line->isReadOnly(), line->hasSelectedText(), !line->text().isEmpty(),
                line->isUndoAvailable(), line->isRedoAvailable()};
    }
    auto* plain = qobject_cast<QPlainTextEdit*>(&box);
    const QTextDocument* document = plain->document();
    return {plain->isReadOnly(), plain->textCursor().hasSelection(), !document->isEmpty(),
            plain->isUndoRedoEnabled() && document->isUndoAvailable(),
            plain->isUndoRedoEnabled() && document->isRedoAvailable()};
}

// QLineEdit::del() with no selection removes the character after the cursor, so this relies on the
// Delete item being enabled only when text is selected.
void deleteSelection(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        line->del();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box)) {
        plain->textCursor().removeSelectedText();
    }
}

void selectAll(QWidget& box) {
    if (auto* line = qobject_cast<QLineEdit*>(&box)) {
        line->selectAll();
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(&box)) {
        plain->selectAll();
    }
}

} // namespace

// An unset undo or redo command just disables its item; cut, copy and paste are called untested,
// so the caller must set them.
void showBoxMenu(QWidget& box, const QPoint& globalPos, const BoxMenuCommands& commands) {
    const BoxState state = stateOf(box);
    QMenu menu(&box);
    menu.setObjectName(QStringLiteral("boxMenu"));
    const auto add = [&menu](const QString& caption, const char* name, bool enabled) {
        QAction* item = menu.addAction(caption);
        item->setObjectName(QString::fromLatin1(name));
        item->setEnabled(enabled);
        return item;
    };
    // In a read-only box with text selected, for example, only Copy and Select All end up enabled.
    QAction* undo = add(QCoreApplication::translate("BoxMenu", "&Undo"), "edit-undo",
                        commands.undo && !state.readOnly && state.canUndo);
    QAction* redo = add(QCoreApplication::translate("BoxMenu", "&Redo"), "edit-redo",
                        commands.redo && !state.readOnly && state.canRedo);
    menu.addSeparator();
    QAction* cut = add(QCoreApplication::translate("BoxMenu", "Cu&t"), "edit-cut",
                       !state.readOnly && state.hasSelection);
    QAction* copy =
        add(QCoreApplication::translate("BoxMenu", "&Copy"), "edit-copy", state.hasSelection);
    QAction* paste =
        add(QCoreApplication::translate("BoxMenu", "&Paste"), "edit-paste", !state.readOnly);
    QAction* remove = add(QCoreApplication::translate("BoxMenu", "&Delete"), "edit-delete",
                          !state.readOnly && state.hasSelection);
    menu.addSeparator();
    QAction* all =
        add(QCoreApplication::translate("BoxMenu", "Select &All"), "select-all", state.hasText);

    // exec() blocks until the menu closes and returns null when it is dismissed without a choice.
    QAction* chosen = menu.exec(globalPos);
    if (chosen == nullptr) {
        return;
    }
    if (chosen == undo) {
        commands.undo();
    } else if (chosen == redo) {
        commands.redo();
    } else if (chosen == cut) {
        commands.cut();
    } else if (chosen == copy) {
        commands.copy();
    } else if (chosen == paste) {
        commands.paste();
    } else if (chosen == remove) {
        deleteSelection(box);
    } else if (chosen == all) {
        selectAll(box);
    }
}

} // namespace tallyrow
