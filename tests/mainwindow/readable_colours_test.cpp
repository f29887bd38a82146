// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program paints a back colour of its own (the focus colour, the white of the entry
// box, the memory key's green), the text on it reads in any theme: dark on light, light on
// dark. The system colours stay the palette's own pair.

#include "app/program.h"
#include "core/program_state.h"
#include "gui/readable_colours.h"
#include "gui/units.h"
#include "mainwindow/frmAbout.h"
#include "testing/memory_controls.h"
#include "tests/mainwindow/program_to_look_at.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace tallyrow {
namespace {

// The least contrast for small text, as accessibility guidelines give it.
constexpr double kReadable = 4.5;

QPalette darkPalette() {
    QPalette dark;
    const QColor face(53, 53, 53);
    const QColor light(230, 230, 230);
    for (const auto& [role, color] : {std::pair{QPalette::Window, face},
                                      {QPalette::WindowText, light},
                                      {QPalette::Base, QColor(35, 35, 35)},
                                      {QPalette::AlternateBase, face},
                                      {QPalette::Text, light},
                                      {QPalette::Button, face},
                                      {QPalette::ButtonText, light},
                                      {QPalette::Highlight, QColor(42, 130, 218)},
                                      {QPalette::HighlightedText, Qt::black}}) {
        dark.setColor(role, color);
    }
    dark.setColor(QPalette::Disabled, QPalette::Text, QColor(127, 127, 127));
    dark.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(127, 127, 127));
    return dark;
}

struct Theme {
    const char* name;
    QPalette palette;
    Color focusColour; // glngTextBackColor as stored
};

void PrintTo(const Theme& theme, std::ostream* out) {
    *out << theme.name;
}

class ReadableColours : public ::testing::TestWithParam<Theme>, protected ProgramToLookAt {
protected:
    QPalette desktopPalette = QApplication::palette();

    void SetUp() override {
        QApplication::setPalette(GetParam().palette);
        const Color focusColour = GetParam().focusColour;
        startProgram([focusColour](QSettings& file) {
            file.setValue(QStringLiteral("Settings/glngTextBackColor"),
                          QString::number(focusColour));
        });
        ASSERT_TRUE(QTest::qWaitFor([this] { return program->calc()->mblnActivated; }));
        ASSERT_EQ(program->state().glngTextBackColor, GetParam().focusColour);
    }

    void TearDown() override {
        program.reset();
        QApplication::setPalette(desktopPalette);
    }

    QWidget* calcControl(const char* name) { return program->calc()->findChild<QWidget*>(name); }

    // The back and text colours a control paints with, once its window has painted.
    static void expectReadable(QWidget* control, QPalette::ColorRole back, QPalette::ColorRole text,
                               Color expectedBack) {
        QCoreApplication::processEvents();
        const QPalette& colours = control->palette();
        EXPECT_EQ(fromQColor(colours.color(back)), expectedBack)
            << control->objectName().toStdString();
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            EXPECT_GE(contrastRatio(colours.color(group, back), colours.color(group, text)),
                      kReadable)
                << control->objectName().toStdString() << " on "
                << colours.color(group, back).name().toStdString() << " writes in "
                << colours.color(group, text).name().toStdString();
        }
    }

    // A system colour is the palette's own pair, whatever was painted before.
    static void expectPalettePair(QWidget* control, QPalette::ColorRole back,
                                  QPalette::ColorRole text, QPalette::ColorRole systemBack,
                                  QPalette::ColorRole systemText) {
        QCoreApplication::processEvents();
        const QPalette theme = QApplication::palette(control);
        for (const QPalette::ColorGroup group :
             {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
            EXPECT_EQ(control->palette().color(group, back), theme.color(group, systemBack))
                << control->objectName().toStdString();
            EXPECT_EQ(control->palette().color(group, text), theme.color(group, systemText))
                << control->objectName().toStdString();
        }
    }
};

