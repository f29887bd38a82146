// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The tape as comma-separated values, for a spreadsheet: one row a printed line, in the
// columns amount, mark, total and text.
//
// - The first row names the columns. The tape's own header line ("Top") and its empty and
//   blank lines (after each total) are no rows: they carry nothing to add up.
// - An entry line gives its amount as printed without the grouping commas ("1,234.50"
//   becomes 1234.50, so that a spreadsheet reads a number), its mark (+ - X / S *, empty for
//   a line printed with a blank or no mark), and total "yes" for a total line (mark *),
//   "no" otherwise.
// - Every other line (an error line, the financial calculator's lines) has an empty amount
//   and mark and total "no".
// - text is the line as printed, without the blanks that pad it on either side.
// - Fields are quoted as RFC 4180 asks (those holding a comma, a quote or a line break);
//   rows end with CR LF, the text is UTF-8 as the tape is.

#include <string>
#include <string_view>

namespace tallyrow {

std::string tapeToCsv(std::string_view tape);

} // namespace tallyrow
