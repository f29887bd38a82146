// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/qt_controls.h"

#include "gui/deferred_palette.h"
#include "gui/message_translation.h"
#include "gui/readable_colours.h"
#include "gui/units.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>

namespace tallyrow {

namespace {

QString fromEngine(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The engine counts UTF-8 bytes; a QString counts UTF-16 units. The count comes from the
// encoder that gives the engine its text, so that a lone half of a surrogate pair counts as
// the one byte it becomes there, and a position never lies past the engine's text.
std::size_t utf8Offset(const QString& text, qsizetype index) {
    return static_cast<std::size_t>(
        QStringView(text).left(std::min(index, text.size())).toUtf8().size());
}

// An engine position inside a character's bytes goes to the character's end: never between
// the two halves of a surrogate pair, where an edit would leave half a character behind.
int qtIndex(const QString& text, std::size_t offset) {
    qsizetype i = 0;
    while (i < text.size() && utf8Offset(text, i) < offset) {
        ++i;
    }
    if (i > 0 && i < text.size() && text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) {
        ++i;
    }
    return static_cast<int>(i);
}

// The tape's line breaks are CR LF to the engine and block breaks in the document.
QString toDocumentText(std::string_view text) {
    QString converted = fromEngine(text);
    converted.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    converted.replace(QChar('\r'), QChar('\n'));
    return converted;
}

// Appends UTF-8 bytes with each document break made CR LF: a line feed, and U+2028 LINE
// SEPARATOR and U+2029 PARAGRAPH SEPARATOR (E2 80 A8 and E2 80 A9).
void appendWithLineBreaks(std::string& out, const char* bytes, std::size_t size) {
    std::size_t runStart = 0;
    for (std::size_t i = 0; i < size; ++i) {
        const bool unicodeBreak = bytes[i] == '\xE2' && i + 2 < size && bytes[i + 1] == '\x80' &&
                                  (bytes[i + 2] == '\xA8' || bytes[i + 2] == '\xA9');
        if (bytes[i] == '\n' || unicodeBreak) {
            out.append(bytes + runStart, i - runStart);
            out += "\r\n";
            i += unicodeBreak ? 2 : 0;
            runStart = i + 1;
        }
    }
    out.append(bytes + runStart, size - runStart);
}

// The document's breaks become CR LF, in one pass: replacing inside the QString, where each
// break grows the text, moved the rest of the string again and again, and a long tape took
// seconds to copy. The text is encoded in pieces that stay in the cache, never splitting a
// surrogate pair (a break is one UTF-16 unit, never split either).
std::string fromDocumentText(QStringView text) {
    constexpr qsizetype kPiece = 16384;
    std::string converted;
    converted.reserve(static_cast<std::size_t>(text.size() + text.size() / 8 + 2));
    for (qsizetype start = 0; start < text.size();) {
        qsizetype length = std::min(kPiece, text.size() - start);
        if (start + length < text.size() && text[start + length - 1].isHighSurrogate()) {
            ++length;
        }
        const QByteArray utf8 = text.mid(start, length).toUtf8();
        appendWithLineBreaks(converted, utf8.constData(), static_cast<std::size_t>(utf8.size()));
        start += length;
    }
    return converted;
}

const char* const kBackColorProperty = "backColor";

// Gives a control the back colour the program chose, in role back (the base of a box, the
// face of a key), and a text colour that reads on it, in role text. A system colour takes the
// theme's own pair: the button face with the button text, the window background with the
// text. Any other colour takes the theme's text colour where it reads on it, else black or
// white.
void paintBackColor(QWidget& control, Color color, QPalette::ColorRole back,
                    QPalette::ColorRole text) {
    const QPalette theme = QApplication::palette(&control);
    RoleColours backColours{back, {}};
    RoleColours textColours{text, {}};
    for (int group = 0; group < QPalette::NColorGroups; ++group) {
        const auto colourGroup = static_cast<QPalette::ColorGroup>(group);
        const auto index = static_cast<std::size_t>(group);
        if (color == kButtonFaceColor) {
            backColours.groups[index] = theme.color(colourGroup, QPalette::Button);
            textColours.groups[index] = theme.color(colourGroup, QPalette::ButtonText);
        } else if (color == kWindowBackgroundColor) {
            backColours.groups[index] = theme.color(colourGroup, QPalette::Base);
            textColours.groups[index] = theme.color(colourGroup, QPalette::Text);
        } else {
            backColours.groups[index] = toQColor(color, theme);
            textColours.groups[index] =
                readableTextOn(backColours.groups[index], theme.color(colourGroup, text));
        }
    }
    setDeferredColors(control, {backColours, textColours});
}

// A message box whose title, text and buttons Ctrl+C copies, as message boxes on Windows do:
// a user can paste a message into a report, and a test typing through the X server reads
// what the real window shows.
class CopyableMessageBox : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Copy)) {
            const QString rule = QStringLiteral("---------------------------\n");
            QStringList buttonTexts;
            for (QAbstractButton* button : buttons()) {
                buttonTexts << button->text().remove(QChar('&'));
            }
            QGuiApplication::clipboard()->setText(
                rule + windowTitle() + QChar('\n') + rule + text() + QChar('\n') + rule +
                buttonTexts.join(QStringLiteral("   ")) + QChar('\n') + rule);
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
};

} // namespace

