// SPDX-License-Identifier: GPL-3.0-or-later
// The key filter of the annuity fields and the grouping of the money fields while typing.

#include "annuity/allow_keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tallyrow {
namespace {

TEST(AllowKeys, PassesTheCharactersOfANumber) {
    const struct {
        int key;
        const char* kind;
        const char* text;
        bool passes;
    } cases[] = {
        {13, "fraction", "12", true},    // Enter
        {8, "fraction", "12", true},     // Backspace
        {'-', "fraction", "12", true},   // a minus anywhere, once
        {'-', "fraction", "-12", false}, // a second one
        {'-', "fraction", "1-2", false},  {'.', "fraction", "12", true},
        {'.', "fraction", "1.2", false},  // a second point
        {'.', "whole", "12", false},      // a point in a field of another kind
        {',', "fraction", "1,2,3", true}, // commas any number of times
        {',', "whole", "", true},         {3, "fraction", "", true}, // Ctrl+C
        {22, "fraction", "", true},                                  // Ctrl+V
        {24, "fraction", "", true},                                  // Ctrl+X
        {26, "fraction", "", true},                                  // Ctrl+Z
        {'0', "fraction", "", true},      {'9', "fraction", "-.", true},
        {'a', "fraction", "", false},     {'E', "fraction", "1", false},
        {' ', "fraction", "", false},     {27, "fraction", "", false},  // Escape
        {'+', "fraction", "", false},     {'/', "fraction", "", false}, // just below "0"
        {':', "fraction", "", false},                                   // just above "9"
        {0x0660, "fraction", "", false},                                // a digit of another script
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AllowKeys(c.key, c.kind, c.text), c.passes) << c.key << " in " << c.text;
    }
}

TEST(GroupActiveField, RegroupsTheWholePartAndKeepsTheCaret) {
    const struct {
        const char* text;
        std::size_t caret;
        const char* grouped;
        std::size_t newCaret;
    } cases[] = {
        {"", 0, "", 0},
        {"1234", 4, "1,234", 5},
        {"1,2345", 6, "12,345", 6}, // same length: the caret stays
        {"12345", 2, "12,345", 3},  // typed in the middle
        {"12,345.", 7, "12,345.", 7},
        {"1,2345.678", 3, "12,345.678", 3},
        {"1234.56789", 10, "1,234.56789", 11}, // the decimals are not rounded
        {".5", 2, ".5", 2},
        {"-", 1, "-", 1}, // not a number: as typed
        {"-.", 2, "-.", 2},
        {"-.5", 3, "-.5", 3},
        {"-5000", 5, "-5,000", 6},
        {"2-", 0, "-2", 0}, // a minus after the digits reads as negative
        {"05", 2, "5", 1},
        {",234", 0, ",234", 0}, // a comma first is no number; the key-up handler strips it
        {"1,000,000", 0, "1,000,000", 0},
        {"1000000", 0, "1,000,000", 2},
        {"1,,000", 6, "1,000", 5},
        {"12,34", 1, "1,234", 1},
        {"1,234", 5, "1,234", 5},
        {"1e5", 3, "100,000", 7}, // a pasted exponent is read as a number
        {"1e400", 5, "1e400", 5}, // beyond a double: left as it is
        {"12ab", 4, "12ab", 4},
        {"\xc3\xa9.5", 2, "\xc3\xa9.5", 2}, // a pasted letter of two bytes: as typed
        {"1234.\xc3\xa9", 6, "1,234.\xc3\xa9", 7},
    };
    for (const auto& c : cases) {
        const GroupedField grouped = groupActiveField(c.text, c.caret);
        EXPECT_EQ(grouped.text, c.grouped) << c.text;
        EXPECT_EQ(grouped.caret, c.newCaret) << c.text;
    }
}

// A money field as the window drives it: the key filter, Backspace stepping over a comma,
// the key taking effect at the caret, and the key-up handling (a minus that is not first
// takes the first character away; the grouping; leading commas removed).
class MoneyField {
public:
    struct Shown {
        std::string text;
        std::size_t caret;
    };

    // Returns false when the key was dropped.
    bool type(char key) {
        if (key == '\b' && caret_ > 0 && text_[caret_ - 1] == ',') {
            --caret_;
        }
        if (!AllowKeys(key, "fraction", text_)) {
            return false;
        }
        if (key == '\b') {
            if (caret_ > 0) {
                text_.erase(--caret_, 1);
            }
        } else {
            text_.insert(caret_++, 1, key);
        }
        keyUp();
        return true;
    }

    void place(std::string text, std::size_t caret) {
        text_ = std::move(text);
        caret_ = caret;
    }

    Shown shown() const { return {text_, caret_}; }

private:
    void keyUp() {
        if (text_.find('-', 1) != std::string::npos) {
            text_.erase(0, 1);
            caret_ = 0;
        }
        const GroupedField grouped = groupActiveField(text_, caret_);
        text_ = grouped.text;
        caret_ = grouped.caret;
        while (!text_.empty() && text_.front() == ',') {
            text_.erase(0, 1);
            caret_ = 0;
        }
    }

    std::string text_;
    std::size_t caret_ = 0;
};

void expectTyping(const std::string& keys, const std::vector<std::string>& texts,
                  const std::vector<std::size_t>& carets) {
    MoneyField field;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_TRUE(field.type(keys[i])) << keys << " key " << i;
        EXPECT_EQ(field.shown().text, texts[i]) << keys << " key " << i;
        EXPECT_EQ(field.shown().caret, carets[i]) << keys << " key " << i;
    }
}

TEST(MoneyFieldTyping, SequencesOfKeys) {
    expectTyping("12345", {"1", "12", "123", "1,234", "12,345"}, {1, 2, 3, 5, 6});
    expectTyping(
        "12345.678",
        {"1", "12", "123", "1,234", "12,345", "12,345.", "12,345.6", "12,345.67", "12,345.678"},
        {1, 2, 3, 5, 6, 7, 8, 9, 10});
    expectTyping("-5000", {"-", "-5", "-50", "-500", "-5,000"}, {1, 2, 3, 4, 6});
    expectTyping("5-", {"5", "-"}, {1, 0});
    expectTyping("12-", {"1", "12", "-2"}, {1, 2, 0});
    expectTyping("-.5", {"-", "-.", "-.5"}, {1, 2, 3});
    expectTyping("05", {"0", "5"}, {1, 1});
}

TEST(MoneyFieldTyping, BackspaceAfterACommaTakesTheDigitBeforeIt) {
    MoneyField field;
    field.place("1,234", 2);
    EXPECT_TRUE(field.type('\b'));
    EXPECT_EQ(field.shown().text, "234");
    EXPECT_EQ(field.shown().caret, 0U);
}

TEST(MoneyFieldTyping, DroppedKeysLeaveTheFieldAsItWas) {
    MoneyField field;
    field.place("-12.5", 5);
    for (const char key : {'-', '.', 'a', ' ', '\x1b'}) {
        EXPECT_FALSE(field.type(key)) << static_cast<int>(key);
        EXPECT_EQ(field.shown().text, "-12.5");
    }
    EXPECT_TRUE(field.type(','));
    EXPECT_EQ(field.shown().text, "-12.5,");
}

} // namespace
} // namespace tallyrow
