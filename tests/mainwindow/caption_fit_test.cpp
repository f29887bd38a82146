// SPDX-License-Identifier: GPL-3.0-or-later
// Every caption fits the control it is drawn in, with the font it is drawn in. The windows'
// layout is fixed in twips, so the fonts have to be sized to it: each caption must lie inside
// its control with some air around it, inside the window, and clear of every other control.
// CTest runs this at 96 and 144 dots per inch and at scale factors 1 and 2; each case runs
// with the desktop's font and with a 14 pt one.

#include "annuity/calculate.h"
#include "app/program.h"
#include "gui/units.h"
#include "mainwindow/frmAbout.h"
#include "testing/memory_controls.h"
#include "tests/mainwindow/program_to_look_at.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tallyrow {
namespace {

// The air a caption keeps, in pixels: from the edges of the room its style gives it inside a
// button and from its neighbours; from the edges of a label on a back colour of its own, as
// the text in a box does; and from the window's edges.
constexpr qreal kAir = 2;
constexpr qreal kFilledAir = 3;
constexpr qreal kEdgeAir = 3;

// The caption as shown: an access key's "&" is drawn as an underline, "&&" as one "&".
QString shown(const QString& caption) {
    QString text;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size()) {
            ++i;
        }
        text += caption[i];
    }
    return text;
}

std::string describe(const QRectF& rect) {
    return QStringLiteral("(%1, %2, %3 x %4)")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height())
        .toStdString();
}

bool isInside(const QWidget* widget, const QWidget* ancestor) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (w == ancestor) {
            return true;
        }
    }
    return false;
}

// Where a control paints its caption, and the room it must stay in, in the control's
// coordinates; none for a control without a caption.
struct Caption {
    QString text;
    QRectF drawn;
    QRectF bounds;
};

std::optional<Caption> labelCaption(const QLabel& label) {
    if (label.text().isEmpty()) {
        return std::nullopt;
    }
    QRectF room = label.contentsRect();
    room.adjust(label.margin(), label.margin(), -label.margin(), -label.margin());
    const Qt::Alignment alignment = label.alignment();
    if (label.indent() > 0) {
        if (alignment & Qt::AlignLeft) {
            room.setLeft(room.left() + label.indent());
        }
        if (alignment & Qt::AlignRight) {
            room.setRight(room.right() - label.indent());
        }
    }
    const int flags = static_cast<int>(alignment) | (label.wordWrap() ? Qt::TextWordWrap : 0);
    const QRectF drawn = QFontMetricsF(label.font()).boundingRect(room, flags, shown(label.text()));
    // A label on a back colour of its own keeps its text off its edges.
    const qreal air = label.autoFillBackground() ? kFilledAir : 0;
    return Caption{label.text(), drawn, QRectF(label.rect()).adjusted(air, 0, -air, 0)};
}

QSizeF textSize(const QWidget& control, const QString& caption) {
    const QFontMetricsF metrics(control.font());
    return {metrics.horizontalAdvance(shown(caption)), metrics.height()};
}

std::optional<Caption> buttonCaption(const QPushButton& button) {
    if (button.text().isEmpty()) {
        return std::nullopt;
    }
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    const QRectF room =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    const QSizeF size = textSize(button, button.text());
    const QRectF drawn(room.center() - QPointF(size.width(), size.height()) / 2, size);
    return Caption{button.text(), drawn, room.adjusted(kAir, 0, -kAir, 0)};
}

QStyleOptionButton optionStyle(const QRadioButton& option) {
    QStyleOptionButton style;
    style.initFrom(&option);
    style.text = option.text();
    return style;
}

std::optional<Caption> optionCaption(const QRadioButton& option) {
    const QStyleOptionButton style = optionStyle(option);
    const QRectF room =
        option.style()->subElementRect(QStyle::SE_RadioButtonContents, &style, &option);
    const QSizeF size = textSize(option, option.text());
    const QRectF drawn(QPointF(room.left(), room.center().y() - size.height() / 2), size);
    return Caption{option.text(), drawn, room.adjusted(0, 0, -kAir, 0)};
}

std::optional<Caption> frameCaption(const QGroupBox& frame) {
    QStyleOptionGroupBox option;
    option.initFrom(&frame);
    option.text = frame.title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.textAlignment = frame.alignment();
    const QRectF room = frame.style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                      QStyle::SC_GroupBoxLabel, &frame);
    const QSizeF size = textSize(frame, frame.title());
    const QRectF drawn(QPointF(room.left(), room.center().y() - size.height() / 2), size);
    return Caption{frame.title(), drawn, QRectF(frame.rect())};
}

std::optional<Caption> captionOf(const QWidget& control) {
    if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
        return buttonCaption(*button);
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
        return optionCaption(*option);
    }
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        return labelCaption(*label);
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(&control)) {
        return frameCaption(*frame);
    }
    return std::nullopt;
}

// What a control covers of the window: a label without a back colour only its text, an
// option button its circle and its text, anything else its whole rectangle.
QRectF occupied(const QWidget& control) {
    if (const auto* label = qobject_cast<const QLabel*>(&control)) {
        if (!label->autoFillBackground()) {
            const std::optional<Caption> caption = labelCaption(*label);
            return caption ? caption->drawn : QRectF();
        }
    }
    if (const auto* option = qobject_cast<const QRadioButton*>(&control)) {
        const QStyleOptionButton style = optionStyle(*option);
        const QRectF circle =
            option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option);
        return circle.united(optionCaption(*option)->drawn);
    }
    return QRectF(control.rect());
}

// Checks the captions of one window and collects what does not fit.
class CaptionCheck {
public:
    explicit CaptionCheck(QWidget& window) : window_(window) {}

