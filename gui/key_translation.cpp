// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/key_translation.h"

#include "core/keys.h"

namespace tallyrow {

namespace {

// The keypad modifier is required, so the period and comma of the main keys fall through to their
// own text in charCodeOf.
bool isKeypadDecimal(const QKeyEvent& event) {
    // Layouts that print a comma on the key send Key_Comma (KP_Separator under X).
    return (event.modifiers() & Qt::KeypadModifier) != 0 &&
           (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

// Only the Ctrl bit is tested, so Ctrl+Shift+Backspace counts as well.
bool isWordDeletion(const QKeyEvent& event) {
    const bool ctrl = (event.modifiers() & Qt::ControlModifier) != 0;
    return ctrl && (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete);
}

} // namespace

// The order of the tests decides the result. Word deletion comes first, because the switch looks
// at the key alone and would turn Ctrl+Backspace into a plain Backspace. The keypad's decimal key
// comes before the text is read, so that a printed comma still gives a point.
int charCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    if (isWordDeletion(event)) {
        return kDeleteCharCode;
    }
    // A decimal key event without text types nothing: it falls through to the empty-text test
    // below and gives -1.
    if (isKeypadDecimal(event) && !event.text().isEmpty()) {
        return '.';
    }
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return CharCode::Enter;
    case Qt::Key_Backspace:
        return CharCode::Backspace;
    case Qt::Key_Escape:
        return CharCode::Escape;
    default:
        break;
    }
    // Ctrl with a letter gives the control codes 1 to 26, worked out from the key and not from the
    // text: Ctrl+A is 1, Ctrl+C is 3, Ctrl+Z is 26. Shift or Alt held as well changes nothing.
    if ((event.modifiers() & Qt::ControlModifier) != 0 && key >= Qt::Key_A && key <= Qt::Key_Z) {
        return key - Qt::Key_A + 1;
    }
    // A character outside the basic plane arrives as two UTF-16 units. It, and several
    // characters at once, must reach the key filters: a text the box took in by itself
    // would bypass them.
    const QList<uint> characters = event.text().toUcs4();
    if (characters.isEmpty()) {
        return -1;
    }
    if (characters.size() > 1) {
        return kUnknownCharCode;
    }
    const uint c = characters.front();
    // Control characters that got this far count as no character, such as the 9 of a Tab. Refusing
    // 127 here keeps kDeleteCharCode for the word-deletion chords alone.
    if (c < 32 || c == 127) {
        return -1;
    }
    return static_cast<int>(c);
}

// Takes a real code point, so the -1 of charCodeOf must be sorted out before the call. A code
// above 0xFFFF becomes two UTF-16 units in the string.
QString typedText(int charCode) {
    const auto character = static_cast<char32_t>(charCode);
    return QString::fromUcs4(&character, 1);
}

// Works from the key and never from the text, so a letter gives its capital's code with or without
// Shift: both a and A give 65.
int keyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = (event.modifiers() & Qt::KeypadModifier) != 0;
    if (key >= Qt::Key_0 && key <= Qt::Key_9) {
        return '0' + (key - Qt::Key_0);
    }
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        return 'A' + (key - Qt::Key_A);
    }
    switch (key) {
    case Qt::Key_Backspace:
        return KeyCode::Backspace;
    case Qt::Key_Tab:
        return KeyCode::Tab;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return KeyCode::Enter;
    case Qt::Key_Escape:
        return KeyCode::Escape;
    case Qt::Key_Space:
        return KeyCode::Space;
    case Qt::Key_End:
        return KeyCode::End;
    case Qt::Key_Home:
        return KeyCode::Home;
    case Qt::Key_Left:
        return KeyCode::Left;
    case Qt::Key_Up:
        return KeyCode::Up;
    case Qt::Key_Right:
        return KeyCode::Right;
    case Qt::Key_Down:
        return KeyCode::Down;
    case Qt::Key_Delete:
        return KeyCode::Delete;
    case Qt::Key_Insert:
        return KeyCode::Insert;
    case Qt::Key_Asterisk:
        return KeyCode::Multiply;
    // From here the keypad modifier tells apart two keys that print the same sign.
    case Qt::Key_Plus:
        return keypad ? KeyCode::Add : KeyCode::OemPlus;
    case Qt::Key_Minus:
        return keypad ? KeyCode::Subtract : KeyCode::OemMinus;
    case Qt::Key_Period:
        return keypad ? KeyCode::Decimal : KeyCode::OemPeriod;
    case Qt::Key_Slash:
        return keypad ? KeyCode::Divide : KeyCode::OemSlash;
    // A keypad comma gives the same code as a keypad period, in step with isKeypadDecimal.
    case Qt::Key_Comma:
        return keypad ? KeyCode::Decimal : KeyCode::OemComma;
    // Shares its code with the plus of the main keys, which sits on the same key in the US layout.
    case Qt::Key_Equal:
        return KeyCode::OemPlus;
    default:
        return KeyCode::Unknown;
    }
}

