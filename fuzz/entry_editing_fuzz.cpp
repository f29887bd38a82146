// SPDX-License-Identifier: GPL-3.0-or-later
// A stream of keys, clicks, menu commands and pastes through the engine's handlers on the
// in-memory main window. Each byte chooses an action; the engine must never crash, and the
// tape only grows, except through C Tape, C All and the user's own edits of the tape.

#include "testing/memory_calc_window.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const std::array<const char*, 19> kButtons = {
    "cmdPlus",       "cmdMinus",     "cmdTimes",    "cmdDivide",       "cmdEquals",
    "cmdClearCalc",  "cmdClearTape", "cmdClearAll", "cmdClearCurrent", "cmdMemPlus",
    "cmdMemStore",   "cmdMemRecall", "cmdMemClear", "cmdPercent",      "cmdSquareRoot",
    "cmdChangeSign", "cmdPeriod",    "cmdArrow",    "cmdNumber(7)"};
const std::array<const char*, 6> kToggles = {"chkFloatingDec", "chkShiftDec", "chkTapeOff",
                                             "txtDec",         "txtTape",     "txtEntry"};
const std::array<const char*, 5> kKeys = {"Enter", "Backspace", "Delete", "Left", "Home"};
const std::array<const char*, 6> kPastes = {"3.14159",    "abc",       "1E400",
                                            "12,345.678", "-0.000001", "99999999999999999999"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tallyrow::MemoryCalcWindow window(size > 0 && (data[0] & 1) != 0 ? 1 : 0);
    for (std::size_t i = 1; i < size; ++i) {
        const std::uint8_t byte = data[i];
        const std::size_t tapeBefore = window.tape().size();
        // The user may edit the tape itself while it has the focus.
        bool mayShrink = window.txtTape.hasFocus();
        switch (byte >> 5) {
        case 0:
        case 1:
        case 2:
            window.type(std::string(1, static_cast<char>(byte & 0x7F)));
            break;
        case 3: {
            const char* name = kButtons[byte % kButtons.size()];
            mayShrink = mayShrink || std::string(name) == "cmdClearTape" ||
                        std::string(name) == "cmdClearAll";
            window.click(name);
            break;
        }
        case 4:
            window.click(kToggles[byte % kToggles.size()]);
            break;
        case 5:
            window.key(kKeys[byte % kKeys.size()]);
            break;
        case 6:
            window.clipboard.setText(kPastes[byte % kPastes.size()]);
            window.key("Ctrl+V");
            break;
        default:
            window.menu((byte & 1) != 0 ? "mnuEditCut" : "mnuEditCopy");
            break;
        }
        if (!mayShrink && window.tape().size() < tapeBefore) {
            std::abort();
        }
    }
    return 0;
}
