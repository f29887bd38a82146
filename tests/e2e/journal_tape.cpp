// SPDX-License-Identifier: GPL-3.0-or-later
// Prints the tape a journal file gives when its complete records are replayed through a
// fresh engine: what a restore of that journal must show, byte for byte.
// Usage: journal_tape FILE

#include "engine/session_journal.h"
#include "testing/memory_calc_window.h"

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::cerr << "usage: journal_tape FILE\n";
        return 2;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    const tallyrow::JournalReading reading = tallyrow::readJournal(text);
    if (!reading.damage.empty()) {
        std::cerr << reading.damage << "\n";
    }
    tallyrow::MemoryCalcWindow window(1);
    window.engine().replayJournal(reading.records);
    std::cout << window.tape();
    return reading.isJournal ? 0 : 1;
}