// The flags add up, so Ctrl+Shift sets both bits; other modifiers, such as the keypad's, are left
// out.
int shiftFlagsOf(const QKeyEvent& event) {
    int flags = ShiftFlag::None;
    if ((event.modifiers() & Qt::ShiftModifier) != 0) {
        flags |= ShiftFlag::Shift;
    }
    if ((event.modifiers() & Qt::ControlModifier) != 0) {
        flags |= ShiftFlag::Ctrl;
    }
    if ((event.modifiers() & Qt::AltModifier) != 0) {
        flags |= ShiftFlag::Alt;
    }
    return flags;
}

// The modifiers must match exactly once all but Shift, Ctrl and Alt are masked off. The mask lets
// a keypad Insert or Delete work like the main one. Ctrl+Shift+Z makes ctrl false and ctrlShift
// true, so it is Redo, while Ctrl+Alt+V matches nothing and gives None.
BoxCommand boxCommandOf(const QKeyEvent& event) {
    const Qt::KeyboardModifiers modifiers =
        event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool ctrl = modifiers == Qt::ControlModifier;
    const bool shift = modifiers == Qt::ShiftModifier;
    const bool ctrlShift = modifiers == (Qt::ControlModifier | Qt::ShiftModifier);
    switch (event.key()) {
    case Qt::Key_X:
        return ctrl ? BoxCommand::Cut : BoxCommand::None;
    case Qt::Key_C:
        return ctrl ? BoxCommand::Copy : BoxCommand::None;
    case Qt::Key_V:
        return ctrl ? BoxCommand::Paste : BoxCommand::None;
    case Qt::Key_Z:
        return ctrl ? BoxCommand::Undo : ctrlShift ? BoxCommand::Redo : BoxCommand::None;
    case Qt::Key_Insert:
        // Ctrl+Shift+Insert pastes the X selection in Qt's own boxes; here it is a paste
        // like the others, of the clipboard.
        return ctrl                   ? BoxCommand::Copy
               : (shift || ctrlShift) ? BoxCommand::Paste
                                      : BoxCommand::None;
    // Ctrl+Delete is None here; charCodeOf turns it into kDeleteCharCode.
    case Qt::Key_Delete:
        return shift ? BoxCommand::Cut : BoxCommand::None;
    case Qt::Key_Backspace:
        return modifiers == Qt::AltModifier                         ? BoxCommand::Undo
               : modifiers == (Qt::AltModifier | Qt::ShiftModifier) ? BoxCommand::Redo
                                                                    : BoxCommand::None;
    // The keys from here on stand for one command each, whatever modifiers are held.
    case Qt::Key_Cut:
    case Qt::Key_F20:
        return BoxCommand::Cut;
    case Qt::Key_Copy:
    case Qt::Key_F16:
        return BoxCommand::Copy;
    case Qt::Key_Paste:
    case Qt::Key_F18:
        return BoxCommand::Paste;
    case Qt::Key_Undo:
    case Qt::Key_F14:
        return BoxCommand::Undo;
    case Qt::Key_Redo:
        return BoxCommand::Redo;
    default:
        return BoxCommand::None;
    }
}

// Either modifier is enough, so this is not the same set as boxCommandOf's: Ctrl+Alt+V is a
// command key without a box command, and Shift+Delete is a box command without being a command
// key.
bool isCommandKey(const QKeyEvent& event) {
    return (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;
}

} // namespace tallyrow
