// SPDX-License-Identifier: GPL-3.0-or-later
// tallyrow-script [--settings DIR] [SCRIPT]: starts the program on Qt's offscreen platform,
// runs a script of user actions on its real windows and prints what a person would see as
// JSON, one object a line. See README.md beside this file.

#include "gui/translations.h"
#include "tools/tallyrow-script/program_session.h"
#include "tools/tallyrow-script/script.h"
#include "tools/tallyrow-script/step_runner.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cstdio>
#include <optional>

namespace {

using namespace tallyrow::script;

constexpr int kExitOk = 0;
constexpr int kExitToolFailure = 1;
constexpr int kExitBadScript = 2;

const char* const kUsage =
    "usage: tallyrow-script [--settings DIR] [SCRIPT]\n"
    "\n"
    "Starts Tallyrow on Qt's offscreen platform, runs SCRIPT (standard input without it)\n"
    "on its real windows and prints a JSON snapshot for every `dump` step and one after\n"
    "the last step.\n"
    "\n"
    "  --settings DIR  the settings store's folder (created if missing); without it a\n"
    "                  fresh temporary folder, removed at the end\n"
    "\n"
    "Steps, one a line (blank lines and lines starting with # are ignored):\n"
    "  type TEXT, key NAME, click NAME, dblclick NAME, menu NAME, focus NAME, caret N,\n"
    "  select START LENGTH, set NAME TEXT, clipboard [TEXT], answer Yes|No,\n"
    "  color RRGGBB|cancel, window NAME, close NAME, minimize NAME, restore NAME,\n"
    "  resize W H, move L T (twips), restart, crash, journal DIR, dump,\n"
    "  print FILE.pdf|cancel, export text FILE|export csv FILE|export cancel,\n"
    "  line N, correct amount TEXT|key NAME|delete|insert AMOUNT KEY|cancel\n"
    "\n"
    "print and export answer the next Print Tape (Ctrl+P) and Export Tape dialog; without\n"
    "them those dialogs are cancelled. Each such dialog is recorded in messages with the\n"
    "title \"Print Tape\" or \"Export Tape\", the file as its text, buttons PrintCancel or\n"
    "SaveCancel and the answer Print, Save or Cancel:\n"
    "  print /tmp/tape.pdf        then: key Ctrl+P   (the tape, printed to that PDF file)\n"
    "  export csv /tmp/tape.csv   then: menu mnuFileExportTape\n"
    "\n"
    "line N chooses line N of the tape (0 the header), as a click on it; correct answers\n"
    "the next Correct Line dialog (cancelled without it), recorded in messages with the\n"
    "title \"Correct Line\", the posted amount and key as its text, buttons\n"
    "ChangeDeleteInsertCancel and the answer Change, Delete, Insert or Cancel. Keys by name:\n"
    "plus minus times divide equals total percent sqrt memplus. The main window's state\n"
    "shows chosenLine and markedLines (the lines a correction changed):\n"
    "  line 2, correct amount 3.5   then: menu mnuEditCorrectLine\n"
    "  correct insert 7 minus       then: menu mnuEditCorrectLine  (before the chosen line)\n"
    "  menu mnuEditUndoCorrection   (takes the last correction back)\n"
    "\n"
    "Keys for `key NAME`: Enter, Backspace, Tab, Escape, Delete, Insert, Left, Right, Up,\n"
    "Down, Home, End, F1, each alone or after any of Ctrl+, Shift+ and Alt+ (key Shift+Insert,\n"
    "key Ctrl+Left, key Ctrl+Backspace); a letter after Ctrl+ or Alt+, with Shift+ or not\n"
    "(key Ctrl+V, key Ctrl+Shift+Z); Keypad. and Keypad, for the numeric keypad's decimal\n"
    "key as a layout with a point or a comma on it delivers it (key Keypad,).\n"
    "\n"
    "A click, double click, focus or set on a control that is hidden (or, for focus and set,\n"
    "disabled) does nothing, as for a person; a menu item that is disabled, or inside a\n"
    "disabled menu, does nothing when chosen. The windows are not closed at the end: only\n"
    "`close` and `restart` run a window's shutdown.\n"
    "\n"
    "The session journal is kept in a temporary folder of the run's own; `journal DIR`\n"
    "moves it to DIR from the next start on. `crash` drops every window without its shutdown, as "
    "a\n"
    "kill would, and starts again: the start then asks whether to restore the tape, a\n"
    "Yes/No message box that `answer Yes|No` before `crash` answers.\n"
    "\n"
    "Exit status: 0 every step ran; 2 a malformed line or an unknown control, menu item or\n"
    "window (line number and reason on standard error, after the snapshots of the steps\n"
    "before it and one of the state they left); 1 any other failure, a bad command line\n"
    "included.\n";

struct Options {
    std::optional<QString> settingsFolder;
    std::optional<QString> scriptFile;
    bool help = false;
};

std::optional<Options> parseArguments(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.help = true;
        } else if (argument == QLatin1String("--settings") && i + 1 < argc &&
                   !options.settingsFolder) {
            options.settingsFolder = QString::fromLocal8Bit(argv[++i]);
        } else if (!argument.startsWith(QLatin1Char('-')) && !options.scriptFile) {
            options.scriptFile = argument;
        } else {
            return std::nullopt;
        }
    }
    return options;
}

