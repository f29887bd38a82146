// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/message_translation.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <array>
#include <string>

namespace tallyrow {
namespace {

// The messages of the standard C++ layers, listed here so that lupdate finds them; the
// windows' own messages are marked where they are written.
[[maybe_unused]] constexpr std::array kEngineMessages = {
    // The adding machine.
    QT_TRANSLATE_NOOP("Messages", "There must be an entry before running a square root function."),
    QT_TRANSLATE_NOOP("Messages", "Pasted entry is not a valid number."),
    QT_TRANSLATE_NOOP("Messages", " divide by zero."),
    QT_TRANSLATE_NOOP("Messages", " result too large"),
    // Run-time failures.
    QT_TRANSLATE_NOOP("Messages", "Invalid procedure call or argument"),
    QT_TRANSLATE_NOOP("Messages", "Overflow"),
    QT_TRANSLATE_NOOP("Messages", "Division by zero"),
    QT_TRANSLATE_NOOP("Messages", "Type mismatch"),
    QT_TRANSLATE_NOOP("Messages", "Application-defined or object-defined error"),
    // The financial calculator.
    QT_TRANSLATE_NOOP("Messages",
                      "One of the boxes must be left blank while the others must contain numbers."),
    QT_TRANSLATE_NOOP("Messages",
                      "Either the Payment or Present Value must contain a number for this "
                      "calculation and zero is allowed for one or the other but not both. "),
    QT_TRANSLATE_NOOP("Messages", "The answer is not obtainable using the current variables, try "
                                  "adjusting one or more of the numbers significantly."),
    QT_TRANSLATE_NOOP("Messages",
                      "For this action to work correctly you must first reload Tallyrow then "
                      "execute this again.  Do you wish to reload Tallyrow?"),
    QT_TRANSLATE_NOOP("Messages", "Loan Annuity Information"),
    QT_TRANSLATE_NOOP("Messages", "Investment Annuity Information"),
    QT_TRANSLATE_NOOP("Messages", "Standard Annuity Information"),
    // The notes come line by line: a message is translated a line at a time when it is not
    // known whole.
    QT_TRANSLATE_NOOP("Messages", "Note: The Monthly Payment amount and the Balloon Payment "
                                  "amount (if any) are set to be negatively signed in the "
                                  "background."),
    QT_TRANSLATE_NOOP("Messages", "Note: The Monthly Investment amount and the Dollars Invested "
                                  "Today are set to be negatively signed in the background."),
    QT_TRANSLATE_NOOP("Messages", "Note: "),
    QT_TRANSLATE_NOOP("Messages", "Each cash OUTFLOW amount needs to be entered as a negative "
                                  "number.  Examples include: payments, monthly deposits, monthly "
                                  "investments, or initial cash outlays. "),
    QT_TRANSLATE_NOOP("Messages", "Each cash INFLOW amount needs to entered as a positive number. "
                                  "Examples include:  loan amounts, dividend checks, and future "
                                  "available account balances."),
    QT_TRANSLATE_NOOP("Messages", "Do you wish to see this message again?"),
};

// The captions the engine gives the main window's controls.
[[maybe_unused]] constexpr std::array kEngineCaptions = {
    QT_TRANSLATE_NOOP("Captions", "Modes"),
    QT_TRANSLATE_NOOP("Captions", "Modes (equals to enable)"),
    // The financial calculator's titles.
    QT_TRANSLATE_NOOP("Captions", "Financial Calc (Annuities)"),
    QT_TRANSLATE_NOOP("Captions", "Loan Annuities"),
    QT_TRANSLATE_NOOP("Captions", "Investment Annuities"),
    QT_TRANSLATE_NOOP("Captions", "Standard Annuity Calc"),
};

// Messages with a part that varies, %1 (and %2). A part that is itself a known message is
// translated too; an entry or a file name is not one and stays as it is.
constexpr std::array kPatterns = {
    QT_TRANSLATE_NOOP("Messages", "Error:%1 %2"),
    QT_TRANSLATE_NOOP("Messages", "The entry caused an error: %1"),
    QT_TRANSLATE_NOOP("Messages",
                      "Since you are in \"Add Mode\" you must first hit the plus or minus key for "
                      "the current entry which is %1.  If you do not want the current entry then "
                      "enter zero and click plus and then click equals."),
    QT_TRANSLATE_NOOP("Messages", "Error finding or displaying %1"),
    QT_TRANSLATE_NOOP("Messages", "Cannot Find The External Program For System Information (%1)"),
    QT_TRANSLATE_NOOP("Messages",
                      "The tape could not be written to a file for the text editor (%1).  The tape "
                      "is on the clipboard: paste it into the editor of your choice."),
};

QString translated(const QString& english) {
    const QByteArray source = english.toUtf8();
    return QCoreApplication::translate(kMessageContext, source.constData());
}

bool known(const QString& english) {
    return translated(english) != english;
}

// The pattern's English as a regular expression that takes the varying parts.
QRegularExpression matcherOf(const char* pattern) {
    // Each fixed piece escaped on its own: escaping the whole would escape the % signs too.
    const QStringList pieces =
        QString::fromUtf8(pattern).split(QRegularExpression(QStringLiteral("%[12]")));
    QStringList escaped;
    for (const QString& piece : pieces) {
        escaped << QRegularExpression::escape(piece);
    }
    const QString expression = escaped.join(QStringLiteral("(.*?)"));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression),
                              QRegularExpression::DotMatchesEverythingOption);
}

QString translatedText(const QString& english);

// The translation of text through one of the patterns, or a null string. Each part is
// shorter than the text, so that the recursion ends.
QString throughPattern(const QString& text) {
    for (const char* pattern : kPatterns) {
        const QRegularExpressionMatch match = matcherOf(pattern).match(text);
        if (!match.hasMatch()) {
            continue;
        }
        QString result = translated(QString::fromUtf8(pattern));
        for (int part = 1; part <= match.lastCapturedIndex(); ++part) {
            result = result.arg(translatedText(match.captured(part)));
        }
        return result;
    }
    return {};
}

QString translatedText(const QString& english) {
    if (known(english)) {
        return translated(english);
    }
    const QString patterned = throughPattern(english);
    if (!patterned.isNull()) {
        return patterned;
    }
    // A message of several lines, made of known ones (an error with its advice below it).
    if (english.contains(QChar('\r'))) {
        QStringList lines = english.split(QChar('\r'));
        for (QString& line : lines) {
            line = translatedText(line);
        }
        return lines.join(QChar('\r'));
    }
    return english;
}

} // namespace

QString translatedCaption(std::string_view caption) {
    if (caption.empty()) {
        return {};
    }
    const std::string source(caption);
    return QCoreApplication::translate("Captions", source.c_str());
}

QString translatedMessage(std::string_view text) {
    return translatedText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
}

} // namespace tallyrow
