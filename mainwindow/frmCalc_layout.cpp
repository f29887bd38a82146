// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls, menus and tape layout. Places and sizes are in twips.

#include "gui/layout_font.h"
#include "gui/lazy_icon.h"
#include "gui/mirrored_scroll_bars.h"
#include "gui/opaque_scroll_bars.h"
#include "gui/units.h"
#include "mainwindow/entry_box.h"
#include "mainwindow/frmCalc.h"

#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QTextDocument>

#include <algorithm>

namespace tallyrow {

namespace {

// Builds the window's controls and menus in code and keeps the tape sized to the window.
// buildControls makes the central widget first and puts each control on it, the keys through
// addKey, which files them in keys_ and hands them to focus_. buildMenus files its commands and
// menus in actions_ through addAction and a local helper. The rest of the window finds an action
// by the name given here, so a name changed here must change with its users. layoutTape runs at
// each resize and needs the central widget and the tape to exist already.
constexpr int kKeyWidth = 495;
// The digit keys stand 600 twips apart across and 480 down, so a key of 495 by 375 leaves 105
// twips free each way.
constexpr int kKeyHeight = 375;
// The rightmost keys end at 3855 (3120 + 735, 3240 + 615, 3360 + 495), which leaves the same 105
// twips before the tape.
constexpr int kTapeLeft = 3960;
// Below the tape in the designed client area (2865 high, the tape 2795).
constexpr int kTapeGap = 70;

// Indexed by the digit itself, so the order from Zero to Nine must stay. The keys show only the
// figure; these words become their accessible names.
const char* const kDigitNames[] = {
    QT_TRANSLATE_NOOP("frmCalc", "Zero"),  QT_TRANSLATE_NOOP("frmCalc", "One"),
    QT_TRANSLATE_NOOP("frmCalc", "Two"),   QT_TRANSLATE_NOOP("frmCalc", "Three"),
    QT_TRANSLATE_NOOP("frmCalc", "Four"),  QT_TRANSLATE_NOOP("frmCalc", "Five"),
    QT_TRANSLATE_NOOP("frmCalc", "Six"),   QT_TRANSLATE_NOOP("frmCalc", "Seven"),
    QT_TRANSLATE_NOOP("frmCalc", "Eight"), QT_TRANSLATE_NOOP("frmCalc", "Nine")};

} // namespace

// Makes one push button and registers it under its name. The central widget becomes its parent and
// owner, so buildControls must have set that widget before the first key is added. The button is
// returned for callers that change it further, as the point, minus and plus keys do with their
// fonts.
QPushButton* frmCalc::addKey(const QString& name, const QString& caption, int left, int top,
                             int width, int height, const QString& accessibleName) {
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(name);
    // A screen reader uses this name; captions such as "<-" or "M +" would mean little when
    // spoken.
    button->setAccessibleName(accessibleName);
    placeInTwips(button, left, top, width, height);
    // A name used twice would replace the earlier button in the map while both stayed in the
    // window.
    keys_[name] = button;
    focus_.track(button);
    return button;
}

// Each control is created with the client widget as its parent, directly or through addKey, so Qt
// deletes them with the window and none is freed by hand.
void frmCalc::buildControls() {
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    // One font for each face and size, shared by the controls drawn in it: the keys' is the
    // window's own, the others set theirs.
    client->setFont(sansSerifFont(pixelsOfPoints(8.25), true));
    const QFont plain = sansSerifFont(pixelsOfPoints(8.25));
    const QFont bigKey = sansSerifFont(pixelsOfPoints(13.5), true);

    txtEntry = new EntryBox(client);
    txtEntry->setObjectName(QStringLiteral("txtEntry"));
    txtEntry->setAccessibleName(tr("Entry"));
    txtEntry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtEntry->setFont(fixedWidthFont(pixelsOfPoints(8.25), true));
    // The 20-character limit is on what is typed or pasted, which the handlers enforce; the
    // program itself writes longer totals into the box.
    placeInTwips(txtEntry, 0, 0, kEntryWidth, 375);

    // Finds the key by its name, so it is called only after the addKey that registers that name.
    const auto tooltip = [this](const QString& name, const QString& text) {
        key(name)->setToolTip(text);
    };
    // The ampersand makes the letter after it the key's Alt shortcut: Alt+N here, Alt+P for the
    // next key. The letters must differ from each other and from those of the menu titles, since
    // Qt does not click a button whose shortcut is ambiguous.
    addKey(QStringLiteral("cmdClearCurrent"), QStringLiteral("CE&ntry"), 2280, 0, 735, 375,
           tr("Clear entry"));
    tooltip(QStringLiteral("cmdClearCurrent"), tr("Clears only the entry."));
    addKey(QStringLiteral("cmdClearTape"), QStringLiteral("CTa&pe"), 3120, 0, 735, 375,
           tr("Clear tape"));
    tooltip(QStringLiteral("cmdClearTape"), tr("Clears only the tape."));

    txtTape = new QPlainTextEdit(client);
    txtTape->setObjectName(QStringLiteral("txtTape"));
    txtTape->setAccessibleName(tr("Tape"));
    txtTape->setFont(fixedWidthFont(pixelsOfPoints(9)));
    // Without wrapping, a long line stays one line and is reached with the horizontal scroll bar.
    // Both bars stay on, so the text area does not change size when the tape outgrows it.
    txtTape->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtTape->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTape->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // No undo history is kept, so Ctrl+Z cannot take tape text back and a long tape does not build
    // up an undo stack beside its text.
    txtTape->setUndoRedoEnabled(false);
    // Tab moves on to the places box, as in the entry box, instead of typing a tab.
    txtTape->setTabChangesFocus(true);
    // Only a starting size: layoutTape sets the width and height again at each resize.
    placeInTwips(txtTape, kTapeLeft, 0, 2535, 2775);
    markOpaqueScrollBars(*txtTape);
    mirrorScrollBars(*txtTape);

    // Two places hold until restoreSettings writes the stored number into the box.
    txtDec = new QLineEdit(QStringLiteral("2"), client);
    txtDec->setObjectName(QStringLiteral("txtDec"));
    txtDec->setAccessibleName(tr("Decimal places"));
    // Together with the validator below, this keeps the box to one digit or nothing. The empty box
    // has to pass too, because the old digit may be deleted before the new one is typed.
    txtDec->setMaxLength(1);
    // Its keys let only a digit in; a drop or the box's own Paste must not leave anything
    // else, which every later posting would fail on.
    txtDec->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), txtDec));
    txtDec->setFont(plain);
    txtDec->setToolTip(tr("Number of decimal places allowed."));
    placeInTwips(txtDec, 0, 480, 255, 285);

    Label1 = new QLabel(tr("Dec"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(plain);
    placeInTwips(Label1, 300, 480, 375, 255);

    // Makes the checkable buttons of the second row, which differ only in picture, place and
    // texts. Unlike addKey it does not enter them in keys_; the caller keeps each one in a member
    // instead.
    const auto toggle = [&](const QString& name, const QString& picture, int left, int width,
                            const QString& tip, const QString& accessibleName) {
        auto* button = new QPushButton(client);
        button->setObjectName(name);
        button->setCheckable(true);
        button->setToolTip(tip);
        button->setAccessibleName(accessibleName);
        button->setFont(plain);
        // Qt picks the picture by the checked state: Off is the raised button, On the pressed one.
        // For "stationary" these are stationary_up.png and stationary_down.png, so a new toggle
        // needs both files.
        button->setIcon(lazyIcon({
            {QStringLiteral(":/icons/%1_up.png").arg(picture), QIcon::Normal, QIcon::Off},
            {QStringLiteral(":/icons/%1_down.png").arg(picture), QIcon::Normal, QIcon::On},
        }));
        button->setIconSize(QSize(20, 16));
        placeInTwips(button, left, 480, width, 375);
        focus_.track(button);
        return button;
    };
    chkShiftDec = toggle(QStringLiteral("chkShiftDec"), QStringLiteral("stationary"), 720, 495,
                         tr("The decimal is stationary until keyed when pressed down. "),
                         tr("Stationary decimal"));
    chkFloatingDec =
        toggle(QStringLiteral("chkFloatingDec"), QStringLiteral("floating"), 1200, 475,
               tr("Floating decimal is on when pressed down."), tr("Floating decimal"));
    chkTapeOff = toggle(QStringLiteral("chkTapeOff"), QStringLiteral("tapeoff"), 1680, 495,
                        tr("Tape is off when pressed down."), tr("Tape off"));

    addKey(QStringLiteral("cmdArrow"), QStringLiteral("<-"), 2280, 480, 735, 375, tr("Backspace"));
    addKey(QStringLiteral("cmdClearCalc"), QStringLiteral("C&Total"), 3120, 480, 735, 375,
           tr("Clear total"));
    tooltip(QStringLiteral("cmdClearCalc"), tr("Clears only the total and sets it to zero."));

    // The four memory keys stand on the same rows as the digits, from 960 to 2400 in steps of 480.
    // QT_TR_NOOP only marks the tips and accessible names; the loop below translates them with
    // tr(). The captions are shown as they are.
    const struct {
        const char* name;
        const char* caption;
        int top;
        const char* tip;
        const char* accessible;
    } memoryKeys[] = {
        {"cmdMemClear", "M&C", 960, QT_TR_NOOP("Clear memory total only."),
         QT_TR_NOOP("Memory clear")},
        {"cmdMemRecall", "M&R", 1440, QT_TR_NOOP("Recall memory total."),
         QT_TR_NOOP("Memory recall")},
        {"cmdMemStore", "M&S", 1920, QT_TR_NOOP("Replace memory total with entry."),
         QT_TR_NOOP("Memory store")},
        {"cmdMemPlus", "&M +", 2400, QT_TR_NOOP("Add entry to memory total."),
         QT_TR_NOOP("Memory plus")},
    };
    for (const auto& memoryKey : memoryKeys) {
        addKey(QString::fromLatin1(memoryKey.name), QString::fromLatin1(memoryKey.caption), 0,
               memoryKey.top, kKeyWidth, kKeyHeight, tr(memoryKey.accessible));
        tooltip(QString::fromLatin1(memoryKey.name), tr(memoryKey.tip));
    }

    // Lays the digits out as on a calculator, 7 8 9 on top and the zero alone in the fourth row.
    // For 5 the column is 4 % 3 = 1 and the row 2 - 4 / 3 = 1, which gives left 1320 and top 1440.
    // The zero needs its own case because digit - 1 would be negative.
    for (int digit = 0; digit <= 9; ++digit) {
        const int column = digit == 0 ? 0 : (digit - 1) % 3;
        const int row = digit == 0 ? 3 : 2 - (digit - 1) / 3;
        // The array index is the digit, and the object name carries it too: the seven is
        // "cmdNumber(7)".
        cmdNumber[static_cast<std::size_t>(digit)] = addKey(
            QStringLiteral("cmdNumber(%1)").arg(digit), QString::number(digit), 720 + 600 * column,
            960 + 480 * row, kKeyWidth, kKeyHeight, tr(kDigitNames[digit]));
    }
    // The point and the sign key fill the bottom row beside the zero, at 1320 and 1920. The larger
    // font is set on this key alone, through the button that addKey returns.
    addKey(QStringLiteral("cmdPeriod"), QStringLiteral("."), 1320, 2400, kKeyWidth, kKeyHeight,
           tr("Point"))
        ->setFont(bigKey);
    addKey(QStringLiteral("cmdChangeSign"), QStringLiteral("+/-"), 1920, 2400, kKeyWidth,
           kKeyHeight, tr("Change sign"));
    tooltip(QStringLiteral("cmdChangeSign"), tr("Change Sign"));
    addKey(QStringLiteral("cmdDivide"), QStringLiteral("/"), 2640, 960, kKeyWidth, kKeyHeight,
           tr("Divide"));
    addKey(QStringLiteral("cmdTimes"), QStringLiteral("x"), 2640, 1440, kKeyWidth, kKeyHeight,
           tr("Times"));
    addKey(QStringLiteral("cmdMinus"), QStringLiteral("-"), 2640, 1920, kKeyWidth, kKeyHeight,
           tr("Minus"))
        ->setFont(bigKey);
    addKey(QStringLiteral("cmdPlus"), QStringLiteral("+"), 2640, 2400, kKeyWidth, kKeyHeight,
           tr("Plus"))
        ->setFont(sansSerifFont(pixelsOfPoints(12), true));
    addKey(QStringLiteral("cmdClearAll"), QStringLiteral("C&All"), 3240, 960, 615, kKeyHeight,
           tr("Clear all"));
    tooltip(QStringLiteral("cmdClearAll"),
            tr("Clears the entry box, the tape and resets the total to zero but does not clear "
               "the memory."));
    addKey(QStringLiteral("cmdPercent"), QStringLiteral("%"), 3360, 1440, kKeyWidth, kKeyHeight,
           tr("Percent"));
    addKey(QStringLiteral("cmdSquareRoot"), QStringLiteral("sqrt"), 3360, 1920, kKeyWidth,
           kKeyHeight, tr("Square root"));
    tooltip(QStringLiteral("cmdSquareRoot"), tr("Square Root"));
    addKey(QStringLiteral("cmdEquals"), QStringLiteral("="), 3360, 2400, kKeyWidth, kKeyHeight,
           tr("Equals"));

    // The entry box first; the places box after the tape.
    setTabOrder(txtEntry, txtTape);
    // The two calls form a chain and must keep this order: the second puts the places box after
    // the tape, wherever the first has put the tape.
    setTabOrder(txtTape, txtDec);
}

// Adds one command to a menu and registers it in actions_, where buildMenus later finds it to set
// its shortcut up for the whole window. The menu owns the action. It is returned so that a caller
// can set its first state, such as checked or disabled.
QAction* frmCalc::addAction(QMenu* menu, const QString& name, const QString& caption,
                            const QKeySequence& shortcut, bool checkable) {
    auto* item = menu->addAction(caption);
    item->setObjectName(name);
    item->setShortcut(shortcut);
    item->setCheckable(checkable);
    actions_[name] = item;
    return item;
}

void frmCalc::buildMenus() {
    QMenuBar* bar = menuBar();
    // With no parent the menu goes on the menu bar, otherwise it becomes a submenu. Its title
    // action is registered like a command, under the same name as the menu, so a whole menu can be
    // looked up as one too.
    const auto addMenu = [&](QMenu* parent, const QString& name, const QString& caption) {
        QMenu* menu = parent != nullptr ? parent->addMenu(caption) : bar->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        actions_[name] = menu->menuAction();
        return menu;
    };
    QMenu* file = addMenu(nullptr, QStringLiteral("mnuFile"), tr("&File"));
    addAction(file, QStringLiteral("mnuFileSave"), tr("&Save"));
    addAction(file, QStringLiteral("mnuFilePrint"), tr("&Print"));
    addAction(file, QStringLiteral("mnuFilePrintTape"), tr("Print &Tape..."),
              QKeySequence("Ctrl+P"));
    addAction(file, QStringLiteral("mnuFileExportTape"), tr("&Export Tape..."));
    addAction(file, QStringLiteral("mnuFileExit"), tr("E&xit"));

    QMenu* edit = addMenu(nullptr, QStringLiteral("mnuEdit"), tr("&Edit"));
    addAction(edit, QStringLiteral("mnuEditCut"), tr("Cu&t"), QKeySequence("Ctrl+X"));
    addAction(edit, QStringLiteral("mnuEditCopy"), tr("&Copy"), QKeySequence("Ctrl+C"));
    addAction(edit, QStringLiteral("mnuEditPaste"), tr("&Paste"), QKeySequence("Ctrl+V"));
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEsep1"));
    addAction(edit, QStringLiteral("mnuEditFloatingDecimal"), tr("&Floating Decimal"),
              QKeySequence("Ctrl+F"), true);
    addAction(edit, QStringLiteral("mnuEditStationaryDecimal"), tr("&Stationary Decimal"),
              QKeySequence("Ctrl+D"), true);
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEsep2"));
    addAction(edit, QStringLiteral("mnuEditCopyTape"), tr("Copy &Entire Tape"));
    addAction(edit, QStringLiteral("mnuEditTapeToNotepad"), tr("Tape to &Notepad"),
              QKeySequence("Ctrl+N"));
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEsep3"));
    addAction(edit, QStringLiteral("mnuEditCorrectLine"), tr("Correct &Line..."));
    // Starts disabled, since there is no correction to undo when the window is built.
    addAction(edit, QStringLiteral("mnuEditUndoCorrection"), tr("&Undo Correction"))
        ->setEnabled(false);

    QMenu* win = addMenu(nullptr, QStringLiteral("mnuWindow"), tr("&Win"));
    // The empty braces stand for no shortcut; they are there so that the checkable argument can
    // follow.
    addAction(win, QStringLiteral("mnuWinAlwaysOnTop"), tr("&Always on Top"), {}, true);
    addAction(win, QStringLiteral("mnuWinMicroWindow"), tr("&Micro Window"), QKeySequence("Ctrl+S"),
              true);
    // Kept in a member, unlike the other menus, which are needed only while they are being filled.
    mnuWinModes = addMenu(win, QStringLiteral("mnuWinModes"), tr("M&odes"));
    addAction(mnuWinModes, QStringLiteral("mnuWinMode(0)"), tr("&Adding Machine"),
              QKeySequence("Ctrl+A"), true);
    // Calculator is checked until the first activation applies the stored mode. The two modes are
    // not put in an action group here, so checking one does not by itself uncheck the other.
    addAction(mnuWinModes, QStringLiteral("mnuWinMode(1)"), tr("&Calculator"),
              QKeySequence("Ctrl+T"), true)
        ->setChecked(true);
    QMenu* financial = addMenu(win, QStringLiteral("mnuWinFinancialCalc"), tr("&Financial Calc"));
    addAction(financial, QStringLiteral("mnuWinFinCalcLoan"), tr("Loan Calc"));
    addAction(financial, QStringLiteral("mnuWinFinCalcInv"), tr("Investment Calc"));
    // The name lacks the "Win" of its two neighbours, and so does its handler,
    // mnuFinCalcStandard_Click; a lookup has to use it in this form.
    addAction(financial, QStringLiteral("mnuFinCalcStandard"), tr("Standard Calc"));
    addAction(win, QStringLiteral("mnuWinPadTape"), tr("&Pad Tape"), {}, true);
    addAction(win, QStringLiteral("mnuWinTapeOff"), tr("&Tape Off"), QKeySequence("Ctrl+O"), true);
    addAction(win, QStringLiteral("mnuWinKeepTape"), tr("&Keep Tape Between Runs"), {}, true);

    QMenu* help = addMenu(nullptr, QStringLiteral("mnuHelp"), tr("&Help"));
    addAction(help, QStringLiteral("mnuHelpContents"), tr("Tallyrow &Help"));
    help->addSeparator()->setObjectName(QStringLiteral("mnuHsep1"));
    addAction(help, QStringLiteral("mnuHelpAbout"), tr("&About Tallyrow"));

    // The window's shortcuts work wherever the focus is inside it.
    for (auto& [name, item] : actions_) {
        item->setShortcutContext(Qt::WindowShortcut);
        // Added to the window itself, an action keeps its shortcut even while the menu bar is
        // hidden. The base class must be named because frmCalc's own addAction hides the one it
        // inherits.
        QMainWindow::addAction(item);
    }
}

// The tape grows and shrinks with the window; nothing else moves. Its height follows the
// window's outer height, which counts a title bar and a menu bar as high as Windows drew them
// for the design; where they are higher (another desktop, a larger font) the tape stops
// kTapeGap above the client area's bottom, as designed, so that its horizontal scroll bar
// shows whole. A window too low for even the shortest tape cuts that tape off.
void frmCalc::layoutTape() {
    const TwipsGeometry outer = twipsGeometry();
    // In effect the outer height less 730, but at least 350: a window 3525 high asks for a tape of
    // 2795. Without the lower limit a very low window would give a negative height.
    const double height = outer.height < 1080 ? 350 : outer.height - 1080 + 350;
    // In the same way the outer width less 4120, but at least 1715: a width of 6655 gives 2535,
    // the tape's width in buildControls.
    const double width = outer.width < 5835 ? 1715 : outer.width - 5835 + 1715;
    // A client area 2865 high leaves room for 2795, just what an outer height of 3525 asks for. If
    // higher bars cut the client area to 2700, the room is 2630 and the tape takes that instead.
    // The limit of 350 outranks the gap when the client area is very low.
    const double room = std::max(350, pixelsToTwips(centralWidget()->height()) - kTapeGap);
    txtTape->setGeometry(twipsToPixels(kTapeLeft), 0, twipsToPixels(width),
                         twipsToPixels(std::min(height, room)));
}

} // namespace tallyrow