    void checkAll() {
        for (QWidget* control : window_.findChildren<QWidget*>()) {
            check(*control);
        }
    }

    void check(QWidget& control) {
        const std::optional<Caption> caption = captionOf(control);
        if (!caption) {
            return;
        }
        const std::string name =
            control.objectName().toStdString() + " \"" + caption->text.toStdString() + "\"";
        const QFontInfo face(control.font());
        const std::string font = face.family().toStdString() + " " +
                                 std::to_string(face.pixelSize()) + " px" +
                                 (face.bold() ? " bold" : "");
        if (!caption->bounds.contains(caption->drawn)) {
            misfits_.push_back(name + ": " + describe(caption->drawn) + " in " + font +
                               " does not fit its room " + describe(caption->bounds));
        }
        // In the window: off its edges, and clear of every other control.
        const QRectF placed(control.mapTo(&window_, caption->drawn.topLeft()),
                            caption->drawn.size());
        QRectF client = window_.rect();
        if (auto* main = qobject_cast<QMainWindow*>(&window_)) {
            client = QRectF(main->centralWidget()->geometry());
        }
        if (!client.adjusted(kEdgeAir, 0, -kEdgeAir, 0).contains(placed)) {
            misfits_.push_back(name + ": " + describe(placed) + " reaches the window's edge " +
                               describe(client));
        }
        const QRectF padded = placed.adjusted(-kAir, 0, kAir, 0);
        for (QWidget* other : window_.findChildren<QWidget*>()) {
            if (!other->isVisibleTo(&window_) || isInside(&control, other) ||
                isInside(other, &control)) {
                continue;
            }
            const QRectF cover = occupied(*other);
            const QRectF otherPlace(other->mapTo(&window_, cover.topLeft()), cover.size());
            if (otherPlace.intersects(padded)) {
                misfits_.push_back(name + ": " + describe(placed) + " runs into " +
                                   other->objectName().toStdString() + " " + describe(otherPlace));
            }
        }
    }

    const std::vector<std::string>& misfits() const { return misfits_; }

private:
    QWidget& window_;
    std::vector<std::string> misfits_;
};

std::string joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) {
        all += "\n  " + line;
    }
    return all;
}

// The parameter: the application font's size in points, 0 for the desktop's own.
class CaptionFit : public ::testing::TestWithParam<double>, protected ProgramToLookAt {
protected:
    QFont desktopFont = QApplication::font();

    void SetUp() override {
        if (GetParam() > 0) {
            QFont font = desktopFont;
            font.setPointSizeF(GetParam());
            QApplication::setFont(font);
        }
        startProgram();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(program->calc()));
    }

    void TearDown() override {
        program.reset();
        QApplication::setFont(desktopFont);
    }
};

TEST_P(CaptionFit, MainWindow) {
    frmCalc& calc = *program->calc();
    CaptionCheck check(calc);
    check.checkAll();
    EXPECT_TRUE(check.misfits().empty()) << joined(check.misfits());

    // The entry box shows the longest amount it takes before it widens (19 characters).
    auto* entry = calc.findChild<QLineEdit*>(QStringLiteral("txtEntry"));
    const qreal longest =
        QFontMetricsF(entry->font()).horizontalAdvance(QStringLiteral("-123,456,789,012.34"));
    EXPECT_LE(longest + 2 * (kAir + 2), entry->width()) << QFontInfo(entry->font()).pixelSize();
}

TEST_P(CaptionFit, FinancialCalculatorInEachConfiguration) {
    program->state().gintFinCalcType = 1;
    program->openAnnuity();
    frmAnnuity& annuity = *program->annuity();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&annuity));
    auto* resultType = annuity.findChild<QLabel*>(QStringLiteral("lblResultType"));
    auto* answer = annuity.findChild<QLabel*>(QStringLiteral("lblAnswer"));
    const AnnuityField fields[] = {AnnuityField::Term, AnnuityField::Rate, AnnuityField::Payment,
                                   AnnuityField::PresentValue, AnnuityField::FutureValue};
    // Answers as the solver writes them: the widest amount, a rate, a term in years.
    const QString answers[] = {QStringLiteral("$ 999,999,999,999.99"), QStringLiteral("5.99999 %"),
                               QStringLiteral("18  Years\r\n4.27  Months")};
    for (int step = 0; step < 3; ++step) {
        SCOPED_TRACE(annuity.windowTitle().toStdString());
        CaptionCheck check(annuity);
        check.checkAll();
        for (const AnnuityField field : fields) {
            const std::string_view caption = resultTypeCaption(field, annuity.mintConfiguration);
            resultType->setText(
                QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
            check.check(*resultType);
        }
        for (const QString& text : answers) {
            answer->setText(text);
            check.check(*answer);
        }
        EXPECT_TRUE(check.misfits().empty()) << joined(check.misfits());
        annuity.cmdRotateLabels_Click();
    }
}

TEST_P(CaptionFit, AboutBox) {
    frmAbout about(programs, dialogs, QIcon(), program->calc());
    about.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
    CaptionCheck check(about);
    check.checkAll();
    EXPECT_TRUE(check.misfits().empty()) << joined(check.misfits());
    // The two lines of the contact box show whole.
    auto* contact = about.findChild<QPlainTextEdit*>(QStringLiteral("txtEmail"));
    EXPECT_LE(2 * QFontMetricsF(contact->font()).lineSpacing(), contact->height());
}

INSTANTIATE_TEST_SUITE_P(Fonts, CaptionFit, ::testing::Values(0.0, 14.0),
                         [](const ::testing::TestParamInfo<double>& fontSize) {
                             return fontSize.param > 0 ? std::string("Font14pt")
                                                       : std::string("DesktopFont");
                         });

} // namespace
} // namespace tallyrow
