// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's controls over Qt widgets: positions, line breaks and keys as the engine
// counts them.

#include "core/keys.h"
#include "gui/key_translation.h"
#include "gui/qt_controls.h"

#include <QKeyEvent>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

namespace tallyrow {
namespace {

TEST(QtTapeBox, CountsLineBreaksAsTwoCharacters) {
    QPlainTextEdit edit;
    FocusTracker focus;
    QtTapeBox tape(&edit, focus);
    tape.setText("Top");
    tape.append("\r\n125.00 + ");
    tape.append("\r\n200.00 * ");
    tape.append("\r\n");
    const std::string expected = "Top\r\n125.00 + \r\n200.00 * \r\n";
    ASSERT_EQ(tape.text(), expected);
    EXPECT_EQ(tape.length(), expected.size());

    // Every position outside a line break round-trips; a selection reads the same text.
    for (std::size_t position = 0; position <= expected.size(); ++position) {
        if (position > 0 && expected[position - 1] == '\r') {
            continue;
        }
        tape.setSelStart(position);
        EXPECT_EQ(tape.selStart(), position);
        tape.setSelLength(expected.size() - position);
        EXPECT_EQ(tape.selectedText(), expected.substr(position)) << position;
    }
}

// Characters outside ASCII pass through the line-break conversion whole, those whose UTF-8
// starts like a separator's (the euro sign, the dash) included: in a short tape, and in one
// long enough that a selection of it is read from the whole document.
TEST(QtTapeBox, KeepsCharactersOutsideAsciiBesideLineBreaks) {
    const std::string lines =
        "Top\r\nCaf\xC3\xA9 \xE2\x82\xAC\r\n\xE2\x80\x94 5.00 +\r\n\r\n\xE2\x80\x94";
    for (const int copies : {1, 200}) {
        std::string expected;
        for (int copy = 0; copy < copies; ++copy) {
            expected += lines;
        }
        QPlainTextEdit edit;
        FocusTracker focus;
        QtTapeBox tape(&edit, focus);
        tape.setText(expected);
        EXPECT_EQ(tape.text(), expected) << copies;
        tape.setSelStart(0);
        tape.setSelLength(tape.length());
        EXPECT_EQ(tape.selectedText(), expected) << copies;
        // From the second line to the end: a selection that starts inside the document.
        const std::size_t second = lines.find("\r\n") + 2;
        tape.setSelStart(second);
        tape.setSelLength(tape.length());
        EXPECT_EQ(tape.selectedText(), expected.substr(second)) << copies;
    }
}

// A tape long enough to be encoded in pieces, whose characters outside the basic plane (two
// UTF-16 units each) lie across a piece's end: one ASCII letter first puts a pair on every
// even boundary.
TEST(QtTapeBox, KeepsPairsOfUnitsWholeInALongTape) {
    const std::string face = "\xF0\x9F\x98\x80";
    std::string expected = "x";
    for (int line = 0; line < 40; ++line) {
        for (int column = 0; column < 500; ++column) {
            expected += face;
        }
        expected += "\r\n";
    }
    expected += face;
    QPlainTextEdit edit;
    FocusTracker focus;
    QtTapeBox tape(&edit, focus);
    tape.setText(expected);
    EXPECT_TRUE(tape.text() == expected);
    tape.setSelStart(0);
    tape.setSelLength(tape.length());
    EXPECT_TRUE(tape.selectedText() == expected);
}

TEST(QtTapeBox, ReplacingTheSelectionEditsInPlace) {
    QPlainTextEdit edit;
    FocusTracker focus;
    QtTapeBox tape(&edit, focus);
    tape.setText("Top\r\n5.00 + ");
    tape.setSelStart(0);
    tape.setSelLength(3);
    tape.replaceSelection("Head\r\nnote");
    EXPECT_EQ(tape.text(), "Head\r\nnote\r\n5.00 + ");
    EXPECT_EQ(tape.selStart(), 10u);
}

TEST(QtLineEditBox, WritesPastTheTypingLimit) {
    QLineEdit edit;
    FocusTracker focus;
    QtLineEditBox box(&edit, focus);
    // The widget has no maximum of its own: the program writes long totals into the box.
    box.setText("999,999,999,999,999.000000000");
    EXPECT_EQ(box.text(), "999,999,999,999,999.000000000");
    box.setSelStart(4);
    box.setSelLength(3);
    EXPECT_EQ(box.selectedText(), "999");
}

TEST(QtLineEditBox, CountsPositionsAsTheEngineReadsTheText) {
    QLineEdit edit;
    FocusTracker focus;
    QtLineEditBox box(&edit, focus);
    const char16_t lone = 0xD83D; // half of a pair, as a damaged text can hold
    const QString texts[] = {QString::fromUtf8("1\u00e9\u20ac\U0001F4B0"),
                             QStringLiteral("65") + QChar(lone) + QStringLiteral("00"),
                             QStringLiteral("7") + QChar(lone)};
    for (const QString& text : texts) {
        edit.setText(text);
        edit.setCursorPosition(static_cast<int>(text.size()));
        // The caret at the end stands just after the last byte the engine sees.
        EXPECT_EQ(box.selStart(), box.text().size()) << text.toStdString();
        EXPECT_EQ(box.length(), box.text().size()) << text.toStdString();
    }
}

TEST(QtLineEditBox, PositionsInsideACharacterGoToItsEnd) {
    QLineEdit edit;
    FocusTracker focus;
    QtLineEditBox box(&edit, focus);
    // Four bytes to the engine, two UTF-16 units to the box.
    edit.setText(QString::fromUtf8("\U0001F4B0\U0001F4B0"));
    for (std::size_t inside = 1; inside < 4; ++inside) {
        box.setSelStart(4 + inside);
        EXPECT_EQ(box.selStart(), 8u) << inside;
        // Deleting from there never leaves half a pair behind.
        box.setSelStart(inside);
        edit.del();
        EXPECT_EQ(edit.text(), QString::fromUtf8("\U0001F4B0")) << inside;
        edit.setText(QString::fromUtf8("\U0001F4B0\U0001F4B0"));
    }
}

TEST(KeyTranslation, UsesTheClassicCodes) {
    struct Row {
        int key;
        Qt::KeyboardModifiers modifiers;
        QString text;
        int charCode;
        int keyCode;
    };
    const Row rows[] = {
        {Qt::Key_5, Qt::NoModifier, "5", '5', '5'},
        {Qt::Key_Return, Qt::NoModifier, "\r", CharCode::Enter, KeyCode::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier, "\r", CharCode::Enter, KeyCode::Enter},
        {Qt::Key_Backspace, Qt::NoModifier, "\b", CharCode::Backspace, KeyCode::Backspace},
        // Characters whose Qt numbers are the key codes of End, Home and the arrows.
        {Qt::Key_NumberSign, Qt::ShiftModifier, "#", '#', KeyCode::Unknown},
        {Qt::Key_Dollar, Qt::ShiftModifier, "$", '$', KeyCode::Unknown},
        {Qt::Key_Percent, Qt::ShiftModifier, "%", '%', KeyCode::Unknown},
        {Qt::Key_ParenLeft, Qt::ShiftModifier, "(", '(', KeyCode::Unknown},
        {Qt::Key_End, Qt::NoModifier, "", -1, KeyCode::End},
        {Qt::Key_Left, Qt::NoModifier, "", -1, KeyCode::Left},
        {Qt::Key_Down, Qt::NoModifier, "", -1, KeyCode::Down},
        {Qt::Key_Delete, Qt::NoModifier, "", -1, KeyCode::Delete},
        {Qt::Key_B, Qt::ControlModifier, "\x02", 2, 'B'},
        {Qt::Key_Plus, Qt::KeypadModifier, "+", '+', KeyCode::Add},
        {Qt::Key_Period, Qt::NoModifier, ".", '.', KeyCode::OemPeriod},
        // One character in two UTF-16 units, and an input method's several characters.
        {Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\U0001F4B0"), 0x1F4B0,
         KeyCode::Unknown},
        {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("12"), kUnknownCharCode, KeyCode::Unknown},
    };
    for (const Row& row : rows) {
        const QKeyEvent event(QEvent::KeyPress, row.key, row.modifiers, row.text);
        EXPECT_EQ(charCodeOf(event), row.charCode) << row.key;
        EXPECT_EQ(keyCodeOf(event), row.keyCode) << row.key;
    }
}

} // namespace
} // namespace tallyrow
