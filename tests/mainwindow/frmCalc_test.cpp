// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window on the offscreen platform: layout, start-up from a stored or damaged
// store, and the keyboard reaching the engine through the window's own event handling.

#include "core/program_state.h"
#include "gui/units.h"
#include "mainwindow/frmCalc.h"
#include "testing/memory_controls.h"
#include "tests/support/application_event_watch.h"

#include <QApplication>
#include <QBackingStore>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPlainTextEdit>
#include <QPlatformSurfaceEvent>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

namespace tallyrow {
namespace {

class Window : public ::testing::Test {
protected:
    QTemporaryDir folder;
    std::unique_ptr<SettingsStore> store;
    MemoryDialogs dialogs;
    QtClipboard clipboard;
    ProgramState state;
    std::unique_ptr<frmCalc> window;

    void storeSetting(const QString& key, const QString& value) {
        QSettings file(folder.filePath(QStringLiteral("tallyrow.ini")), QSettings::IniFormat);
        file.setValue(QStringLiteral("Settings/") + key, value);
    }

    void start() {
        store = std::make_unique<SettingsStore>(folder.path(), QStringLiteral("tallyrow"));
        window = std::make_unique<frmCalc>(CalcServices{*store, dialogs, clipboard, state});
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_TRUE(window->mblnActivated);
    }

    QWidget* control(const char* name) { return window->findChild<QWidget*>(name); }
    std::string text(const char* name) { return window->textBoxNamed(name)->text(); }
};

TEST_F(Window, TapeFollowsTheWindowSize) {
    start();
    struct Row {
        float width, height;
        int tapeWidth, tapeHeight;
    };
    const Row rows[] = {
        {6690, 3525, 2570, 2795}, {5835, 3525, 1715, 2795}, {5000, 1000, 1715, 350},
        {7600, 3525, 3480, 2795}, {2280, 1095, 1715, 365},
    };
    for (const Row& row : rows) {
        window->setTwipsGeometry({500, 500, row.height, row.width});
        const QRect tape = control("txtTape")->geometry();
        EXPECT_EQ(tape.x(), twipsToPixels(3960));
        EXPECT_EQ(tape.width(), twipsToPixels(row.tapeWidth)) << row.width;
        EXPECT_EQ(tape.height(), twipsToPixels(row.tapeHeight)) << row.height;
    }
}

TEST_F(Window, StoredPlaceOffEveryScreenComesBackKeepingItsSize) {
    storeSetting(QStringLiteral("frmCalcAtUnloadLeft"), QStringLiteral("90000"));
    storeSetting(QStringLiteral("frmCalcAtUnloadTop"), QStringLiteral("-40000"));
    storeSetting(QStringLiteral("frmCalcAtUnloadWidth"), QStringLiteral("7000"));
    start();
    const QRect frame = window->frameGeometry();
    bool onScreen = false;
    for (const QScreen* screen : QGuiApplication::screens()) {
        onScreen = onScreen || screen->availableGeometry().contains(frame.topLeft());
    }
    EXPECT_TRUE(onScreen);
    EXPECT_EQ(window->twipsGeometry().width, 7000);
    EXPECT_EQ(window->twipsGeometry().height, 3525);
}

// The place and size of every native window at the moment the platform makes it.
class SurfaceLog : public testing::ApplicationEventWatch {
public:
    std::vector<QRect> made;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PlatformSurface &&
            static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() ==
                QPlatformSurfaceEvent::SurfaceCreated) {
            if (const auto* surface = qobject_cast<QWindow*>(watched)) {
                made.push_back(surface->geometry());
            }
        }
        return false;
    }
};

// The native window is made at the stored place (or the default one) and about the size it
// is shown with, not at Qt's default place and size and moved there: on X11 the move's
// report would be read back from the server between the window's map and its first paint.
// Where the platform draws a frame, the frame is not known when the window is made, so the
// size may still change by the frame's margins.
TEST_F(Window, NativeWindowIsMadeWhereTheStoreShowsIt) {
    struct Row {
        const char* left;
        const char* top;
        const char* width;
        const char* height;
    };
    const Row rows[] = {
        {nullptr, nullptr, nullptr, nullptr},
        {"1500", "1200", "7005", "3900"},
    };
    for (const Row& row : rows) {
        const std::pair<const char*, const char*> stored[] = {
            {"frmCalcAtUnloadLeft", row.left},
            {"frmCalcAtUnloadTop", row.top},
            {"frmCalcAtUnloadWidth", row.width},
            {"frmCalcAtUnloadHeight", row.height},
        };
        for (const auto& [key, value] : stored) {
            if (value != nullptr) {
                storeSetting(QString::fromLatin1(key), QString::fromLatin1(value));
            }
        }
        SurfaceLog log;
        start();
        ASSERT_EQ(log.made.size(), 1u) << row.left;
        const QRect made = log.made.front();
        const QRect shown = window->frameGeometry();
        const QRect client = window->geometry();
        const QMargins frame(client.left() - shown.left(), client.top() - shown.top(),
                             shown.right() - client.right(), shown.bottom() - client.bottom());
        EXPECT_EQ(made.topLeft(), shown.topLeft()) << row.left;
        EXPECT_LE(std::abs(made.width() - shown.width()), frame.left() + frame.right()) << row.left;
        EXPECT_LE(std::abs(made.height() - shown.height()), frame.top() + frame.bottom())
            << row.left;
        window.reset();
    }
}

