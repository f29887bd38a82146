// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's English messages reach the screen in German: whole, with a varying part (an
// entry, an error number), and line by line; text nobody translated stays as it is. The
// financial calculator's captions are translated with access keys that do not clash.

#include "annuity/calculate.h"
#include "annuity/configurations.h"
#include "core/runtime_failure.h"
#include "gui/message_translation.h"
#include "mainwindow/frmAbout.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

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
        // The names in the list stay, the word between the last two is translated.
        {noSystemInfoMessage(systemInfoProgramsLookedFor()),
         QStringLiteral("Das externe Programm für Systeminformationen wurde nicht gefunden "
                        "(hardinfo, kinfocenter, gnome-system-monitor oder lshw-gtk)")},
        // A program the user named is a name, even when it reads like a message.
        {"Error finding or displaying Overflow",
         QStringLiteral("Fehler beim Finden oder Anzeigen von Overflow")},
        // The tape file's folder stays; the program's own reasons are translated, a reason
        // of the system's nobody translated stays.
        {"The tape could not be written to a file for the text editor (/run/a: b/tallyrow: not "
         "a folder of this user's own).  The tape is on the clipboard: paste it into the editor "
         "of your choice.",
         QStringLiteral("Der Streifen konnte nicht in eine Datei für den Texteditor geschrieben "
                        "werden (/run/a: b/tallyrow: kein eigener Ordner dieses Benutzers).  Er "
                        "ist in der Zwischenablage: Fügen Sie ihn in einen Editor Ihrer Wahl "
                        "ein.")},
        {"The tape could not be written to a file for the text editor (neither XDG_RUNTIME_DIR "
         "nor HOME names a folder).  The tape is on the clipboard: paste it into the editor of "
         "your choice.",
         QStringLiteral("Der Streifen konnte nicht in eine Datei für den Texteditor geschrieben "
                        "werden (weder XDG_RUNTIME_DIR noch HOME nennt einen Ordner).  Er ist in "
                        "der Zwischenablage: Fügen Sie ihn in einen Editor Ihrer Wahl ein.")},
        {"The tape could not be written to a file for the text editor (/tmp/x: Read-only file "
         "system).  The tape is on the clipboard: paste it into the editor of your choice.",
         QStringLiteral("Der Streifen konnte nicht in eine Datei für den Texteditor geschrieben "
                        "werden (/tmp/x: Read-only file system).  Er ist in der Zwischenablage: "
                        "Fügen Sie ihn in einen Editor Ihrer Wahl ein.")},
        // A damaged journal: the reason inside the message is a message with a part of its
        // own; a folder stays as it is.
        {"The journal of the last session is damaged. The journal ends in the middle of line "
         "40, which was not finished. The tape is restored up to that point.",
         QStringLiteral("Das Journal der letzten Sitzung ist beschädigt. Das Journal endet mitten "
                        "in Zeile 40, die nicht fertig geschrieben wurde. Der Streifen ist bis zu "
                        "dieser Stelle wiederhergestellt.")},
        {"The session journal cannot be written in /tmp/Line 3 of the journal is damaged.: this "
         "session's tape cannot be restored after a crash.",
         QStringLiteral("Das Sitzungsjournal kann in /tmp/Line 3 of the journal is damaged. nicht "
                        "geschrieben werden: Der Streifen dieser Sitzung kann nach einem Absturz "
                        "nicht wiederhergestellt werden.")},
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

class TranslatedCaptions : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        ASSERT_TRUE(translation_.load(QStringLiteral(":/i18n/tallyrow_%1.qm").arg(GetParam())));
        QCoreApplication::installTranslator(&translation_);
    }
    void TearDown() override { QCoreApplication::removeTranslator(&translation_); }

private:
    QTranslator translation_;
};

// The letter after the access-key mark, in lower case; none when there is no mark.
QChar accessKey(const QString& caption) {
    const qsizetype mark = caption.indexOf(QLatin1Char('&'));
    return mark < 0 || mark + 1 >= caption.size() ? QChar() : caption[mark + 1].toLower();
}

QString english(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Each configuration's labels are translated, each keeps an access key, and no two of the
// window's access keys (the labels', Months' and Years') are the same letter: a clash would
// take Alt+letter to the wrong field.
TEST_P(TranslatedCaptions, FinancialLabelsKeepDistinctAccessKeys) {
    const QString months = QCoreApplication::translate("frmAnnuity", "&Months");
    const QString years = QCoreApplication::translate("frmAnnuity", "&Years");
    for (std::int16_t number = 1; number <= 3; ++number) {
        const AnnuityConfiguration& configuration = annuityConfiguration(number);
        std::map<QChar, QString> owners = {{accessKey(months), months}};
        EXPECT_TRUE(owners.emplace(accessKey(years), years).second) << years.toStdString();
        for (const std::string_view label :
             {configuration.termLabel, kRateLabel, configuration.paymentLabel,
              configuration.presentValueLabel, configuration.futureValueLabel}) {
            const QString shown = translatedCaption(label);
            EXPECT_NE(shown, english(label)) << label;
            const QChar key = accessKey(shown);
            ASSERT_FALSE(key.isNull()) << shown.toStdString();
            const auto [owner, fresh] = owners.emplace(key, shown);
            EXPECT_TRUE(fresh) << number << ": " << shown.toStdString() << " and "
                               << owner->second.toStdString();
        }
    }
}

TEST_P(TranslatedCaptions, EveryResultCaptionIsTranslated) {
    std::vector<std::string_view> captions = {kNoResultCaption};
    for (std::int16_t number = 1; number <= 3; ++number) {
        for (const AnnuityField field :
             {AnnuityField::Term, AnnuityField::Rate, AnnuityField::Payment,
              AnnuityField::PresentValue, AnnuityField::FutureValue}) {
            captions.push_back(resultTypeCaption(field, number));
        }
    }
    for (const std::string_view caption : captions) {
        EXPECT_NE(translatedCaption(caption), english(caption)) << caption;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, TranslatedCaptions, ::testing::Values("de", "fr"),
                         [](const ::testing::TestParamInfo<const char*>& language) {
                             return std::string(language.param);
                         });

} // namespace
} // namespace tallyrow
