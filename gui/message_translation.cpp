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
    QT_TRANSLATE_NOOP("Messages",
                      "Changing the padding works best when the tape is cleared first."),
    // The adding machine.
    QT_TRANSLATE_NOOP("Messages", "There must be an entry before running a square root function."),
    QT_TRANSLATE_NOOP("Messages", "Pasted entry is not a valid number."),
    // Correcting a posted line.
    QT_TRANSLATE_NOOP("Messages", "The amount is not a valid number."),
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
    // Why a journal cannot be restored at all.
    QT_TRANSLATE_NOOP("Messages", "The journal is empty."),
    QT_TRANSLATE_NOOP("Messages",
                      "The file is not a Tallyrow journal of a version this program reads."),
};

// The captions the engine gives the main window's controls.
[[maybe_unused]] constexpr std::array kEngineCaptions = {
    QT_TRANSLATE_NOOP("Captions", "Modes"),
    QT_TRANSLATE_NOOP("Captions", "Modes (equals to enable)"),
    // The main window's title in each mode.
    QT_TRANSLATE_NOOP("Captions", "Add Mode, Tallyrow"),
    QT_TRANSLATE_NOOP("Captions", "Calc Mode, Tallyrow"),
    // The financial calculator's titles.
    QT_TRANSLATE_NOOP("Captions", "Financial Calc (Annuities)"),
    QT_TRANSLATE_NOOP("Captions", "Loan Annuities"),
    QT_TRANSLATE_NOOP("Captions", "Investment Annuities"),
    QT_TRANSLATE_NOOP("Captions", "Standard Annuity Calc"),
    // The financial calculator's field labels, by configuration; the access keys of one
    // configuration's labels and of the Months and Years buttons must differ.
    QT_TRANSLATE_NOOP("Captions", "Length of &Time:"),
    QT_TRANSLATE_NOOP("Captions", "&Term:"),
    QT_TRANSLATE_NOOP("Captions", "Annual Interest &Rate:"),
    QT_TRANSLATE_NOOP("Captions", "Monthly P&ayment:"),
    QT_TRANSLATE_NOOP("Captions", "Monthly &Investment:"),
    QT_TRANSLATE_NOOP("Captions", "&Loan Amount:"),
    QT_TRANSLATE_NOOP("Captions", "&Dollars Invested Today:"),
    QT_TRANSLATE_NOOP("Captions", "&Present Value:"),
    QT_TRANSLATE_NOOP("Captions", "&Balloon Payment:"),
    QT_TRANSLATE_NOOP("Captions", "&Future Value:"),
    // The result's caption above the answer.
    QT_TRANSLATE_NOOP("Captions", "Answer:"),
    QT_TRANSLATE_NOOP("Captions", "Monthly Payment equals:"),
    QT_TRANSLATE_NOOP("Captions", "Monthly Investment equals:"),
    QT_TRANSLATE_NOOP("Captions", "Interest Rate equals:"),
    QT_TRANSLATE_NOOP("Captions", "Length of Time equals:"),
    QT_TRANSLATE_NOOP("Captions", "Term equals:"),
    QT_TRANSLATE_NOOP("Captions", "Loan Amount equals:"),
    QT_TRANSLATE_NOOP("Captions", "Dollars Invested Today ="),
    QT_TRANSLATE_NOOP("Captions", "Present Value equals:"),
    QT_TRANSLATE_NOOP("Captions", "Balloon Payment equals:"),
    QT_TRANSLATE_NOOP("Captions", "Future Value equals:"),
};

// What a message's varying part is, and so how it is translated.
enum class Part {
    Message,     // a known message of its own (an error's description) or a number
    Verbatim,    // what the user typed or named: an entry, a program
    NameList,    // names joined by ", " and, before the last, kListLastSeparator
    FileFailure, // "FOLDER: REASON", or a reason alone
};

struct Pattern {
    const char* english;
    Part parts;
};

