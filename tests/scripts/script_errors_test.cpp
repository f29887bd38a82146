// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts the tool cannot run: the line and the reason on standard error, exit status 2,
// and the snapshots of the steps before the bad line still printed. And the command line.

#include "tests/support/program_run.h"

#include <QCoreApplication>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using tallyrow::testing::ProgramRun;

// Puts the tool's path in front of the arguments, so callers list only what follows the program
// name. The input goes to the program's standard input; with no arguments, that is where the tool
// finds its script.
ProgramRun runTool(const QStringList& arguments, const QByteArray& input) {
    return tallyrow::testing::runProgram(QStringList{tallyrow::testing::scriptTool()} + arguments,
                                         input);
}

// A missing key at any level of the chain gives an undefined value, and toObject turns that into
// an empty object. A snapshot without the window therefore does not crash here, but its text reads
// as an empty string.
QJsonObject entryBox(const QJsonObject& snapshot) {
    return snapshot[QStringLiteral("windows")][QStringLiteral("frmCalc")]
                   [QStringLiteral("controls")][QStringLiteral("txtEntry")]
                       .toObject();
}

// One script that must stop at a bad line, with what is expected of the run up to there.
struct BadScript {
    const char* name;
    // A byte array, not a C string, so that a case can hold a zero byte or bytes that are not
    // UTF-8.
    QByteArray script;
    // Only a part of the message needs to be given, as the test looks for it anywhere in the error
    // text.
    const char* error; // on standard error
    // One for each dump that ran, and one more for the state where the script stopped:
    // UnknownControl has one dump before its bad line, so 2.
    int snapshots;     // lines of JSON printed
    int lastStep;      // "step" of the last of them
    const char* entry; // the entry box in the last of them, or null when the window is closed
};

// GoogleTest finds this by the parameter's type and names the case in its messages; without it the
// struct would be printed as raw bytes.
void PrintTo(const BadScript& c, std::ostream* out) {
    *out << c.name;
}

class BadScriptTest : public testing::TestWithParam<BadScript> {};

TEST_P(BadScriptTest, StopsThereWithStatusTwo) {
    const BadScript& c = GetParam();
    const ProgramRun run = runTool({}, c.script);
    EXPECT_EQ(run.exitCode, 2) << run.errors.toStdString();
    EXPECT_TRUE(run.errors.contains(QString::fromUtf8(c.error))) << run.errors.toStdString();
    // This must end the test on a mismatch, because back() below may not be called on an empty
    // list.
    ASSERT_EQ(run.snapshots.size(), c.snapshots);
    const QJsonObject last = run.snapshots.back();
    // The default of -1 keeps a missing step apart from step 0, which many cases expect.
    EXPECT_EQ(last[QStringLiteral("step")].toInt(-1), c.lastStep);
    // A closed window must be absent from the snapshot altogether, so its entry box cannot be
    // asked for.
    if (c.entry == nullptr) {
        EXPECT_FALSE(
            last[QStringLiteral("windows")].toObject().contains(QStringLiteral("frmCalc")));
    } else {
        EXPECT_EQ(entryBox(run.snapshots.back())[QStringLiteral("text")].toString(),
                  QString::fromUtf8(c.entry));
    }
}

// The entry box shows how far the script got: the steps after the bad line never ran.
const BadScript kBadScripts[] = {
    {"UnknownStep", "type 1\nfly away\ntype 2\n", "line 2: unknown step \"fly\"", 1, 1, "1"},
    {"UnknownControl", "type 1\ndump\nclick cmdBogus\ntype 2\n",
     "line 3: unknown control \"cmdBogus\" in frmCalc", 2, 2, "1"},
    {"UnknownMenuItem", "type 3\nmenu mnuNope\n", "line 2: unknown menu item \"mnuNope\"", 1, 1,
     "3"},
    {"UnknownWindow", "window frmNowhere\n", "line 1: unknown window \"frmNowhere\"", 1, 0, ""},
    {"ClosedWindow", "close frmCalc\ntype 1\n", "line 2: the window frmCalc is not open", 1, 1,
     nullptr},
    {"NotATextBox", "set cmdPlus 4\n", "line 1: cmdPlus is not a text box", 1, 0, ""},
    {"CaretWithoutTextBox", "focus cmdPlus\ncaret 2\n",
     "line 2: no text box of frmCalc has the focus", 1, 1, ""},
    {"NulAndControlBytes", QByteArray("type 12\n\0\x01junk\n", 14),
     "line 2: the line holds the control character U+0000", 1, 1, "12"},
    {"NotUtf8", "type 5\n\xff\xfe\x80\n", "line 2: the line is not UTF-8 text", 1, 1, "5"},
    {"LeadingBlank", "  # a comment must start its line\n", "line 1: a step starts with its word",
     1, 0, ""},
    {"UnknownKey", "key Ctrl+1\n", "line 1: unknown key \"Ctrl+1\"", 1, 0, ""},
    {"TypeWithoutText", "type\n", "line 1: type needs the text to type", 1, 0, ""},
    {"ClickWithoutName", "click\n", "line 1: click needs one name", 1, 0, ""},
    {"ClickTwoNames", "click cmdPlus cmdMinus\n", "line 1: click needs one name", 1, 0, ""},
    {"CaretNotANumber", "caret x\n", "line 1: the caret position must be a whole number", 1, 0, ""},
    {"CaretNegative", "caret -1\n", "line 1: the caret position must lie between 0", 1, 0, ""},
    {"SelectOneNumber", "select 1\n", "line 1: expected select START LENGTH", 1, 0, ""},
    {"ColorNotHex", "color 12345G\n", "line 1: color needs RRGGBB", 1, 0, ""},
    {"AnswerMaybe", "answer maybe\n", "line 1: answer needs Yes or No", 1, 0, ""},
    {"DumpWithArgument", "dump now\n", "line 1: dump takes no argument", 1, 0, ""},
    {"ResizeHuge", "resize 99999999 5\n", "line 1: the width must lie between 0 and 60000", 1, 0,
     ""},
    {"MoveFraction", "move 1.5 2\n", "line 1: the left edge must be a whole number", 1, 0, ""},
    {"LineNotANumber", "line two\n", "line 1: the tape line must be a whole number", 1, 0, ""},
    {"CorrectWithoutAnswer", "correct\n", "line 1: correct needs amount TEXT, key NAME", 1, 0, ""},
    {"CorrectUnknownKey", "correct key plu\n", "line 1: \"plu\" is not a posting key", 1, 0, ""},
    {"CorrectInsertOnePart", "correct insert 7\n", "line 1: expected correct insert AMOUNT KEY", 1,
     0, ""},
    {"CorrectDeleteWithMore", "correct delete 3\n", "line 1: correct needs amount TEXT", 1, 0, ""},
    {"LineNumbersCountBlanksAndComments", "# first\n\ntype 4\n\nbogus\n",
     "line 5: unknown step \"bogus\"", 1, 3, "4"},
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Scripts, BadScriptTest, testing::ValuesIn(kBadScripts),
                         [](const testing::TestParamInfo<BadScript>& param) {
                             return std::string(param.param.name);
                         });

