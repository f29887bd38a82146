// SPDX-License-Identifier: GPL-3.0-or-later
// The financial calculator's Calculate with any field texts and settings: exactly one of an
// answer, a message or a failure of the classic numbers, never a crash.

#include "annuity/calculate.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) {
        return 0;
    }
    tallyrow::CalculateInput input;
    input.months = (data[0] & 1) != 0;
    input.due = static_cast<std::int16_t>((data[0] >> 1) & 1);
    input.configuration = static_cast<std::int16_t>(1 + (data[0] >> 2) % 3);
    const tallyrow::SignFactors signs = tallyrow::annuitySignFactors(input.configuration);
    input.pvSign = signs.pv;
    input.pmtSign = signs.pmt;
    input.fvSign = signs.fv;
    input.printToTapeVisible = (data[0] & 0x80) != 0;

    // The rest is the five field texts, separated by '|'.
    std::string* fields[] = {&input.term, &input.rate, &input.payment, &input.presentValue,
                             &input.futureValue};
    std::size_t field = 0;
    for (std::size_t i = 1; i < size && field < 5; ++i) {
        if (data[i] == '|') {
            ++field;
        } else {
            fields[field]->push_back(static_cast<char>(data[i]));
        }
    }
    const tallyrow::CalculateOutcome outcome = tallyrow::calculate(input);
    const int kinds = (outcome.failure ? 1 : 0) + (outcome.message.empty() ? 0 : 1) +
                      (outcome.showPrintToTape ? 1 : 0);
    if (kinds != 1) {
        std::abort();
    }
    if (outcome.failure) {
        const int number = outcome.failure->number;
        if (number != 5 && number != 6 && number != 11 && number != 13) {
            std::abort();
        }
    }
    return 0;
}
