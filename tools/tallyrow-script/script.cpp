// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/tallyrow-script/script.h"

#include "engine/tape_correction.h"

#include <QList>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <limits>

namespace tallyrow::script {
namespace {

// The largest outer size a resize may ask for. The offscreen window system keeps a picture
// of every window in memory; a size far beyond any screen would only exhaust it.
constexpr int kLargestSize = 60000;

// One word of the script language and the kind of step it starts. The word is compared as Latin-1
// text.
struct StepWord {
    const char* word;
    StepKind kind;
};

// A new kind needs a row here, or its word is refused as unknown, and also a case in parseStep and
// in StepRunner::runStep. The words differ from each other, so the order of the rows has no
// effect.
constexpr std::array kStepWords{
    StepWord{"type", StepKind::Type},         StepWord{"key", StepKind::Key},
    StepWord{"click", StepKind::Click},       StepWord{"dblclick", StepKind::DoubleClick},
    StepWord{"menu", StepKind::Menu},         StepWord{"focus", StepKind::Focus},
    StepWord{"caret", StepKind::Caret},       StepWord{"select", StepKind::Select},
    StepWord{"set", StepKind::Set},           StepWord{"clipboard", StepKind::Clipboard},
    StepWord{"answer", StepKind::Answer},     StepWord{"color", StepKind::Color},
    StepWord{"window", StepKind::Window},     StepWord{"close", StepKind::Close},
    StepWord{"minimize", StepKind::Minimize}, StepWord{"restore", StepKind::Restore},
    StepWord{"resize", StepKind::Resize},     StepWord{"move", StepKind::Move},
    StepWord{"restart", StepKind::Restart},   StepWord{"dump", StepKind::Dump},
    StepWord{"print", StepKind::Print},       StepWord{"export", StepKind::Export},
    StepWord{"crash", StepKind::Crash},       StepWord{"journal", StepKind::Journal},
    StepWord{"line", StepKind::Line},         StepWord{"correct", StepKind::Correct},
};

// Used by two tables that keyNamed treats differently: keys from kNamedKeys get the modifiers
// written before them, keys from kKeypadKeys always get the keypad modifier and nothing else.
struct NamedKey {
    const char* name;
    Qt::Key key;
};

// "Enter" stands for Key_Return, the key of the main keyboard block; Qt reports the keypad's one
// as Key_Enter.
constexpr std::array kNamedKeys{
    NamedKey{"Enter", Qt::Key_Return},  NamedKey{"Backspace", Qt::Key_Backspace},
    NamedKey{"Tab", Qt::Key_Tab},       NamedKey{"Escape", Qt::Key_Escape},
    NamedKey{"Delete", Qt::Key_Delete}, NamedKey{"Left", Qt::Key_Left},
    NamedKey{"Right", Qt::Key_Right},   NamedKey{"Up", Qt::Key_Up},
    NamedKey{"Down", Qt::Key_Down},     NamedKey{"Home", Qt::Key_Home},
    NamedKey{"End", Qt::Key_End},       NamedKey{"F1", Qt::Key_F1},
    NamedKey{"Insert", Qt::Key_Insert},
};

// The numeric keypad's decimal key, as a layout that prints a point (the US one) or a comma
// on it (the German one) delivers it.
constexpr std::array kKeypadKeys{
    NamedKey{"Keypad.", Qt::Key_Period},
    NamedKey{"Keypad,", Qt::Key_Comma},
};

// The plus sign is part of the prefix, so "Ctrl" without it is not taken as a modifier.
struct NamedModifier {
    const char* prefix;
    Qt::KeyboardModifier modifier;
};

constexpr std::array kModifiers{
    NamedModifier{"Ctrl+", Qt::ControlModifier},
    NamedModifier{"Shift+", Qt::ShiftModifier},
    NamedModifier{"Alt+", Qt::AltModifier},
};

// Thrown inside the parser only; parseScript turns it into a ScriptError.
struct LineError {
    // Holds no line number, because the helpers that throw it do not know theirs; parseScript adds
    // it.
    QString reason;
};

// The match is exact, including case: "Type" is unknown. An empty word finds nothing either.
std::optional<StepKind> stepKindOf(const QString& word) {
    for (const StepWord& entry : kStepWords) {
        if (word == QLatin1String(entry.word)) {
            return entry.kind;
        }
    }
    return std::nullopt;
}

// Covers the range below the blank, which includes the tab, then U+007F and the range up to
// U+009F. The no-break space U+00A0 passes.
bool isControlCharacter(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F);
}

// The empty text is ruled out first because all_of is true for an empty range. Comparing with 0
// and 9 keeps out the digits of other scripts, which QChar::isDigit would accept.
bool isAsciiDigits(QStringView text) {
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
}

// An integer written as digits with an optional minus sign, nothing else.
int integerOf(const QString& text, const QString& what, int lowest, int highest) {
    const bool negative = text.startsWith(QLatin1Char('-'));
    // Checked before the conversion because toLongLong also accepts a plus sign and surrounding
    // blanks. A minus sign alone leaves no digits and is refused.
    if (!isAsciiDigits(QStringView(text).mid(negative ? 1 : 0))) {
        throw LineError{QStringLiteral("%1 must be a whole number, not \"%2\"").arg(what, text)};
    }
    bool ok = false;
    // Read as 64 bits so that 3000000000 can be compared with the limits instead of overflowing an
    // int. A number too long even for that clears ok and gets the same range message.
    const qlonglong value = text.toLongLong(&ok, 10);
    if (!ok || value < lowest || value > highest) {
        throw LineError{
            QStringLiteral("%1 must lie between %2 and %3").arg(what).arg(lowest).arg(highest)};
    }
    return static_cast<int>(value);
}

// "A B": exactly two parts separated by one blank.
std::pair<QString, QString> twoParts(const QString& argument, const QString& usage) {
    // Empty parts are kept, so a doubled blank makes three parts and is refused. "10 " still makes
    // two, the second empty, which integerOf then refuses.
    const QList<QString> parts = argument.split(QLatin1Char(' '));
    if (parts.size() != 2) {
        throw LineError{QStringLiteral("expected %1").arg(usage)};
    }
    return {parts[0], parts[1]};
}

// A blank anywhere is refused, even one at the end of the line. Whether the name exists is not
// checked here: controls and windows are looked up when the step runs.
QString nameOf(const QString& word, const QString& argument, bool hasArgument) {
    if (!hasArgument || argument.isEmpty() || argument.contains(QLatin1Char(' '))) {
        throw LineError{QStringLiteral("%1 needs one name").arg(word)};
    }
    return argument;
}

std::string postingKeyOf(const QString& name) {
    const std::string key = name.toStdString();
    if (!isPostingKey(key)) {
        // The message lists kPostingKeys itself, so it stays in step with that table.
        QStringList keys;
        for (const std::string_view known : kPostingKeys) {
            keys.append(QString::fromUtf8(known.data(), static_cast<qsizetype>(known.size())));
        }
        throw LineError{QStringLiteral("\"%1\" is not a posting key (%2)")
                            .arg(name, keys.join(QStringLiteral(", ")))};
    }
    return key;
}

// correct amount TEXT | key NAME | delete | insert AMOUNT KEY | cancel
std::optional<ScriptedCorrection> correctionOf(const QString& argument) {
    const qsizetype wordEnd = argument.indexOf(QLatin1Char(' '));
    const QString word = wordEnd < 0 ? argument : argument.left(wordEnd);
    const QString rest = wordEnd < 0 ? QString() : argument.mid(wordEnd + 1);
    // Testing wordEnd as well means that "cancel" and "delete" match only with nothing after them,
    // not even a blank; otherwise they fall through to the error at the end. The empty result
    // stands for Cancel.
    if (word == QLatin1String("cancel") && wordEnd < 0) {
        return std::nullopt;
    }
    if (word == QLatin1String("delete") && wordEnd < 0) {
        return ScriptedCorrection{LineCorrectionChoice::Delete, std::nullopt, std::nullopt};
    }
    // The amount is the whole rest of the line, blanks included, and is passed on as text without
    // being read as a number.
    if (word == QLatin1String("amount") && !rest.isEmpty()) {
        return ScriptedCorrection{LineCorrectionChoice::Change, rest.toStdString(), std::nullopt};
    }
    if (word == QLatin1String("key") && !rest.isEmpty()) {
        return ScriptedCorrection{LineCorrectionChoice::Change, std::nullopt, postingKeyOf(rest)};
    }
    // Without arguments the rest is empty, which splits into a single part, so twoParts reports
    // the usage.
    if (word == QLatin1String("insert")) {
        const auto [amount, key] = twoParts(rest, QStringLiteral("correct insert AMOUNT KEY"));
        return ScriptedCorrection{LineCorrectionChoice::Insert, amount.toStdString(),
                                  postingKeyOf(key)};
    }
    throw LineError{QStringLiteral("correct needs amount TEXT, key NAME, delete, insert AMOUNT "
                                   "KEY or cancel, not \"%1\"")
                        .arg(argument)};
}

std::optional<Color> colorOf(const QString& argument) {
    if (argument == QLatin1String("cancel")) {
        return std::nullopt;
    }
    const auto isHexDigit = [](QChar c) {
        return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ||
               (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
               (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
    };
    // Length and digits are tested first because toUInt in base 16 would also accept a 0x prefix:
    // "0x12AB" is six characters long too.
    bool ok = argument.size() == 6 && std::all_of(argument.begin(), argument.end(), isHexDigit);
    const uint rgb = ok ? argument.toUInt(&ok, 16) : 0;
    if (!ok) {
        throw LineError{QStringLiteral("color needs RRGGBB in hexadecimal or cancel, not \"%1\"")
                            .arg(argument)};
    }
    // Written red, green, blue; held with red in the low byte.
    const Color red = (rgb >> 16) & 0xFF;
    const Color green = (rgb >> 8) & 0xFF;
    const Color blue = rgb & 0xFF;
    // FF8000 gives red FF, green 80 and blue 00, which combine to 0x0080FF.
    return red | (green << 8) | (blue << 16);
}

// Splits the line at its first blank only, so further blanks belong to the argument: "type  a"
// types a blank and an a. The step comes back without its line number, which parseScript fills in.
Step parseStep(const QString& line) {
    const qsizetype blank = line.indexOf(QLatin1Char(' '));
    const QString word = blank < 0 ? line : line.left(blank);
    const bool hasArgument = blank >= 0;
    const QString argument = hasArgument ? line.mid(blank + 1) : QString();
    const std::optional<StepKind> kind = stepKindOf(word);
    // Tested before the kind, because an empty word has no kind either and would otherwise be
    // reported as an unknown step.
    if (word.isEmpty()) {
        throw LineError{QStringLiteral("a step starts with its word, not with a blank")};
    }
    if (!kind) {
        throw LineError{QStringLiteral("unknown step \"%1\"").arg(word)};
    }
    const auto noArgument = [&] {
        // Goes by the blank and not by the argument's length, so "dump " with a blank at the end
        // is refused.
        if (hasArgument) {
            throw LineError{QStringLiteral("%1 takes no argument").arg(word)};
        }
    };

    Step step;
    // Fields that the kind does not use keep the defaults of Step; for the optional ones that
    // means nothing, which serves as cancel.
    step.kind = *kind;
    switch (*kind) {
    case StepKind::Type:
        if (argument.isEmpty()) {
            throw LineError{QStringLiteral("type needs the text to type")};
        }
        step.text = argument;
        break;
    case StepKind::Key: {
        const std::optional<KeyStroke> stroke = keyNamed(argument);
        if (!stroke) {
            throw LineError{QStringLiteral("unknown key \"%1\"").arg(argument)};
        }
        step.keyStroke = *stroke;
        break;
    }
    case StepKind::Click:
    case StepKind::DoubleClick:
    case StepKind::Menu:
    case StepKind::Focus:
    case StepKind::Window:
    case StepKind::Close:
    case StepKind::Minimize:
    case StepKind::Restore:
        step.name = nameOf(word, argument, hasArgument);
        break;
    case StepKind::Caret:
        // The length of the text is not known while parsing, so the upper limit is just what the
        // step's int can hold.
        step.first = integerOf(argument, QStringLiteral("the caret position"), 0,
                               std::numeric_limits<int>::max());
        break;
    case StepKind::Select: {
        const auto [start, length] = twoParts(argument, QStringLiteral("select START LENGTH"));
        step.first = integerOf(start, QStringLiteral("the selection start"), 0,
                               std::numeric_limits<int>::max());
        step.second = integerOf(length, QStringLiteral("the selection length"), 0,
                                std::numeric_limits<int>::max());
        break;
    }
    case StepKind::Set: {
        // The text may be empty and may hold blanks; the name ends at the first blank.
        const qsizetype nameEnd = argument.indexOf(QLatin1Char(' '));
        // "set box a b" gives the name "box" and the text "a b". "set box" alone gives an empty
        // text, and a second blank right after "set" leaves the name empty, which is refused.
        step.name = nameEnd < 0 ? argument : argument.left(nameEnd);
        step.text = nameEnd < 0 ? QString() : argument.mid(nameEnd + 1);
        if (step.name.isEmpty()) {
            throw LineError{QStringLiteral("set needs a text box name")};
        }
        break;
    }
    case StepKind::Clipboard:
        // May be empty: the runner then clears the clipboard instead of setting a text.
        step.text = argument;
        break;
    case StepKind::Journal:
        if (argument.isEmpty()) {
            throw LineError{QStringLiteral("journal needs a folder")};
        }
        step.text = argument;
        break;
    case StepKind::Answer:
        if (argument == QLatin1String("Yes")) {
            step.answer = MessageAnswer::Yes;
        } else if (argument == QLatin1String("No")) {
            step.answer = MessageAnswer::No;
        } else {
            throw LineError{QStringLiteral("answer needs Yes or No, not \"%1\"").arg(argument)};
        }
        break;
    case StepKind::Color:
        step.color = colorOf(argument);
        break;
    case StepKind::Print:
        if (argument.isEmpty()) {
            throw LineError{QStringLiteral("print needs a PDF file name or cancel")};
        }
        // The bare word "cancel" leaves printFile empty, so it cannot serve as a file name here.
        if (argument != QLatin1String("cancel")) {
            step.printFile = argument;
        }
        break;
    case StepKind::Export: {
        // The format first: the file name may hold blanks.
        const qsizetype formatEnd = argument.indexOf(QLatin1Char(' '));
        const QString format = formatEnd < 0 ? argument : argument.left(formatEnd);
        const QString file = formatEnd < 0 ? QString() : argument.mid(formatEnd + 1);
        // "cancel" followed by a blank does not count as cancel and is refused by the next test,
        // as is a format without a file.
        if (format == QLatin1String("cancel") && formatEnd < 0) {
            break;
        }
        if ((format != QLatin1String("text") && format != QLatin1String("csv")) || file.isEmpty()) {
            throw LineError{QStringLiteral("export needs text FILE, csv FILE or cancel, not \"%1\"")
                                .arg(argument)};
        }
        // The format is known to be one of the two by now, so whatever is not csv is text.
        step.exportTarget = TapeExportTarget{
            file, format == QLatin1String("csv") ? TapeFileFormat::Csv : TapeFileFormat::Text};
        break;
    }
    case StepKind::Line:
        step.first = integerOf(argument, QStringLiteral("the tape line"), 0,
                               std::numeric_limits<int>::max());
        break;
    case StepKind::Correct:
        step.correction = correctionOf(argument);
        break;
    case StepKind::Resize: {
        const auto [width, height] = twoParts(argument, QStringLiteral("resize W H"));
        step.first = integerOf(width, QStringLiteral("the width"), 0, kLargestSize);
        step.second = integerOf(height, QStringLiteral("the height"), 0, kLargestSize);
        break;
    }
    case StepKind::Move: {
        const auto [left, top] = twoParts(argument, QStringLiteral("move L T"));
        // The runner turns these positions into float, which holds whole numbers exactly up to
        // 16777216, so no accepted value gets rounded.
        constexpr int kFar = 10'000'000;
        step.first = integerOf(left, QStringLiteral("the left edge"), -kFar, kFar);
        step.second = integerOf(top, QStringLiteral("the top edge"), -kFar, kFar);
        break;
    }
    case StepKind::Restart:
    case StepKind::Crash:
    case StepKind::Dump:
        noArgument();
        break;
    }
    return step;
}

QString decodedLine(const QByteArray& bytes) {
    // Stateless makes the decoder report a sequence cut off at the end of the line as an error,
    // instead of keeping it for a next call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // decode does its work when its result is converted to QString. With auto here, hasError would
    // be asked before anything was decoded.
    QString text = utf8.decode(bytes);
    if (utf8.hasError()) {
        throw LineError{QStringLiteral("the line is not UTF-8 text")};
    }
    // Goes through whole code points, not UTF-16 halves. A tab is reported as U+0009, its number
    // padded to four digits.
    for (const char32_t c : text.toUcs4()) {
        if (isControlCharacter(c)) {
            throw LineError{QStringLiteral("the line holds the control character U+%1")
                                .arg(QString::number(c, 16).toUpper().rightJustified(4, u'0'))};
        }
    }
    return text;
}

} // namespace

// A key is a named key or a letter, after any of the prefixes Ctrl+, Shift+ and Alt+ (each
// at most once, in any order). A named key alone is that key; a letter needs Ctrl+ or Alt+
// (a letter alone, or with Shift only, is typed with `type`).
std::optional<KeyStroke> keyNamed(const QString& name) {
    // Compared with the whole name before any prefix is removed, so a keypad key cannot be
    // combined with Ctrl+, Shift+ or Alt+.
    for (const NamedKey& entry : kKeypadKeys) {
        if (name == QLatin1String(entry.name)) {
            return KeyStroke{entry.key, Qt::KeypadModifier};
        }
    }
    QString rest = name;
    Qt::KeyboardModifiers modifiers;
    // Repeats until a pass removes nothing, which allows any order. "Shift+Ctrl+Home" loses Shift+
    // in the first pass and Ctrl+ in the second. A repeated prefix stays in the rest, which then
    // matches no key.
    for (bool found = true; found;) {
        found = false;
        for (const NamedModifier& entry : kModifiers) {
            const QLatin1String prefix(entry.prefix);
            if (rest.startsWith(prefix) && !modifiers.testFlag(entry.modifier)) {
                modifiers |= entry.modifier;
                rest = rest.mid(prefix.size());
                found = true;
            }
        }
    }
    for (const NamedKey& entry : kNamedKeys) {
        if (rest == QLatin1String(entry.name)) {
            return KeyStroke{entry.key, modifiers};
        }
    }
    const bool commandLetter =
        modifiers.testFlag(Qt::ControlModifier) || modifiers.testFlag(Qt::AltModifier);
    if (rest.size() == 1 && commandLetter) {
        // "Ctrl+v" and "Ctrl+V" are the same stroke; a capital letter does not add Shift.
        const QChar letter = rest.front().toUpper();
        if (letter >= QLatin1Char('A') && letter <= QLatin1Char('Z')) {
            // Qt numbers Key_A to Key_Z in sequence: V lies 21 after A, so the sum is Key_V.
            return KeyStroke{static_cast<Qt::Key>(Qt::Key_A + (letter.unicode() - 'A')), modifiers};
        }
    }
    return std::nullopt;
}

// Sends each line through decodedLine and parseStep and collects the steps in order. A refused
// line does not throw to the caller: the result then holds both the steps before it and the error.
Script parseScript(const QByteArray& bytes) {
    Script script;
    // Splitting before decoding is sound because in UTF-8 the newline byte is never part of a
    // longer character. A newline at the end of the script adds an empty last line, which is
    // skipped.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Skipped lines count too, so the number is the one a text editor shows.
        const int number = static_cast<int>(index + 1);
        QByteArray raw = lines[index];
        // Files written on Windows end their lines with CR LF.
        if (raw.endsWith('\r')) {
            raw.chop(1);
        }
        try {
            // Decoded before comments are skipped, so bad UTF-8 or a tab stops the parser inside a
            // comment as well.
            const QString line = decodedLine(raw);
            // A comment has its # in the first column. With a blank before it, the line goes to
            // parseStep and is refused.
            if (line.trimmed().isEmpty() || line.startsWith(QLatin1Char('#'))) {
                continue;
            }
            Step step = parseStep(line);
            step.line = number;
            script.steps.push_back(std::move(step));
        } catch (const LineError& error) {
            // Parsing ends at the first bad line, so one error at most is reported for a script.
            script.error = ScriptError{number, error.reason};
            break;
        }
    }
    return script;
}

} // namespace tallyrow::script
