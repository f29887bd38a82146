// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/correction_marks.h"

#include "engine/tracked_tape.h"

#include <algorithm>
#include <optional>
#include <string>

namespace tallyrow {
namespace {

// The text of each record's lines, from the first record FROM on.
std::vector<std::string> linesByRecord(const RecordedTape& tape, std::size_t from) {
    std::vector<std::string> texts(tape.recordCount);
    std::size_t start = 0;
    for (const std::size_t record : tape.lineRecords) {
        std::size_t end = tape.text.find("\r\n", start);
        if (end == std::string_view::npos) {
            end = tape.text.size();
        }
        if (record != kNoRecord && record >= from && record < texts.size()) {
            texts[record].append(tape.text.substr(start, end - start)).append("\n");
        }
        start = std::min(end + 2, tape.text.size());
    }
    return texts;
}

std::ptrdiff_t recordShift(CorrectionKind kind) {
    return kind == CorrectionKind::Delete ? -1 : kind == CorrectionKind::Insert ? 1 : 0;
}

} // namespace

std::vector<std::size_t> changedRecords(const RecordedTape& before, const RecordedTape& after,
                                        const TapeCorrection& correction,
                                        const std::vector<std::size_t>& marked) {
    const std::size_t at = correction.record;
    const CorrectionKind kind = correction.kind;
    // A record of BEFORE in the corrected numbering; nothing for the one taken out.
    const auto renumbered = [&](std::size_t record) -> std::optional<std::size_t> {
        if (record < at) {
            return record;
        }
        if (kind == CorrectionKind::Delete) {
            return record == at ? std::nullopt : std::optional(record - 1);
        }
        return kind == CorrectionKind::Insert ? record + 1 : record;
    };
    // The record of BEFORE a corrected record stands for; nothing for the one put in.
    const auto original = [&](std::size_t record) -> std::optional<std::size_t> {
        if (record < at) {
            return record;
        }
        if (kind == CorrectionKind::Insert) {
            return record == at ? std::nullopt : std::optional(record - 1);
        }
        return kind == CorrectionKind::Delete ? record + 1 : record;
    };
    // A replay that did not keep one record for each (a later version's key) cannot be
    // matched record by record: every line from the correction on counts as changed.
    const bool matched = static_cast<std::ptrdiff_t>(after.recordCount) ==
                         static_cast<std::ptrdiff_t>(before.recordCount) + recordShift(kind);

    std::vector<std::size_t> changed;
    for (const std::size_t record : marked) {
        if (const auto now = renumbered(record)) {
            changed.push_back(*now);
        }
    }
    const std::vector<std::string> was = linesByRecord(before, at);
    const std::vector<std::string> is = linesByRecord(after, at);
    for (std::size_t record = at; record < is.size(); ++record) {
        if (is[record].empty()) {
            continue;
        }
        const std::optional<std::size_t> old = original(record);
        const bool corrected = record == at && kind != CorrectionKind::Delete;
        if (!matched || corrected || !old || *old >= was.size() || was[*old] != is[record]) {
            changed.push_back(record);
        }
    }
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    return changed;
}

} // namespace tallyrow
