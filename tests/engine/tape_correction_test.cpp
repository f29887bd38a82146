// SPDX-License-Identifier: GPL-3.0-or-later
// Correcting a posted line: the session replayed with the change gives the tape, totals,
// memory and state of the corrected session typed fresh, and a journal that replays to it.

#include "engine_state.h"
#include "key_script.h"

namespace tallyrow::testing {
namespace {

struct CorrectionCase {
    std::string name;
    int mode;
    std::string session;
    // The tape line chosen, the first one that reads so but for its trailing blanks.
    std::string line;
    CorrectionKind kind;
    std::string amount;
    std::string key;
    // The corrected session as the user would have typed it.
    std::string typedFresh;
    // A line the corrected tape shows.
    std::string shows = {};
};

void PrintTo(const CorrectionCase& row, std::ostream* out) {
    *out << row.name;
}

std::vector<std::string> tapeLines(const std::string& tape) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end = tape.find("\r\n"); end != std::string::npos;
         end = tape.find("\r\n", start)) {
        lines.push_back(tape.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(tape.substr(start));
    return lines;
}

std::size_t lineReading(const std::string& tape, const std::string& text) {
    const std::vector<std::string> lines = tapeLines(tape);
    for (std::size_t line = 0; line < lines.size(); ++line) {
        const std::string& shown = lines[line];
        if (shown.substr(0, shown.find_last_not_of(' ') + 1) == text) {
            return line;
        }
    }
    ADD_FAILURE() << "no line \"" << text << "\" on\n" << tape;
    return 0;
}

class TapeCorrectionReplay : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(TapeCorrectionReplay, GivesTheSessionTypedFresh) {
    const CorrectionCase& row = GetParam();
    MemoryCalcWindow live(row.mode);
    JournalRecords journal;
    live.engine().startJournal(&journal);
    run(live, row.session);

    const std::size_t line = lineReading(live.tape(), row.line);
    const std::size_t record = live.engine().tapeLineRecord(line);
    ASSERT_LT(record, journal.records.size()) << "line " << line << " has no posting";
    ASSERT_EQ(journal.records[record].kind, JournalKind::Key);

    MemoryCalcWindow corrected(row.mode);
    JournalRecords again;
    corrected.engine().startJournal(&again, false);
    corrected.engine().replayCorrected(
        journal.records,
        TapeCorrection{.kind = row.kind, .record = record, .amount = row.amount, .key = row.key});

    MemoryCalcWindow fresh(row.mode);
    run(fresh, row.typedFresh);
    EXPECT_EQ(engineState(corrected), engineState(fresh));
    EXPECT_NE(corrected.tape().find(row.shows), std::string::npos) << corrected.tape();

    // The corrected session's journal is the one a restore or a later correction replays.
    MemoryCalcWindow replayed(row.mode);
    replayed.engine().replayJournal(again.records);
    EXPECT_EQ(engineState(replayed), engineState(fresh));
}

INSTANTIATE_TEST_SUITE_P(
    Corrections, TapeCorrectionReplay,
    ::testing::Values(CorrectionCase{"AmountInAColumn", 0, "12+30+5+=", "30.00 +",
                                     CorrectionKind::Amount, "3.5", "", "12+3.5+5+="},
                      CorrectionCase{"Key", 0, "12+30+5+=", "30.00 +", CorrectionKind::Key, "",
                                     "minus", "12+30-5+="},
                      CorrectionCase{"Delete", 0, "12+30+5+=", "30.00 +", CorrectionKind::Delete,
                                     "", "", "12+5+="},
                      CorrectionCase{"InsertBefore", 0, "12+30+5+=", "30.00 +",
                                     CorrectionKind::Insert, "7", "minus", "12+7-30+5+="},
                      CorrectionCase{"LaterDivisionByZero", 1, "8/2=5+3=", "2.00 /",
                                     CorrectionKind::Amount, "0", "",
                                     "8/0=5+3=", "\r\nError: divide by zero.\r\n"},
                      CorrectionCase{"LaterResultTooLarge", 1, "1000000*1000000=5+3=",
                                     "1,000,000.00", CorrectionKind::Amount, "10000000000", "",
                                     "10000000000*1000000=5+3=", "Error: result too large"}),
    [](const ::testing::TestParamInfo<CorrectionCase>& row) { return row.param.name; });

std::string repeated(const std::string& keys, int times) {
    std::string all;
    for (int time = 0; time < times; ++time) {
        all += keys;
    }
    return all;
}

struct ProgressCase {
    std::string name;
    std::string session;
    CorrectionKind kind;
    std::string amount;
    std::string key;
};

void PrintTo(const ProgressCase& row, std::ostream* out) {
    *out << row.name;
}

class TapeCorrectionProgress : public ::testing::TestWithParam<ProgressCase> {};

// The replay tells how far it has come, a step at a time up to the whole, a hundred times at
// most; and being watched changes nothing it gives.
TEST_P(TapeCorrectionProgress, RisesToTheWholeAndChangesNothing) {
    const ProgressCase& row = GetParam();
    MemoryCalcWindow live(0);
    JournalRecords journal;
    live.engine().startJournal(&journal);
    run(live, row.session);
    const TapeCorrection correction{.kind = row.kind,
                                    .record = live.engine().tapeLineRecord(1),
                                    .amount = row.amount,
                                    .key = row.key};
    ASSERT_LT(correction.record, journal.records.size());

    MemoryCalcWindow unwatched(0);
    JournalRecords unwatchedJournal;
    unwatched.engine().startJournal(&unwatchedJournal, false);
    unwatched.engine().replayCorrected(journal.records, correction);

    MemoryCalcWindow watched(0);
    JournalRecords watchedJournal;
    watched.engine().startJournal(&watchedJournal, false);
    std::vector<std::pair<std::size_t, std::size_t>> told;
    watched.engine().replayCorrected(
        journal.records, correction,
        [&told](std::size_t done, std::size_t all) { told.emplace_back(done, all); });

    EXPECT_EQ(engineState(watched), engineState(unwatched));
    EXPECT_EQ(watchedJournal.records, unwatchedJournal.records);
    ASSERT_FALSE(told.empty());
    EXPECT_LE(told.size(), 100U);
    const std::size_t all = journal.records.size();
    for (std::size_t step = 0; step < told.size(); ++step) {
        EXPECT_EQ(told[step].second, all) << "step " << step;
        if (step > 0) {
            EXPECT_GT(told[step].first, told[step - 1].first) << "step " << step;
        }
    }
    EXPECT_EQ(told.back().first, all);
}

INSTANTIATE_TEST_SUITE_P(
    Sessions, TapeCorrectionProgress,
    ::testing::Values(
        ProgressCase{"ShortAmount", "12+30+5+=", CorrectionKind::Amount, "3.5", ""},
        ProgressCase{"LongDelete", repeated("1.5+", 257) + "=", CorrectionKind::Delete, "", ""},
        ProgressCase{"LongInsert", repeated("2*3=", 130), CorrectionKind::Insert, "7", "minus"}),
    [](const ::testing::TestParamInfo<ProgressCase>& row) { return row.param.name; });

// A window that forgets its session and replays another is the window that typed only that
// one: nothing of the forgotten session (its memory and the lit memory key, an open
// calculation locking the modes, the entry) stays behind.
TEST(TapeCorrectionReplay, ForgottenSessionLeavesNothingBehind) {
    MemoryCalcWindow other(1);
    JournalRecords journal;
    other.engine().startJournal(&journal);
    run(other, "12+30=");

    MemoryCalcWindow live(0);
    run(live, "7[cmdMemPlus]9*4+");
    live.engine().forgetSession();
    live.engine().replayJournal(journal.records);

    MemoryCalcWindow fresh(1);
    run(fresh, "12+30=");
    EXPECT_EQ(engineState(live), engineState(fresh));
}

// A cut and a paste in the tape move the lines after them; each still names its posting, and
// the pasted lines name none.
TEST(TapeLineRecords, FollowCutAndPasteInTheTape) {
    MemoryCalcWindow live(0);
    JournalRecords journal;
    live.engine().startJournal(&journal);
    run(live, "12+30+5+");
    const auto postedAmount = [&](const std::string& text) {
        const std::size_t record = live.engine().tapeLineRecord(lineReading(live.tape(), text));
        return record < journal.records.size() ? journal.records[record].text : "(none)";
    };
    const std::size_t twelve = live.tape().find("12.00");
    const std::size_t thirty = live.tape().find("30.00");
    live.click("txtTape");
    live.txtTape.setSelStart(twelve);
    live.txtTape.setSelLength(thirty - twelve);
    run(live, "{Ctrl+X}");
    EXPECT_EQ(postedAmount("30.00 +"), "30");
    live.clipboard.setText("pasted\r\nlines\r\n");
    run(live, "{Ctrl+V}");
    EXPECT_EQ(postedAmount("pasted"), "(none)");
    EXPECT_EQ(postedAmount("lines"), "(none)");
    EXPECT_EQ(postedAmount("5.00 +"), "5");
    run(live, "[txtEntry]7+");
    EXPECT_EQ(postedAmount("7.00 +"), "7");
}

} // namespace
} // namespace tallyrow::testing
