// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which postings a correction changed on the tape, so the window can mark their lines.

#include "engine/tape_correction.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace tallyrow {

// A tape's text and the record that wrote each of its lines.
struct RecordedTape {
    std::string_view text;
    const std::vector<std::size_t>& lineRecords;
    std::size_t recordCount = 0;
};

// The records of the corrected session AFTER whose lines read otherwise than the lines of
// the record they stand for in BEFORE, the corrected posting among them, together with
// MARKED (records of BEFORE marked by earlier corrections, renumbered). Sorted.
std::vector<std::size_t> changedRecords(const RecordedTape& before, const RecordedTape& after,
                                        const TapeCorrection& correction,
                                        const std::vector<std::size_t>& marked);

} // namespace tallyrow