// One way to call the tool, with the exit status it must give. Status 1 stands for a refused
// command line or an unreadable script, apart from the 2 of a bad step.
struct CommandLine {
    const char* name;
    QStringList arguments;
    int exitCode;
    const char* output; // on standard output or standard error
};

void PrintTo(const CommandLine& c, std::ostream* out) {
    *out << c.name;
}

class CommandLineTest : public testing::TestWithParam<CommandLine> {};

TEST_P(CommandLineTest, ExitStatus) {
    const CommandLine& c = GetParam();
    // Every case gets this script on standard input, but only ScriptFromStandardInput expects to
    // see its result, the 7 in the entry box.
    const ProgramRun run = runTool(c.arguments, "type 7\n");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.errors.toStdString();
    // Both streams are joined, so a case need not say which one carries its text.
    const QString everything = QString::fromUtf8(run.output) + run.errors;
    EXPECT_TRUE(everything.contains(QString::fromUtf8(c.output))) << everything.toStdString();
}

const CommandLine kCommandLines[] = {
    {"ScriptFromStandardInput", {}, 0, "\"text\":\"7\""},
    {"Help", {QStringLiteral("--help")}, 0, "usage: tallyrow-script [--settings DIR] [SCRIPT]"},
    {"UnknownOption", {QStringLiteral("--bogus")}, 1, "usage: tallyrow-script"},
    {"SettingsWithoutFolder", {QStringLiteral("--settings")}, 1, "usage: tallyrow-script"},
    {"TwoScripts", {QStringLiteral("a.script"), QStringLiteral("b.script")}, 1, "usage:"},
    {"MissingScript",
     {QStringLiteral("/nonexistent/case.script")},
     1,
     "cannot read the script /nonexistent/case.script"},
};

INSTANTIATE_TEST_SUITE_P(Tool, CommandLineTest, testing::ValuesIn(kCommandLines),
                         [](const testing::TestParamInfo<CommandLine>& param) {
                             return std::string(param.param.name);
                         });

// A settings folder given on the command line keeps what the program wrote for the next
// run, as the user's own store keeps it between starts.
TEST(SettingsFolder, KeepsTheStoreBetweenRuns) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // Neither nested nor store exists yet, so the first run also shows that the tool copes with a
    // settings folder that is not there.
    const QString store = folder.filePath(QStringLiteral("nested/store"));
    const ProgramRun first =
        runTool({QStringLiteral("--settings"), store}, "menu mnuWinMode(0)\nclose frmCalc\n");
    ASSERT_EQ(first.exitCode, 0) << first.errors.toStdString();
    // An empty script changes nothing, so the caption checked below can only come from what the
    // first run stored.
    const ProgramRun second = runTool({QStringLiteral("--settings"), store}, "");
    ASSERT_EQ(second.exitCode, 0) << second.errors.toStdString();
    const QJsonObject window =
        second.snapshots.back()[QStringLiteral("windows")][QStringLiteral("frmCalc")].toObject();
    EXPECT_EQ(window[QStringLiteral("caption")].toString(), QStringLiteral("Add Mode, Tallyrow"));
}

} // namespace

// The test has its own main so that a Qt application object exists while the tests run. Qt keeps
// references to argc and argv, which therefore have to outlive it.
int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