Color backColorOf(const QWidget& control) {
    const QVariant stored = control.property(kBackColorProperty);
    if (stored.isValid()) {
        return stored.value<Color>();
    }
    const bool isTextBox = qobject_cast<const QLineEdit*>(&control) != nullptr ||
                           qobject_cast<const QPlainTextEdit*>(&control) != nullptr;
    return isTextBox ? kWindowBackgroundColor : kButtonFaceColor;
}

void QtTextBoxBase::setBackColor(Color color) {
    backColor_ = color;
    widget_->setProperty(kBackColorProperty, QVariant::fromValue(color));
    paintBackColor(*widget_, color, QPalette::Base, QPalette::Text);
}

int QtTextBoxBase::width() const {
    return pixelsToTwips(widget_->width());
}

void QtTextBoxBase::setWidth(int twips) {
    widget_->resize(twipsToPixels(twips), widget_->height());
}

std::size_t QtLineEditBox::length() const {
    return utf8Offset(edit_->text(), edit_->text().size());
}

void QtLineEditBox::setText(std::string_view text) {
    edit_->setText(fromEngine(text));
}

void QtLineEditBox::append(std::string_view text) {
    edit_->setText(edit_->text() + fromEngine(text));
}

std::size_t QtLineEditBox::selStart() const {
    const int index = edit_->hasSelectedText() ? edit_->selectionStart() : edit_->cursorPosition();
    return utf8Offset(edit_->text(), index);
}

std::size_t QtLineEditBox::selLength() const {
    return edit_->hasSelectedText()
               ? static_cast<std::size_t>(edit_->selectedText().toUtf8().size())
               : 0;
}

void QtLineEditBox::setSelStart(std::size_t position) {
    edit_->deselect();
    edit_->setCursorPosition(qtIndex(edit_->text(), position));
}

void QtLineEditBox::setSelLength(std::size_t length) {
    const QString text = edit_->text();
    const std::size_t start = selStart();
    const int from = qtIndex(text, start);
    const int to = qtIndex(text, start + length);
    edit_->setSelection(from, to - from);
}

void QtLineEditBox::replaceSelection(std::string_view text) {
    edit_->insert(fromEngine(text));
}

std::string QtTapeBox::text() const {
    return fromDocumentText(edit_->toPlainText());
}

std::size_t QtTapeBox::length() const {
    const QTextDocument* document = edit_->document();
    // characterCount() holds one separator per block; each line break is two characters.
    return static_cast<std::size_t>(document->characterCount() - 1 + document->blockCount() - 1);
}

void QtTapeBox::setText(std::string_view text) {
    edit_->setPlainText(toDocumentText(text));
}

void QtTapeBox::append(std::string_view text) {
    QTextCursor end(edit_->document());
    end.movePosition(QTextCursor::End);
    end.insertText(toDocumentText(text));
}

std::size_t QtTapeBox::toEnginePosition(int documentPosition) const {
    const QTextBlock block = edit_->document()->findBlock(documentPosition);
    return static_cast<std::size_t>(documentPosition + (block.isValid() ? block.blockNumber() : 0));
}

int QtTapeBox::toDocumentPosition(std::size_t enginePosition) const {
    const QTextDocument* document = edit_->document();
    if (enginePosition >= length()) {
        return document->characterCount() - 1;
    }
    // The last block whose first character lies at or before the position.
    int low = 0;
    int high = document->blockCount() - 1;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        const QTextBlock block = document->findBlockByNumber(middle);
        if (static_cast<std::size_t>(block.position() + middle) <= enginePosition) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    const QTextBlock block = document->findBlockByNumber(low);
    const auto offset =
        static_cast<int>(enginePosition - static_cast<std::size_t>(block.position() + low));
    return block.position() + std::min(offset, block.length() - 1);
}

std::size_t QtTapeBox::selStart() const {
    return toEnginePosition(edit_->textCursor().selectionStart());
}

std::size_t QtTapeBox::selLength() const {
    const QTextCursor cursor = edit_->textCursor();
    return toEnginePosition(cursor.selectionEnd()) - toEnginePosition(cursor.selectionStart());
}