std::optional<QByteArray> readScript(const std::optional<QString>& file) {
    QFile input;
    const bool opened = file ? (input.setFileName(*file), input.open(QIODevice::ReadOnly))
                             : input.open(stdin, QIODevice::ReadOnly);
    if (!opened) {
        return std::nullopt;
    }
    return input.readAll();
}

void printLine(const QByteArray& line) {
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
    std::fputc('\n', stdout);
    // Whatever was printed survives a crash of a later step.
    std::fflush(stdout);
}

void printError(const QString& text) {
    std::fprintf(stderr, "tallyrow-script: %s\n", text.toLocal8Bit().constData());
}

// Two warnings say nothing about the program: QTest's when no widget takes a key or a
// click (for a person, a keystroke that does nothing), and the offscreen platform's that it
// has no window manager to tell a window's size limits to.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtWarningMsg &&
        (message.contains(QLatin1String("not accepted by receiving widget")) ||
         message.contains(QLatin1String("does not support propagateSizeHints")))) {
        return;
    }
    std::fprintf(stderr, "%s\n",
                 qFormatLogMessage(type, context, message).toLocal8Bit().constData());
}

int run(const Options& options, const Script& script) {
    QTemporaryDir temporaryFolder;
    QString folder;
    if (options.settingsFolder) {
        folder = *options.settingsFolder;
        if (!QDir().mkpath(folder)) {
            printError(QStringLiteral("cannot create the settings folder %1").arg(folder));
            return kExitToolFailure;
        }
    } else {
        if (!temporaryFolder.isValid()) {
            printError(QStringLiteral("cannot create a temporary settings folder"));
            return kExitToolFailure;
        }
        folder = temporaryFolder.path();
    }

    // The program's files for other programs (the tape it hands to an editor, kept in its
    // folder under the runtime folder) go to a folder of the run's own, removed at the end:
    // a script run leaves nothing behind.
    QTemporaryDir programTemporaryFolder;
    if (!programTemporaryFolder.isValid()) {
        printError(QStringLiteral("cannot create a temporary folder for the program"));
        return kExitToolFailure;
    }
    qputenv("TMPDIR", QFile::encodeName(programTemporaryFolder.path()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(programTemporaryFolder.path()));

    ProgramSession session(folder);
    try {
        session.start();
        StepRunner runner(session, printLine);
        std::optional<ScriptError> error = runner.run(script.steps);
        runner.printSnapshot();
        if (!error) {
            error = script.error;
        }
        if (error) {
            printError(QStringLiteral("line %1: %2").arg(error->line).arg(error->reason));
            return kExitBadScript;
        }
    } catch (const ToolFailure& failure) {
        printError(failure.reason);
        return kExitToolFailure;
    }
    return kExitOk;
}

} // namespace

int main(int argc, char* argv[]) {
    const std::optional<Options> options = parseArguments(argc, argv);
    if (!options) {
        std::fputs(kUsage, stderr);
        return kExitToolFailure;
    }
    if (options->help) {
        std::fputs(kUsage, stdout);
        return kExitOk;
    }
    const std::optional<QByteArray> bytes = readScript(options->scriptFile);
    if (!bytes) {
        printError(QStringLiteral("cannot read the script %1")
                       .arg(options->scriptFile.value_or(QStringLiteral("from standard input"))));
        return kExitToolFailure;
    }
    const Script script = parseScript(*bytes);

    // Headless unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // Qt keeps a few things per user (a colour dialog's custom colours, the platform
    // theme's choices); none of them may land in the user's own folders.
    QStandardPaths::setTestModeEnabled(true);
    qInstallMessageHandler(quietMessages);
    // The program's arguments are the tool's; Qt is given none of them to interpret.
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("tallyrow"));
    // In the user's language, as the program starts: the words on screen follow it, the
    // program's own data (the tape, the numbers, the settings) does not.
    tallyrow::installTranslations(application);
    return run(*options, script);
}
