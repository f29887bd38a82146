// SPDX-License-Identifier: GPL-3.0-or-later
// Reads random sessions of user actions (the soak's generator writes them) and plays each
// on an in-memory main window that keeps a journal. Whenever the journal grows, its new
// records are replayed on a second, fresh window, and the two must then agree in the tape
// and every part of the engine's state (the entry box only when the last record is a key:
// what was typed after it is not recorded); at the end of each session the whole journal,
// read back from its text, is replayed once more on a third.
//
// Input: "session MODE" starts a session; then one action a line, as tallyrow-script has
// them (type, key, click, menu, clipboard, focus, caret, select, set). Actions for other
// windows, and typing straight into the tape, which the journal does not record, are
// skipped. Exit status 1 at the first difference, with both states printed.

#include "engine_state.h"

#include <iostream>
#include <optional>
#include <stdexcept>

using namespace tallyrow;
using namespace tallyrow::testing;

namespace {

class Session {
public:
    explicit Session(int mode) : live_(mode), replayed_(1 - mode) {
        live_.engine().startJournal(&journal_);
        caughtUp();
    }

    // False when the replay differs after this action.
    bool act(const std::string& line) {
        const std::size_t space = line.find(' ');
        const std::string word = line.substr(0, space);
        const std::string argument = space == std::string::npos ? "" : line.substr(space + 1);
        const bool inTape = live_.txtTape.focused();
        try {
            if (word == "type" && !inTape) {
                for (const char c : argument) {
                    live_.keyboard.typeCharacter(c);
                    if (!caughtUp()) {
                        return false;
                    }
                }
                return true;
            }
            if (word == "key" && (!inTape || argument == "Ctrl+X" || argument == "Ctrl+V")) {
                live_.key(argument);
            } else if (word == "click") {
                live_.click(argument);
            } else if (word == "menu") {
                live_.menu(argument);
            } else if (word == "clipboard") {
                live_.clipboard.setText(argument);
            } else if (word == "focus") {
                live_.click(argument);
            } else if (word == "caret" || word == "select") {
                select(word, argument);
            } else if (word == "set" && argument.starts_with("txtEntry ")) {
                live_.engine().txtEntry_MouseDown();
                live_.txtEntry.setText(argument.substr(9));
                live_.engine().txtEntry_MouseUp();
            } else if (word == "set" && argument.starts_with("txtDec ")) {
                live_.txtDec.setText(argument.substr(7));
            }
        } catch (const std::invalid_argument&) {
            // A control or key the in-memory window does not have.
        }
        return caughtUp();
    }

    bool finish() {
        const JournalReading reading = readJournal(journal_.text);
        MemoryCalcWindow third(1);
        third.engine().replayJournal(reading.records);
        if (!reading.damage.empty() || postedState(third) != postedState(replayed_) ||
            entryState(third) != entryState(replayed_)) {
            std::cout << "whole replay differs: " << reading.damage << "\n" << engineState(third);
            return false;
        }
        // A restored session's lines name the same postings, so a correction finds them.
        if (third.engine().tapeLineRecords() != live_.engine().tapeLineRecords()) {
            std::cout << "the replayed tape's lines name other records\n";
            return false;
        }
        return true;
    }

    const std::string& journalText() const { return journal_.text; }
    std::string liveState() { return engineState(live_); }
    std::string replayedState() { return engineState(replayed_); }

private:
    MemoryCalcWindow live_;
    MemoryCalcWindow replayed_;
    JournalText journal_;
    std::size_t replayedLength_ = journal_.text.size();

    void select(const std::string& word, const std::string& argument) {
        for (MemoryTextBox* box : {&live_.txtEntry, &live_.txtTape, &live_.txtDec}) {
            if (box->focused()) {
                const std::size_t gap = argument.find(' ');
                box->setSelStart(std::stoul(argument.substr(0, gap)));
                if (word == "select") {
                    box->setSelLength(std::stoul(argument.substr(gap + 1)));
                }
            }
        }
    }

    bool caughtUp() {
        if (journal_.text.size() == replayedLength_) {
            return true;
        }
        const JournalReading fresh = readJournal(std::string(kJournalFirstLine) + "\n" +
                                                 journal_.text.substr(replayedLength_));
        replayedLength_ = journal_.text.size();
        replayed_.engine().replayJournal(fresh.records);
        const bool afterKey =
            !fresh.records.empty() && fresh.records.back().kind == JournalKind::Key;
        return fresh.damage.empty() && postedState(replayed_) == postedState(live_) &&
               (!afterKey || entryState(replayed_) == entryState(live_)) &&
               replayed_.dialogs.messages.empty();
    }
};

} // namespace

int main() {
    std::optional<Session> session;
    std::string line;
    int sessions = 0;
    long actions = 0;
    while (std::getline(std::cin, line)) {
        if (line.starts_with("session ")) {
            if (session && !session->finish()) {
                return 1;
            }
            session.emplace(line == "session 0" ? 0 : 1);
            ++sessions;
            continue;
        }
        if (!session) {
            continue;
        }
        ++actions;
        if (!session->act(line)) {
            std::cout << "session " << sessions << ", after: " << line << "\nlive:\n"
                      << session->liveState() << "replayed:\n"
                      << session->replayedState() << "journal:\n"
                      << session->journalText();
            return 1;
        }
    }
    if (session && !session->finish()) {
        return 1;
    }
    std::cout << sessions << " sessions, " << actions << " actions: every replay matched\n";
    return sessions > 0 ? 0 : 1;
}
