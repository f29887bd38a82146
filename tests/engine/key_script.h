// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A compact way to write what a user does to the in-memory main window:
//   plain characters are typed into the focused control,
//   {Name} presses a key ("{Enter}", "{Backspace}", "{Left}", "{Ctrl+V}"),
//   [name] clicks a control ("[cmdTimes]", "[cmdNumber(7)]", "[chkFloatingDec]", "[txtDec]"),
//   <name> chooses a menu command ("<mnuEditPaste>"),
//   = clicks the = key (typing "=" would be Enter).

#include "testing/calc_engine_access.h"
#include "testing/memory_calc_window.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace tallyrow::testing {

inline void run(MemoryCalcWindow& window, std::string_view script) {
    std::size_t i = 0;
    while (i < script.size()) {
        const char open = script[i];
        const char close = open == '{' ? '}' : open == '[' ? ']' : open == '<' ? '>' : '\0';
        const std::size_t end = close == '\0' ? std::string_view::npos : script.find(close, i + 1);
        if (open == '=') {
            window.click("cmdEquals");
            ++i;
            continue;
        }
        if (end == std::string_view::npos) {
            window.type(script.substr(i, 1));
            ++i;
            continue;
        }
        const std::string name(script.substr(i + 1, end - i - 1));
        if (open == '{') {
            window.key(name);
        } else if (open == '[') {
            window.click(name);
        } else {
            window.menu(name);
        }
        i = end + 1;
    }
}

// Lines of a tape, joined as the tape box holds them.
inline std::string tapeOf(const std::vector<std::string>& lines) {
    std::string tape;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        tape += (i == 0 ? "" : "\r\n") + lines[i];
    }
    return tape;
}

// Options of a fresh window, set as a user would before keying.
struct Options {
    int mode = 1;
    const char* places = "2";
    bool floating = false;
    bool stationary = false;
    bool padded = false;
    bool tapeOff = false;
};

inline void apply(MemoryCalcWindow& window, const Options& options) {
    window.txtDec.setText(options.places);
    if (options.floating) {
        window.click("chkFloatingDec");
    }
    if (options.stationary) {
        window.click("chkShiftDec");
    }
    if (options.tapeOff) {
        window.click("chkTapeOff");
    }
    if (options.padded) {
        window.menu("mnuWinPadTape");
    }
    window.txtEntry.setFocus();
}

inline std::vector<std::string> messageTexts(const MemoryCalcWindow& window) {
    std::vector<std::string> texts;
    for (const RecordedMessage& message : window.dialogs.messages) {
        texts.push_back(message.text);
    }
    return texts;
}

// One row of a key-by-key table: what the user does and what the window then shows.
struct KeyCase {
    std::string name;
    Options options;
    std::string keys;
    std::vector<std::string> tape;
    std::string entry;
    std::optional<double> total = std::nullopt;
    std::vector<std::string> messages = {};
    int beeps = 0;
};

inline void PrintTo(const KeyCase& keyCase, std::ostream* out) {
    *out << keyCase.name;
}

inline std::string caseName(const ::testing::TestParamInfo<KeyCase>& info) {
    return info.param.name;
}

// Runs a row on a fresh window and checks every field it names.
inline void expectCase(const KeyCase& keyCase) {
    MemoryCalcWindow window(keyCase.options.mode);
    apply(window, keyCase.options);
    run(window, keyCase.keys);
    EXPECT_EQ(window.tape(), tapeOf(keyCase.tape)) << keyCase.keys;
    EXPECT_EQ(window.entry(), keyCase.entry) << keyCase.keys;
    if (keyCase.total) {
        EXPECT_DOUBLE_EQ(window.engine().calcState().mdblTotal, *keyCase.total) << keyCase.keys;
    }
    EXPECT_EQ(messageTexts(window), keyCase.messages) << keyCase.keys;
    EXPECT_EQ(window.dialogs.beeps, keyCase.beeps) << keyCase.keys;
}

} // namespace tallyrow::testing