TEST_F(Window, DamagedStoreStartsWithTheDefaults) {
    storeSetting(QStringLiteral("frmCalcAtUnloadWidth"), QStringLiteral("wide"));
    storeSetting(QStringLiteral("frmCalcmintMode"), QStringLiteral("7"));
    storeSetting(QStringLiteral("frmCalctxtDec"), QStringLiteral("x"));
    storeSetting(QStringLiteral("frmCalcchkFloatingDec"), QStringLiteral("\x01\x02"));
    storeSetting(QStringLiteral("glngTextBackColor"), QStringLiteral("cyan"));
    start();
    EXPECT_EQ(window->twipsGeometry().width, 6690);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Calc Mode, Tallyrow"));
    EXPECT_EQ(window->engine().calcState().mintMode, 1);
    EXPECT_EQ(text("txtDec"), "2");
    EXPECT_EQ(window->backColorOf(control("txtEntry")), kDefaultTextBackColor);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Window, StoredFloatingDecimalStartsWithItsFullEffect) {
    storeSetting(QStringLiteral("frmCalcchkFloatingDec"), QStringLiteral("1"));
    start();
    EXPECT_TRUE(static_cast<QPushButton*>(control("chkFloatingDec"))->isChecked());
    EXPECT_FALSE(control("chkShiftDec")->isEnabled());
    EXPECT_FALSE(control("txtDec")->isEnabled());
    EXPECT_TRUE(window->findChild<QAction*>("mnuEditFloatingDecimal")->isChecked());
}

TEST_F(Window, MenuShortcutsComeBeforeTheBoxesOwnEditing) {
    start();
    QWidget* entry = control("txtEntry");
    QTest::keyClicks(entry, "12");
    // The box's own undo would bring back the empty text; here Ctrl+Z is a refused key.
    QTest::keyClick(entry, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text("txtEntry"), "12");
    EXPECT_EQ(dialogs.beeps, 1);
    // Ctrl+A chooses Adding Machine instead of selecting the text.
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Add Mode, Tallyrow"));
    // Ctrl+C in the tape copies the tape's selection through the Edit menu.
    window->textBoxNamed("txtTape")->setFocus();
    window->textBoxNamed("txtTape")->setSelStart(0);
    window->textBoxNamed("txtTape")->setSelLength(3);
    QTest::keyClick(control("txtTape"), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard.text(), "Top");
}

TEST_F(Window, CharactersBeyondTheBasicPlaneMeetTheKeyFilters) {
    start();
    QWidget* entry = control("txtEntry");
    QTest::keyClicks(entry, "12");
    // A character outside the basic plane arrives as two UTF-16 units in one key event;
    // it is refused like any letter, in the entry box and in the places box.
    for (const char* name : {"txtEntry", "txtDec"}) {
        QWidget* box = control(name);
        box->setFocus();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier,
                        QString::fromUtf8("\U0001F4B0"));
        QApplication::sendEvent(box, &press);
    }
    EXPECT_EQ(text("txtEntry"), "12");
    EXPECT_EQ(text("txtDec"), "2");
    EXPECT_EQ(dialogs.beeps, 2);
}

