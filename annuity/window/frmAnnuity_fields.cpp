// SPDX-License-Identifier: GPL-3.0-or-later
// The five fields: a key filter that lets only a number's characters pass, regrouping of
// the money fields while typing, Enter to the next control, focus colours, and every change
// withdrawing a displayed answer from printing.

#include "annuity/allow_keys.h"
#include "annuity/window/frmAnnuity.h"
#include "core/keys.h"
#include "core/runtime_failure.h"
#include "gui/box_menu.h"
#include "gui/key_translation.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>

namespace tallyrow {

bool frmAnnuity::isMoneyField(const QObject* field) const {
    return field == txtPmt || field == txtPV || field == txtFV;
}

void frmAnnuity::connectFields() {
    for (QLineEdit* field : {txtNper, txtRate, txtPmt, txtPV, txtFV}) {
        auto box = std::make_unique<QtLineEditBox>(field, focus_);
        QtLineEditBox* painted = box.get();
        fieldBoxes_[field->objectName()] = std::move(box);
        field->installEventFilter(this);
        // A drop would put in a text no key typed; a paste goes through the key filter.
        field->setAcceptDrops(false);
        focus_.track(
            field,
            [this, field, painted] {
                painted->setBackColor(services_.state.glngTextBackColor);
                // Selects from the caret to the end: all of a field the window just filled.
                const int caret = field->cursorPosition();
                field->setSelection(caret, static_cast<int>(field->text().size()) - caret);
            },
            [painted] { painted->setBackColor(kWindowBackgroundColor); });
        connect(field, &QLineEdit::textChanged, this,
                [this] { cmdPrintToTape->setVisible(false); });
    }
    for (QWidget* other :
         {static_cast<QWidget*>(cmdCalculate), static_cast<QWidget*>(cmdRotateLabels),
          static_cast<QWidget*>(cmdPrintToTape), static_cast<QWidget*>(cmdClearAll),
          static_cast<QWidget*>(cmdHelp)}) {
        focus_.track(other);
    }
    for (auto* option : {optNper[0], optNper[1], optDue[0], optDue[1]}) {
        focus_.track(option);
        option->installEventFilter(this);
    }
}

bool frmAnnuity::eventFilter(QObject* watched, QEvent* event) {
    const bool isField = watched == txtNper || watched == txtRate || isMoneyField(watched);
    if (isField && fieldEditEvent(static_cast<QLineEdit*>(watched), event)) {
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (isField) {
            return fieldKeyPress(static_cast<QLineEdit*>(watched), key);
        }
        if (auto* option = qobject_cast<QRadioButton*>(watched)) {
            return optionKeyPress(option, key);
        }
    }
    if (event->type() == QEvent::KeyRelease && isMoneyField(watched)) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->isAutoRepeat()) {
            moneyFieldKeyUp(static_cast<QLineEdit*>(watched), keyCodeOf(*key));
        }
    }
    return QWidget::eventFilter(watched, event);
}

// The field's own ways to cut, copy, paste, undo and redo: the keys for them (whichever the
// platform binds), the middle button's paste of the X selection and the context menu. Every
// paste goes through pasteIntoField. Returns true when the field must not see the event.
bool frmAnnuity::fieldEditEvent(QLineEdit* field, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        switch (boxCommandOf(*static_cast<QKeyEvent*>(event))) {
        case BoxCommand::None:
            return false;
        case BoxCommand::Cut:
            field->cut();
            break;
        case BoxCommand::Copy:
            field->copy();
            break;
        case BoxCommand::Paste:
            pasteIntoField(field, QGuiApplication::clipboard()->text(), true);
            break;
        case BoxCommand::Undo:
            field->undo();
            break;
        case BoxCommand::Redo:
            field->redo();
            break;
        }
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection()) {
            pasteIntoField(field, QGuiApplication::clipboard()->text(QClipboard::Selection), false);
        }
        return true;
    }
    if (event->type() == QEvent::ContextMenu) {
        showBoxMenu(*field, static_cast<QContextMenuEvent*>(event)->globalPos(),
                    {.cut = [field] { field->cut(); },
                     .copy = [field] { field->copy(); },
                     .paste =
                         [this, field] {
                             pasteIntoField(field, QGuiApplication::clipboard()->text(), false);
                         },
                     .undo = [field] { field->undo(); },
                     .redo = [field] { field->redo(); }});
        return true;
    }
    return false;
}