TEST_P(ReadableColours, MainWindow) {
    const Color focus = GetParam().focusColour;
    QWidget* entry = calcControl("txtEntry");
    QTest::keyClicks(entry, "12+3");
    expectReadable(entry, QPalette::Base, QPalette::Text, focus);
    expectPalettePair(calcControl("txtTape"), QPalette::Base, QPalette::Text, QPalette::Base,
                      QPalette::Text);

    // The tape with the focus: it takes the focus colour, the entry box white.
    program->calc()->textBoxNamed(QStringLiteral("txtTape"))->setFocus();
    expectReadable(calcControl("txtTape"), QPalette::Base, QPalette::Text, focus);
    expectReadable(entry, QPalette::Base, QPalette::Text, kWhite);

    // The places box with the focus, then without it.
    program->calc()->textBoxNamed(QStringLiteral("txtDec"))->setFocus();
    expectReadable(calcControl("txtDec"), QPalette::Base, QPalette::Text, focus);
    program->calc()->textBoxNamed(QStringLiteral("txtEntry"))->setFocus();
    expectPalettePair(calcControl("txtDec"), QPalette::Base, QPalette::Text, QPalette::Base,
                      QPalette::Text);

    // M + lights the memory key green; MC puts the button face back.
    QTest::mouseClick(calcControl("cmdMemPlus"), Qt::LeftButton);
    expectReadable(calcControl("cmdMemPlus"), QPalette::Button, QPalette::ButtonText, kGreen);
    QTest::mouseClick(calcControl("cmdMemClear"), Qt::LeftButton);
    expectPalettePair(calcControl("cmdMemPlus"), QPalette::Button, QPalette::ButtonText,
                      QPalette::Button, QPalette::ButtonText);
}

TEST_P(ReadableColours, FinancialCalculatorFields) {
    program->openAnnuity();
    frmAnnuity& annuity = *program->annuity();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&annuity));
    for (const char* name : {"txtNper", "txtRate", "txtPmt", "txtPV", "txtFV"}) {
        annuity.textBoxNamed(QString::fromLatin1(name))->setFocus();
        auto* field = annuity.findChild<QWidget*>(name);
        expectReadable(field, QPalette::Base, QPalette::Text, GetParam().focusColour);
    }
    annuity.textBoxNamed(QStringLiteral("txtNper"))->setFocus();
    expectPalettePair(annuity.findChild<QWidget*>("txtFV"), QPalette::Base, QPalette::Text,
                      QPalette::Base, QPalette::Text);
}

TEST_P(ReadableColours, AboutBoxContactOnTheDialogFace) {
    frmAbout about(programs, dialogs, QIcon(), program->calc());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    expectPalettePair(about.findChild<QWidget*>("txtEmail"), QPalette::Base, QPalette::Text,
                      QPalette::Button, QPalette::ButtonText);
}

INSTANTIATE_TEST_SUITE_P(
    Themes, ReadableColours,
    ::testing::Values(Theme{"LightDefaultFocus", QPalette(), kDefaultTextBackColor},
                      Theme{"DarkDefaultFocus", darkPalette(), kDefaultTextBackColor},
                      // A navy focus colour chosen by the user (red in the low byte).
                      Theme{"LightNavyFocus", QPalette(), 0x800000},
                      Theme{"DarkNavyFocus", darkPalette(), 0x800000}),
    [](const ::testing::TestParamInfo<Theme>& theme) { return std::string(theme.param.name); });

TEST(ContrastRatio, MeasuresAsTheGuidelinesDo) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(Qt::white, Qt::white), 1.0, 0.01);
    // The default focus colour, light cyan: white on it hardly shows, black reads.
    EXPECT_LT(contrastRatio(Qt::white, QColor(128, 255, 255)), 1.5);
    EXPECT_EQ(readableTextOn(QColor(128, 255, 255), Qt::white), QColor(Qt::black));
    EXPECT_EQ(readableTextOn(QColor(0, 0, 128), Qt::black), QColor(Qt::white));
    // A text colour of the palette that reads on the back colour is kept.
    EXPECT_EQ(readableTextOn(QColor(128, 255, 255), QColor(0, 0, 128)), QColor(0, 0, 128));
}

} // namespace
} // namespace tallyrow
