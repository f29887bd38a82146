// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <stdexcept>
#include <string>

namespace tallyrow {

// A run-time failure in the platform's classic numbering. Handlers that can fail let it
// propagate to their window's reporter, which shows "Error:" + number + " " + description.
class RuntimeFailure : public std::runtime_error {
public:
    enum Number : int {
        InvalidArgument = 5,
        Overflow = 6,
        DivisionByZero = 11,
        TypeMismatch = 13,
    };

    explicit RuntimeFailure(Number number);

    int number() const noexcept { return number_; }
    std::string description() const { return what(); }

    static std::string describe(Number number);

private:
    Number number_;
};

} // namespace tallyrow