void QtTapeBox::setSelStart(std::size_t position) {
    QTextCursor cursor = edit_->textCursor();
    cursor.setPosition(toDocumentPosition(position));
    edit_->setTextCursor(cursor);
    edit_->ensureCursorVisible();
}

void QtTapeBox::setSelLength(std::size_t length) {
    QTextCursor cursor = edit_->textCursor();
    const std::size_t start = toEnginePosition(cursor.selectionStart());
    cursor.setPosition(toDocumentPosition(start));
    cursor.setPosition(toDocumentPosition(start + length), QTextCursor::KeepAnchor);
    edit_->setTextCursor(cursor);
}

std::string QtTapeBox::selectedText() const {
    const QTextCursor cursor = edit_->textCursor();
    const int start = cursor.selectionStart();
    const int size = cursor.selectionEnd() - start;
    // The cursor finds every fragment of its selection in the document anew, which grows
    // faster than the selection: a whole long tape took half a second. A long selection
    // reads the document's raw text in one pass instead: the same characters, block breaks
    // included.
    constexpr int kLongSelection = 4096;
    if (size < kLongSelection) {
        return fromDocumentText(cursor.selectedText());
    }
    const QString whole = edit_->document()->toRawText();
    return fromDocumentText(QStringView(whole).mid(start, size));
}

void QtTapeBox::replaceSelection(std::string_view text) {
    edit_->textCursor().insertText(toDocumentText(text));
}

QtToggleButton::QtToggleButton(QPushButton* button, std::function<void()> onClick)
    : button_(button), onClick_(std::move(onClick)) {
    // A click flips the button first, then runs its handler, as the handler expects.
    QObject::connect(button_, &QPushButton::clicked, button_, [this] { onClick_(); });
}

void QtToggleButton::setValue(int value) {
    if (value == this->value()) {
        return;
    }
    button_->setChecked(value == 1);
    onClick_();
}

void QtToggleButton::setCaption(std::string_view caption) {
    button_->setText(translatedCaption(caption));
}

namespace {
Qt::Alignment horizontalAlignment(TextAlignment alignment) {
    return alignment == TextAlignment::Left ? Qt::AlignLeft : Qt::AlignRight;
}
} // namespace

void QtLineEditBox::setAlignment(TextAlignment alignment) {
    edit_->setAlignment(horizontalAlignment(alignment) | Qt::AlignVCenter);
}

void QtTapeBox::setAlignment(TextAlignment alignment) {
    QTextOption option = edit_->document()->defaultTextOption();
    option.setAlignment(horizontalAlignment(alignment));
    edit_->document()->setDefaultTextOption(option);
}

void QtWindowCaption::setCaption(std::string_view caption) {
    window_->setWindowTitle(translatedCaption(caption));
}

void QtMenuItem::setCaption(std::string_view caption) {
    action_->setText(translatedCaption(caption));
}

void QtButton::setBackColor(Color color) {
    backColor_ = color;
    button_->setProperty(kBackColorProperty, QVariant::fromValue(color));
    paintBackColor(*button_, color, QPalette::Button, QPalette::ButtonText);
}

void QtKeyboard::typeCharacter(char c) {
    QWidget* target = focus_.current();
    if (target == nullptr) {
        return;
    }
    int key = Qt::Key_unknown;
    if (c >= '0' && c <= '9') {
        key = Qt::Key_0 + (c - '0');
    } else if (c == '.') {
        key = Qt::Key_Period;
    } else if (c == '\b') {
        key = Qt::Key_Backspace;
    } else {
        key = QChar(c).toUpper().unicode();
    }
    const QString text(QChar::fromLatin1(c));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void QtClipboard::clear() {
    QGuiApplication::clipboard()->clear();
}

void QtClipboard::setText(std::string_view text) {
    QGuiApplication::clipboard()->setText(fromEngine(text));
}

std::string QtClipboard::text() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

MessageAnswer QtDialogs::messageBox(std::string_view text, std::string_view title,
                                    MessageButtons buttons, MessageIcon icon) {
    CopyableMessageBox box(parent());
    // The engine's English, in the user's language on the screen only.
    box.setWindowTitle(translatedMessage(title));
    // Plain text: an entry shown inside a message must never be read as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(translatedMessage(text));
    box.setIcon(icon == MessageIcon::Question ? QMessageBox::Question : QMessageBox::NoIcon);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        return box.exec() == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return MessageAnswer::OK;
}

void QtDialogs::beep() {
    QApplication::beep();
}

std::optional<Color> QtDialogs::chooseColor(Color initial) {
    const QColor chosen =
        QColorDialog::getColor(toQColor(initial, QApplication::palette()), parent());
    if (!chosen.isValid()) {
        return std::nullopt;
    }
    return fromQColor(chosen);
}

} // namespace tallyrow
