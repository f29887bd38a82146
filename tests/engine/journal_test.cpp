// SPDX-License-Identifier: GPL-3.0-or-later
// The session journal: its lines read back as written, a damaged journal keeps what comes
// before the damage, and a replay through a fresh engine brings back the tape and state.

#include "engine_state.h"
#include "key_script.h"

namespace tallyrow::testing {
namespace {

// The texts are picked to strain the quoting: quotes, a backslash, a tab, CR LF, control bytes,
// multi-byte UTF-8, a run of spaces and empty strings. The print text also holds " #1 ", which
// resembles the " #" before a line's check, so a reader that split at the first " #" would cut the
// text short.
TEST(JournalText, EveryKindOfRecordReadsBackAsWritten) {
    const std::vector<JournalRecord> records = {
        keyRecord("plus", "1,234.50", false, true, true, true, true),
        keyRecord("equals", "", true, false, false),
        textRecord(JournalKind::Option, "places", ""),
        textRecord(JournalKind::Option, "mode", "0"),
        textRecord(JournalKind::Print, "", "\r\nPayment  \"1,199.10\"\r\n\tback\\slash #1 "),
        tapeEditRecord(12, 3, "\x01\x7f\xe6\x97\xa5 \xf0\x9f\x92\xb0"),
        textRecord(JournalKind::Tape, "", "Top                    Top"),
    };
    // journalLine gives only a record's own line, so the first line is put in front by hand.
    // Without it readJournal would see a record where it expects the name and version of the
    // format.
    std::string text = std::string(kJournalFirstLine) + "\n";
    for (const JournalRecord& record : records) {
        const std::string line = journalLine(record);
        // find gives the first newline, so equality with size() - 1 proves both that the line ends
        // in one and that no other stands before it. The print record, with three line breaks in
        // its text, passes only because they are escaped.
        EXPECT_EQ(line.find('\n'), line.size() - 1) << "one record, one line: " << line;
        text += line;
    }
    // Both results matter: an empty damage text says that reading reached the end, and the
    // comparison says that nothing was altered on the way.
    const JournalReading reading = readJournal(text);
    EXPECT_EQ(reading.damage, "");
    EXPECT_EQ(reading.records, records);
}

TEST(JournalText, LinesAreReadable) {
    // Cuts the check off the end of the line, so the expectations below pin the readable part
    // only. rfind takes the last " #", which leaves a " #" inside quoted text alone.
    const auto body = [](const JournalRecord& record) {
        const std::string line = journalLine(record);
        return line.substr(0, line.rfind(" #"));
    };
    // Pins the order of the flags as well as their names: the arguments false, true, false come
    // out as used=0, posted=1, point=0. The two left out, typed and wide, default to 0.
    EXPECT_EQ(body(keyRecord("plus", "12.50", false, true, false)),
              "key plus \"12.50\" used=0 posted=1 point=0 typed=0 wide=0");
    // In the journal itself the line reads print "\r\nA\"B", where each escape is two visible
    // characters and not a real line break.
    EXPECT_EQ(body(textRecord(JournalKind::Print, "", "\r\nA\"B")), "print \"\\r\\nA\\\"B\"");
    EXPECT_EQ(body(tapeEditRecord(4, 2, "x")), "edit 4 2 \"x\"");
}

// Shared by both parameterized suites here; any row type with a name member will do. GoogleTest
// makes the name part of the test's name, so it has to be unique within its suite and made of
// letters and digits, without spaces.
template <class Case> std::string nameOf(const ::testing::TestParamInfo<Case>& row) {
    return row.param.name;
}

// A row gives a way to spoil a good journal and what must survive it. The damage function gets the
// whole text, first line included, and returns a changed copy, so rows cannot affect one another.
struct DamageCase {
    std::string name;
    // Turns a journal of three good records into a damaged one.
    std::function<std::string(const std::string&)> damage;
    // Number of records expected from the front, 0 to 3. The test uses it as an offset into the
    // three good records, so a larger value would run past their end.
    std::size_t kept;
    std::string message;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the type. A
// failure then shows the row's name instead of the raw bytes of the struct.
void PrintTo(const DamageCase& damageCase, std::ostream* out) {
    *out << damageCase.name;
}

class JournalDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(JournalDamage, KeepsWhatComesBeforeTheDamageAndSaysSo) {
    const std::vector<JournalRecord> records = {
        textRecord(JournalKind::Option, "mode", "0"),
        keyRecord("plus", "5", false, false, false),
        keyRecord("equals", "5", true, true, false),
    };
    std::string good = std::string(kJournalFirstLine) + "\n";
    for (const JournalRecord& record : records) {
        good += journalLine(record);
    }
    const JournalReading reading = readJournal(GetParam().damage(good));
    // What is kept must be an unbroken run from the start: once a line is bad, the intact ones
    // after it are dropped too, since replaying them without the lost record would give another
    // tape.
    EXPECT_EQ(reading.records,
              std::vector<JournalRecord>(records.begin(),
                                         records.begin() + static_cast<long>(GetParam().kept)));
    EXPECT_EQ(reading.damage, GetParam().message);
}

// Counts from the end starting at 1: 1 is the final newline and 2 the last character of the check.
// fromEnd must lie between 1 and the text's length. The text is taken by value, so the caller's
// copy stays whole.
std::string withByte(std::string text, std::size_t fromEnd, char c) {
    text[text.size() - fromEnd] = c;
    return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JournalDamage,
    ::testing::Values(
        DamageCase{"Whole", [](const std::string& good) { return good; }, 3, ""},
        DamageCase{"CutInTheLastLine",
                   [](const std::string& good) { return good.substr(0, good.size() - 7); }, 2,
                   "The journal ends in the middle of line 4, which was not finished."},
        DamageCase{"LastNewlineMissing",
                   [](const std::string& good) { return good.substr(0, good.size() - 1); }, 2,
                   "The journal ends in the middle of line 4, which was not finished."},
        // "5" becomes "6": the line still parses, only its check tells.
        DamageCase{"AmountChangedOnDisk",
                   [](const std::string& good) {
                       std::string d = good;
                       d[d.find("\"5\"") + 1] = '6';
                       return d;
                   },
                   1, "Line 3 of the journal is damaged."},
        DamageCase{"CheckChanged", [](const std::string& good) { return withByte(good, 2, 'g'); },
                   2, "Line 4 of the journal is damaged."},
        DamageCase{"JunkAfterTheEnd",
                   [](const std::string& good) { return good + std::string("\0\0\0\n", 4); }, 3,
                   "Line 5 of the journal is damaged."},
        DamageCase{"LaterVersion",
                   [](const std::string& good) { return "tallyrow-journal 2" + good.substr(18); },
                   0, "The file is not a Tallyrow journal of a version this program reads."},
        DamageCase{"Empty", [](const std::string&) { return std::string(); }, 0,
                   "The journal is empty."}),
    nameOf<DamageCase>);

// The options are set before the journal starts and the keys are played after it, so a row can
// test both a starting state and changes made on the way.
struct SessionCase {
    std::string name;
    Options options;
    std::string keys;
    std::string clipboard = "";
};

void PrintTo(const SessionCase& session, std::ostream* out) {
    *out << session.name;
}

class JournalReplay : public ::testing::TestWithParam<SessionCase> {};

// The live window records through the journal's text; a fresh window of the other mode
// replays what was read back and must end the same in every part of its state, without showing a
// single message, and write the same records again.
TEST_P(JournalReplay, FreshEngineEndsTheSame) {
    const SessionCase& session = GetParam();
    MemoryCalcWindow live(session.options.mode);
    // The replaying window never gets these options. As they are set before startJournal, the
    // state they leave can reach it only through the journal's text.
    apply(live, session.options);
    JournalText journal;
    live.engine().startJournal(&journal);
    // Only the live window's clipboard is filled. In the rows that paste, the replay has to find
    // the pasted text in the records.
    live.clipboard.setText(session.clipboard);
    run(live, session.keys);

    const JournalReading reading = readJournal(journal.text);
    ASSERT_EQ(reading.damage, "");
    // Turns 0 into 1 and 1 into 0, so a replay that failed to restore the mode would not pass by
    // starting in the right one.
    MemoryCalcWindow replayed(1 - session.options.mode);
    JournalRecords again;
    // Attached before the replay, or the replayed records would not be written again. The last
    // check wants exactly the records that were read, so extra ones for this window's own starting
    // state would fail it.
    replayed.engine().startJournal(&again, false);
    replayed.engine().replayJournal(reading.records);

    EXPECT_EQ(engineState(replayed), engineState(live)) << journal.text;
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list. Sessions such as DivisionByZero do show a message on the live window; the replay
    // of the same records must stay silent.
    EXPECT_TRUE(replayed.dialogs.messages.empty()) << replayed.dialogs.messages.front().text;
    EXPECT_EQ(replayed.dialogs.beeps, 0);
    EXPECT_EQ(again.records, reading.records);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, JournalReplay,
    ::testing::Values(
        SessionCase{"AddColumn", Options{.mode = 0}, "125+75+=12.5-="},
        SessionCase{"SameAmountPostedAgain", Options{.mode = 0}, "5++=="},
        SessionCase{"DivisionByZero", Options{.mode = 1}, "8/0=3+4="},
        SessionCase{"ResultTooLarge", Options{.mode = 1, .places = "0"}, "999999999999999*10=2+2="},
        SessionCase{"PercentEndsTemporaryProduct", Options{.mode = 0}, "200+[cmdTimes]15p7+="},
        SessionCase{"PercentInCalculatorMode", Options{.mode = 1}, "50*10p="},
        SessionCase{"SquareRoot", Options{.mode = 1}, "16s2+[cmdSquareRoot]"},
        SessionCase{"TemporaryProductInAddMode", Options{.mode = 0}, "100+50[cmdTimes]2=3+="},
        SessionCase{"MemoryKeys", Options{.mode = 1},
                    "12[cmdMemPlus]3[cmdMemPlus][cmdMemRecall]+[cmdMemStore]0[cmdMemStore]="
                    "[cmdMemClear]5+[cmdMemRecall]="},
        SessionCase{"ModeSwitches", Options{.mode = 1},
                    "5+3=<mnuWinMode(0)>7+8+=<mnuWinMode(1)>2*3=<mnuWinMode(1)>4+1="},
        SessionCase{"PadTapeOnEmptyTapeAndAfterLines", Options{.mode = 0},
                    "<mnuWinPadTape>12+3.5+=<mnuWinPadTape>1+=[cmdClearTape]<mnuWinPadTape>"
                    "2+="},
        SessionCase{"TapeOffAndOn", Options{.mode = 0},
                    "[chkTapeOff]5+[chkTapeOff]6+=<mnuWinTapeOff>7+="},
        SessionCase{"StationaryDecimals", Options{.mode = 0, .stationary = true},
                    "125+5.5+3.+=<mnuEditStationaryDecimal>45+="},
        SessionCase{"PlacesChanged", Options{.mode = 0}, "1.23456+[txtDec]01.7+[txtDec]9.5+="},
        SessionCase{"FloatingDecimal", Options{.mode = 0, .floating = true},
                    "1.2345+<mnuEditFloatingDecimal>2.125+<mnuEditFloatingDecimal>3+="},
        SessionCase{"ClearKeys", Options{.mode = 0},
                    "5+[cmdClearCalc]7+[cmdClearTape]3+[cmdClearAll]4+9[cmdClearCurrent]="},
        SessionCase{"PasteAndCutInTheTape", Options{.mode = 0},
                    "5+6+[txtTape]<mnuEditPaste>=", "pasted\r\nline"},
        SessionCase{"PastedEntry", Options{.mode = 1}, "<mnuEditPaste>*2=", "1,234.5678"},
        // The typed key's key-up formats the total shown in exponent form once more.
        SessionCase{"TypedKeyFormatsAgain", Options{.mode = 1, .floating = true},
                    "999999999999*999999999999*"}),
    nameOf<SessionCase>);

// The financial calculator's blocks are kept as text and printed again where they stood.
TEST(JournalReplay, PrintedBlocksComeBackInPlace) {
    MemoryCalcWindow live(0);
    JournalText journal;
    live.engine().startJournal(&journal);
    run(live, "5+");
    // The block ends in a line break and the next posting begins with one of its own, which is why
    // the last check looks for the block followed by another "\r\n" before 6.00.
    const std::string block = "\r\n\r\nPayment: 1,199.10\r\n";
    // Recording the block and showing it are two separate calls. Both come between the two
    // postings, so the record and the tape agree on where it stands.
    live.engine().journalPrint(block);
    live.txtTape.append(block);
    run(live, "6+=");

    MemoryCalcWindow replayed(0);
    replayed.engine().replayJournal(readJournal(journal.text).records);
    EXPECT_EQ(replayed.tape(), live.tape());
    // Equal tapes alone would also pass if both had lost the block, so its place before the second
    // amount is checked on its own.
    EXPECT_NE(live.tape().find(block + "\r\n6.00 + "), std::string::npos);
}

} // namespace
} // namespace tallyrow::testing
