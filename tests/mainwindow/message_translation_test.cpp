// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's English messages reach the screen in German: whole, with a varying part (an
// entry, an error number), and line by line; text nobody translated stays as it is.

#include "annuity/calculate.h"
#include "annuity/configurations.h"
#include "core/runtime_failure.h"
#include "gui/message_translation.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <string>

namespace tallyrow {
namespace {

class GermanMessages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(german_.load(QStringLiteral(":/i18n/tallyrow_de.qm")));
        QCoreApplication::installTranslator(&german_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&german_); }

private:
    QTranslator german_;
};

TEST_F(GermanMessages, KnownMessagesWholeWithPartsAndByLine) {
    const struct {
        std::string english;
        QString german;
    } cases[] = {
        {"Pasted entry is not a valid number.",
         QStringLiteral("Die eingefügte Eingabe ist keine gültige Zahl.")},
        {"Error:11 " + RuntimeFailure(RuntimeFailure::DivisionByZero).description(),
         QStringLiteral("Fehler:11 Division durch null")},
        {"The entry caused an error:  divide by zero.",
         QStringLiteral("Die Eingabe hat einen Fehler verursacht:  Division durch null.")},
        {annuityErrorText(6, RuntimeFailure(RuntimeFailure::Overflow).description(), false),
         QStringLiteral("Fehler:6 Überlauf\rMit diesen Werten ist kein Ergebnis zu erhalten; "
                        "ändern Sie eine oder mehrere Zahlen deutlich.")},
        {"Since you are in \"Add Mode\" you must first hit the plus or minus key for the current "
         "entry which is 1,234.50.  If you do not want the current entry then enter zero and "
         "click plus and then click equals.",
         QStringLiteral("Im Addiermodus muss die aktuelle Eingabe 1,234.50 zuerst mit der Plus- "
                        "oder Minustaste gebucht werden.  Soll sie nicht gelten, geben Sie null "
                        "ein, drücken Plus und dann Gleich.")},
        {"Tallyrow", QStringLiteral("Tallyrow")},
        {"nothing anybody translated %1", QStringLiteral("nothing anybody translated %1")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(translatedMessage(c.english), c.german) << c.english;
    }
}

// Each configuration's note and title, and the solver's messages, as the solver gives them.
TEST_F(GermanMessages, EverySolverMessageIsTranslated) {
    std::vector<std::string_view> texts = {kMessageOneBlank, kMessagePaymentOrPresentValue,
                                           kNotObtainable};
    for (std::int16_t number = 1; number <= 3; ++number) {
        texts.push_back(annuityConfiguration(number).note);
        texts.push_back(annuityConfiguration(number).noteTitle);
    }
    for (const std::string_view text : texts) {
        const QString shown = translatedMessage(text);
        EXPECT_NE(shown, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())))
            << text;
        EXPECT_FALSE(shown.contains(QLatin1String("Note:"))) << text;
    }
}

} // namespace
} // namespace tallyrow