// A paste is taken as the keys of its characters would be: the whole text goes in when the
// key filter lets each of its characters pass, one after the other, or none of it does, with
// the filter's beep. A paste by key is regrouped when the key is released, as typing is.
void frmAnnuity::pasteIntoField(QLineEdit* field, const QString& pasted, bool byKey) {
    QString kept = field->text();
    if (field->hasSelectedText()) {
        kept.remove(field->selectionStart(), field->selectedText().size());
    }
    std::string typed = kept.toStdString();
    for (const char32_t c : pasted.toUcs4()) {
        const bool numberCharacter = (c >= '0' && c <= '9') || c == ',' || c == '-' || c == '.';
        if (!numberCharacter || !AllowKeys(static_cast<int>(c), "fraction", typed)) {
            services_.dialogs.beep();
            return;
        }
        typed += static_cast<char>(c);
    }
    field->insert(pasted);
    if (!byKey && isMoneyField(field)) {
        moneyFieldKeyUp(field, KeyCode::Unknown);
    }
}

// Returns true when the field must not see the key.
bool frmAnnuity::fieldKeyPress(QLineEdit* field, QKeyEvent* event) {
    int KeyAscii = charCodeOf(*event);
    if (KeyAscii < 0) {
        return false;
    }
    try {
        if (KeyAscii == CharCode::Enter) {
            focusNextChild();
            return true;
        }
        if (isMoneyField(field) && KeyAscii == CharCode::Backspace) {
            // Backspace after a comma takes the digit before it.
            const int caret = field->cursorPosition();
            if (!field->hasSelectedText() && caret > 0 && field->text()[caret - 1] == QChar(',')) {
                field->setCursorPosition(caret - 1);
            }
        }
        if (!AllowKeys(KeyAscii, "fraction", field->text().toStdString())) {
            services_.dialogs.beep();
            return true;
        }
        // A key that types other than it prints (the keypad's decimal comma) types its
        // character here.
        if (KeyAscii >= 32 && event->text() != typedText(KeyAscii)) {
            field->insert(typedText(KeyAscii));
            return true;
        }
    } catch (const RuntimeFailure& failure) {
        ReportAnnuityError(failure.number(), failure.description());
        return true;
    }
    return false;
}

void frmAnnuity::moneyFieldKeyUp(QLineEdit* field, int KeyCode) {
    const QString text = field->text();
    // The minus sign belongs in front; one typed elsewhere takes the first character away.
    if (text.indexOf(QChar('-'), 1) > 0) {
        field->setText(text.mid(1));
        field->setCursorPosition(0);
    }
    if (KeyCode < KeyCode::End || KeyCode > KeyCode::Down) {
        FormatActiveField();
        if (field->text().startsWith(QChar(','))) {
            QString stripped = field->text();
            while (stripped.startsWith(QChar(','))) {
                stripped.remove(0, 1);
            }
            field->setText(stripped);
            field->setCursorPosition(0);
        }
    }
}

void frmAnnuity::FormatActiveField() {
    auto* field = qobject_cast<QLineEdit*>(focus_.current());
    if (field == nullptr || field->text().isEmpty()) {
        return;
    }
    try {
        const GroupedField grouped = groupActiveField(
            field->text().toStdString(), static_cast<std::size_t>(field->cursorPosition()));
        const QString text = QString::fromStdString(grouped.text);
        if (text != field->text()) {
            field->setText(text);
        }
        field->setCursorPosition(static_cast<int>(grouped.caret));
    } catch (const RuntimeFailure& failure) {
        ReportAnnuityError(failure.number(), failure.description());
    }
}

void frmAnnuity::selectOption(std::array<QRadioButton*, 2>& options, int index, bool selected) {
    QRadioButton* option = options[static_cast<std::size_t>(index)];
    option->setChecked(selected);
    if (selected) {
        options[static_cast<std::size_t>(1 - index)]->setChecked(false);
    }
}

} // namespace tallyrow