TEST_F(Window, PlacesBoxTakesOnlyADigitWhateverTheEdit) {
    start();
    auto* places = static_cast<QLineEdit*>(control("txtDec"));
    // Dropped or pasted with the box's own menu, a text no key could type is refused:
    // every later posting would fail on it.
    for (const QString& edit :
         {QStringLiteral("-3197"), QStringLiteral("x"), QStringLiteral(".")}) {
        window->mouseEdit(QStringLiteral("txtDec"), edit);
        EXPECT_EQ(text("txtDec"), "2") << edit.toStdString();
        places->selectAll();
        places->insert(edit);
        EXPECT_EQ(text("txtDec"), "2") << edit.toStdString();
    }
    window->mouseEdit(QStringLiteral("txtDec"), QStringLiteral("4"));
    EXPECT_EQ(text("txtDec"), "4");
    QTest::keyClicks(control("txtEntry"), "1.5+");
    EXPECT_EQ(text("txtTape"), "Top\r\n1.5000   ");
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(Window, KeypadButtonsTypeIntoTheEntry) {
    start();
    for (const char* name : {"cmdNumber(1)", "cmdNumber(2)", "cmdPeriod", "cmdNumber(5)",
                             "cmdArrow", "cmdNumber(7)", "cmdPlus"}) {
        QTest::mouseClick(control(name), Qt::LeftButton);
    }
    EXPECT_EQ(text("txtTape"), "Top\r\n12.70   ");
    EXPECT_EQ(window->focusedControl(), control("txtEntry"));
}

// A fast typist's keys come one per turn of the event loop, with no pause for a timer in
// between: the tape they leave must be the one the same keys leave typed slowly. The C keys'
// Alt letters are among them, each twice in a row, and each followed at once by more keys.
TEST_F(Window, KeysTypedBackToBackLeaveTheTapeOfKeysTypedSlowly) {
    struct Stroke {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const std::vector<Stroke> strokes{
        {Qt::Key_1, Qt::NoModifier},     {Qt::Key_2, Qt::NoModifier},
        {Qt::Key_Plus, Qt::NoModifier},  {Qt::Key_T, Qt::AltModifier},
        {Qt::Key_T, Qt::AltModifier},    {Qt::Key_3, Qt::NoModifier},
        {Qt::Key_Plus, Qt::NoModifier},  {Qt::Key_Equal, Qt::NoModifier},
        {Qt::Key_4, Qt::NoModifier},     {Qt::Key_N, Qt::AltModifier},
        {Qt::Key_5, Qt::NoModifier},     {Qt::Key_Plus, Qt::NoModifier},
        {Qt::Key_Equal, Qt::NoModifier}, {Qt::Key_7, Qt::NoModifier},
        {Qt::Key_N, Qt::AltModifier},    {Qt::Key_N, Qt::AltModifier},
        {Qt::Key_8, Qt::NoModifier},     {Qt::Key_Plus, Qt::NoModifier},
        {Qt::Key_Equal, Qt::NoModifier},
    };
    const auto typed = [&](int pauseMs) {
        start();
        for (const Stroke& stroke : strokes) {
            QTest::keyClick(control("txtEntry"), stroke.key, stroke.modifiers);
            if (pauseMs > 0) {
                QTest::qWait(pauseMs);
            } else {
                QCoreApplication::processEvents();
            }
        }
        QTest::qWait(300);
        const std::string tape = text("txtTape");
        window.reset();
        return tape;
    };
    const std::string slowly = typed(150);
    // CTotal twice prints two total lines; CEntry drops the 4 and the 7.
    EXPECT_EQ(slowly, "Top\r\n12.00   \r\n0.00 * \r\n\r\n0.00 * \r\n\r\n3.00   \r\n3.00 * "
                      "\r\n\r\n5.00   \r\n5.00 * \r\n\r\n8.00   \r\n8.00 * \r\n");
    EXPECT_EQ(typed(0), slowly);
    EXPECT_TRUE(dialogs.messages.empty()) << dialogs.messages.front().text;
}

// Both windows connect their controls from the engine's one table: a name there that the
// window lacks, or a key of the window that the table misses, is a control doing nothing.
TEST_F(Window, EveryHandlerOfTheTableHasItsControl) {
    start();
    std::set<QString> named;
    for (const ControlHandlers& handlers : calcControlHandlers()) {
        const QString name = QString::fromStdString(handlers.control);
        named.insert(name);
        EXPECT_NE(window->findChild<QObject*>(name), nullptr) << handlers.control;
    }
    for (const QPushButton* key : window->findChildren<QPushButton*>()) {
        const QString name = key->objectName();
        if (name.startsWith(QLatin1String("cmd")) || name.startsWith(QLatin1String("chk"))) {
            EXPECT_TRUE(named.contains(name)) << name.toStdString();
        }
    }
}

// The boxes' colours reach their palettes when the window paints; what the window shows
// after a posted line, a focus change and a chosen colour is the colour the engine gave last.
TEST_F(Window, PaintedColoursFollowTheLastColourGiven) {
    start();
    const auto painted = [this](const char* name) {
        QCoreApplication::processEvents();
        return fromQColor(control(name)->palette().color(QPalette::Base));
    };
    const auto given = [this](const char* name) {
        return toQColor(window->backColorOf(control(name)), QApplication::palette());
    };
    for (const char key : std::string_view("12+")) {
        QTest::keyClick(control("txtEntry"), key);
    }
    EXPECT_EQ(painted("txtEntry"), kDefaultTextBackColor);
    EXPECT_EQ(painted("txtTape"), fromQColor(given("txtTape")));
    EXPECT_EQ(window->backColorOf(control("txtTape")), kWindowBackgroundColor);

    window->textBoxNamed("txtTape")->setFocus();
    EXPECT_EQ(painted("txtTape"), kDefaultTextBackColor);
    EXPECT_EQ(painted("txtEntry"), kWhite);
    window->textBoxNamed("txtEntry")->setFocus();
    EXPECT_EQ(painted("txtTape"), fromQColor(given("txtTape")));
    EXPECT_EQ(painted("txtEntry"), kDefaultTextBackColor);
    // A hidden window takes its colours at once.
    window->hide();
    window->textBoxNamed("txtEntry")->setBackColor(0x0000FF);
    EXPECT_EQ(fromQColor(control("txtEntry")->palette().color(QPalette::Base)), 0x0000FFu);
}

// What each widget of a window painted, in the window's coordinates.
class PaintLog : public QObject {
public:
    std::map<const QWidget*, QRegion> painted;

    explicit PaintLog(QWidget& window) {
        window.installEventFilter(this);
        for (QWidget* widget : window.findChildren<QWidget*>()) {
            widget->installEventFilter(this);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            const auto* widget = static_cast<QWidget*>(watched);
            painted[widget] += static_cast<QPaintEvent*>(event)->region().translated(
                widget->mapTo(widget->window(), QPoint()));
        }
        return false;
    }
};

// The pixels where what the window shows differs from the window drawn afresh: a paint
// skipped for something that did change leaves the old picture there.
int pixelsShownStale(QWidget& window) {
    QCoreApplication::processEvents();
    const auto* shown = dynamic_cast<const QImage*>(window.backingStore()->paintDevice());
    if (shown == nullptr) {
        return -1;
    }
    const QImage a = shown->convertToFormat(QImage::Format_RGB32);
    const QImage b = window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    if (a.size() != b.size()) {
        return -1;
    }
    int stale = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            stale += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return stale;
}

// A posted line takes the focus to the tape, which scrolls it to its end, and back to the
// entry: what the window shows ends as it began but for the entry and the new line, and only
// those repaint; the tape's frame, and the window behind its edges, do not.
TEST_F(Window, APostedLineRepaintsTheEntryAndTheNewLineOnly) {
    start();
    QWidget* entry = control("txtEntry");
    auto* tape = static_cast<QPlainTextEdit*>(control("txtTape"));
    QTest::keyClicks(entry, "12+7.25");
    QCoreApplication::processEvents();
    const PaintLog log(*window);
    QTest::keyClick(entry, '+');
    QCoreApplication::processEvents();
    EXPECT_EQ(text("txtTape"), "Top\r\n12.00   \r\n7.25 + ");
    EXPECT_TRUE(log.painted.contains(tape->viewport()));
    EXPECT_FALSE(log.painted.contains(tape));
    const QRegion changed =
        QRegion(QRect(entry->mapTo(window.get(), QPoint()), entry->size())) +
        QRect(tape->viewport()->mapTo(window.get(), QPoint()), tape->viewport()->size());
    for (const auto& [widget, region] : log.painted) {
        EXPECT_TRUE((region - changed).isEmpty()) << widget->objectName().toStdString();
    }
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_EQ(window->focusedControl(), entry);
    // Nor is the caret put at the tape's end the user choosing a line to correct.
    EXPECT_TRUE(tape->extraSelections().isEmpty());
    EXPECT_EQ(pixelsShownStale(*window), 0);

    // The user's focus moves still colour the boxes on screen, and the tape keeps its focus
    // through a line the keyboard posts from there.
    QTest::mouseClick(tape->viewport(), Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), tape);
    EXPECT_EQ(window->focusedControl(), tape);
    EXPECT_EQ(pixelsShownStale(*window), 0);
    QTest::mouseClick(entry, Qt::LeftButton);
    QTest::keyClicks(entry, "5+");
    EXPECT_EQ(QApplication::focusWidget(), entry);
    EXPECT_EQ(pixelsShownStale(*window), 0);
}

TEST_F(Window, EveryControlSpeaksWhatItDoes) {
    start();
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (widget->objectName().startsWith(QStringLiteral("qt_"))) {
            continue;
        }
        if (qobject_cast<QAbstractButton*>(widget) != nullptr ||
            widget->objectName().startsWith(QStringLiteral("txt"))) {
            EXPECT_FALSE(widget->accessibleName().isEmpty()) << widget->objectName().toStdString();
        }
    }
}

} // namespace
} // namespace tallyrow