// Messages with a part that varies, %1 (and %2).
constexpr std::array kPatterns = {
    Pattern{QT_TRANSLATE_NOOP("Messages", "Error:%1 %2"), Part::Message},
    Pattern{QT_TRANSLATE_NOOP("Messages", "The entry caused an error: %1"), Part::Message},
    Pattern{QT_TRANSLATE_NOOP("Messages",
                              "Since you are in \"Add Mode\" you must first hit the plus or minus "
                              "key for the current entry which is %1.  If you do not want the "
                              "current entry then enter zero and click plus and then click "
                              "equals."),
            Part::Verbatim},
    Pattern{QT_TRANSLATE_NOOP("Messages", "Error finding or displaying %1"), Part::Verbatim},
    Pattern{QT_TRANSLATE_NOOP("Messages",
                              "Cannot Find The External Program For System Information (%1)"),
            Part::NameList},
    Pattern{QT_TRANSLATE_NOOP("Messages",
                              "The tape could not be written to a file for the text editor (%1).  "
                              "The tape is on the clipboard: paste it into the editor of your "
                              "choice."),
            Part::FileFailure},
    Pattern{QT_TRANSLATE_NOOP("Messages",
                              "The tape could not be printed: %1.  The tape is unchanged; copy it "
                              "with Edit, Copy Entire Tape if you need it now."),
            Part::Verbatim},
    Pattern{QT_TRANSLATE_NOOP("Messages",
                              "The tape could not be saved to %1 (%2).  The tape is unchanged: "
                              "choose another file or folder in Export Tape."),
            Part::FileFailure},
    // The session journal: what could not be written, and where a damaged one stops.
    Pattern{QT_TRANSLATE_NOOP("Messages",
                              "The session journal cannot be written in %1: this session's tape "
                              "cannot be restored after a crash."),
            Part::Verbatim},
    Pattern{QT_TRANSLATE_NOOP("Messages", "The journal of the last session is damaged. %1 The "
                                          "tape is restored up to that point."),
            Part::Message},
    Pattern{QT_TRANSLATE_NOOP("Messages",
                              "The corrected tape cannot be written to the session journal in "
                              "%1: after a crash the tape comes back as it was before."),
            Part::Verbatim},
    Pattern{QT_TRANSLATE_NOOP("Messages", "Line %1 of the journal is damaged."), Part::Verbatim},
    Pattern{QT_TRANSLATE_NOOP("Messages",
                              "The journal ends in the middle of line %1, which was not finished."),
            Part::Verbatim},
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

QString translatedNameList(const QString& names) {
    const QString separator = QString::fromUtf8(kListLastSeparator);
    const qsizetype last = names.lastIndexOf(separator);
    if (last < 0) {
        return names;
    }
    return names.left(last) + translated(separator) + names.mid(last + separator.size());
}

// The system's reason for a failed file: the program's own reasons are messages of its own;
// the commonest of the system's are in Qt's translations, the others come in the language
// the C library speaks.
QString translatedReason(const QString& reason) {
    if (known(reason)) {
        return translated(reason);
    }
    const QByteArray source = reason.toUtf8();
    return QCoreApplication::translate("QIODevice", source.constData());
}

QString translatedFileFailure(const QString& failure) {
    // Split at the last ": ": a folder may hold one, the reasons do not.
    const qsizetype colon = failure.lastIndexOf(QStringLiteral(": "));
    if (colon < 0) {
        return translatedReason(failure);
    }
    return failure.left(colon + 2) + translatedReason(failure.mid(colon + 2));
}

QString translatedPart(const QString& part, Part kind) {
    switch (kind) {
    case Part::Message:
        return translatedText(part);
    case Part::Verbatim:
        return part;
    case Part::NameList:
        return translatedNameList(part);
    case Part::FileFailure:
        return translatedFileFailure(part);
    }
    return part;
}

// The translation of text through one of the patterns, or a null string. Each part is
// shorter than the text, so that the recursion ends.
QString throughPattern(const QString& text) {
    for (const Pattern& pattern : kPatterns) {
        const QRegularExpressionMatch match = matcherOf(pattern.english).match(text);
        if (!match.hasMatch()) {
            continue;
        }
        const QString result = translated(QString::fromUtf8(pattern.english));
        const QString first = translatedPart(match.captured(1), pattern.parts);
        // Both parts at once: a part that holds "%2" itself must not be taken for a marker.
        return match.lastCapturedIndex() >= 2
                   ? result.arg(first, translatedPart(match.captured(2), pattern.parts))
                   : result.arg(first);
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
