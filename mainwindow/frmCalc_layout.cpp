// The main window's controls, menus and tape layout. Places and sizes are in twips.

#include "gui/layout_font.h"
#include "gui/units.h"
#include "mainwindow/entry_box.h"
#include "mainwindow/frmCalc.h"

#include <QMenuBar>
#include <QRegularExpressionValidator>
#include <QTextDocument>

#include <algorithm>

namespace tallyrow {

namespace {

constexpr int kKeyWidth = 495;
constexpr int kKeyHeight = 375;
constexpr int kTapeLeft = 3960;
// Below the tape in the designed client area (2865 high, the tape 2795).
constexpr int kTapeGap = 70;

const char* const kDigitNames[] = {"Zero", "One", "Two",   "Three", "Four",
                                   "Five", "Six", "Seven", "Eight", "Nine"};

} // namespace

QPushButton* frmCalc::addKey(const QString& name, const QString& caption, int left, int top,
                             int width, int height, const QString& accessibleName) {
    auto* button = new QPushButton(caption, centralWidget());
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    placeInTwips(button, left, top, width, height);
    keys_[name] = button;
    focus_.track(button);
    return button;
}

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
    txtEntry->setAccessibleName(QStringLiteral("Entry"));
    txtEntry->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtEntry->setFont(fixedWidthFont(pixelsOfPoints(8.25), true));
    // The 20-character limit is on what is typed or pasted, which the handlers enforce; the
    // program itself writes longer totals into the box.
    placeInTwips(txtEntry, 0, 0, kEntryWidth, 375);

    const auto tooltip = [this](const QString& name, const QString& text) {
        key(name)->setToolTip(text);
    };
    addKey(QStringLiteral("cmdClearCurrent"), QStringLiteral("CE&ntry"), 2280, 0, 735, 375,
           QStringLiteral("Clear entry"));
    tooltip(QStringLiteral("cmdClearCurrent"), QStringLiteral("Clears only the entry."));
    addKey(QStringLiteral("cmdClearTape"), QStringLiteral("CTa&pe"), 3120, 0, 735, 375,
           QStringLiteral("Clear tape"));
    tooltip(QStringLiteral("cmdClearTape"), QStringLiteral("Clears only the tape."));

    txtTape = new QPlainTextEdit(client);
    txtTape->setObjectName(QStringLiteral("txtTape"));
    txtTape->setAccessibleName(QStringLiteral("Tape"));
    txtTape->setFont(fixedWidthFont(pixelsOfPoints(9)));
    txtTape->setLineWrapMode(QPlainTextEdit::NoWrap);
    txtTape->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTape->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTape->setUndoRedoEnabled(false);
    // Tab moves on to the places box, as in the entry box, instead of typing a tab.
    txtTape->setTabChangesFocus(true);
    placeInTwips(txtTape, kTapeLeft, 0, 2535, 2775);

    txtDec = new QLineEdit(QStringLiteral("2"), client);
    txtDec->setObjectName(QStringLiteral("txtDec"));
    txtDec->setAccessibleName(QStringLiteral("Decimal places"));
    txtDec->setMaxLength(1);
    // Its keys let only a digit in; a drop or the box's own Paste must not leave anything
    // else, which every later posting would fail on.
    txtDec->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]?")), txtDec));
    txtDec->setFont(plain);
    txtDec->setToolTip(QStringLiteral("Number of decimal places allowed."));
    placeInTwips(txtDec, 0, 480, 255, 285);

    Label1 = new QLabel(QStringLiteral("Dec"), client);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(plain);
    placeInTwips(Label1, 300, 480, 375, 255);

    const auto toggle = [&](const QString& name, const QString& picture, int left, int width,
                            const QString& tip, const QString& accessibleName) {
        auto* button = new QPushButton(client);
        button->setObjectName(name);
        button->setCheckable(true);
        button->setToolTip(tip);
        button->setAccessibleName(accessibleName);
        button->setFont(plain);
        QIcon icon;
        icon.addFile(QStringLiteral(":/icons/%1_up.png").arg(picture), {}, QIcon::Normal,
                     QIcon::Off);
        icon.addFile(QStringLiteral(":/icons/%1_down.png").arg(picture), {}, QIcon::Normal,
                     QIcon::On);
        button->setIcon(icon);
        button->setIconSize(QSize(20, 16));
        placeInTwips(button, left, 480, width, 375);
        focus_.track(button);
        return button;
    };
    chkShiftDec =
        toggle(QStringLiteral("chkShiftDec"), QStringLiteral("stationary"), 720, 495,
               QStringLiteral("The decimal is stationary until keyed when pressed down. "),
               QStringLiteral("Stationary decimal"));
    chkFloatingDec = toggle(QStringLiteral("chkFloatingDec"), QStringLiteral("floating"), 1200, 475,
                            QStringLiteral("Floating decimal is on when pressed down."),
                            QStringLiteral("Floating decimal"));
    chkTapeOff =
        toggle(QStringLiteral("chkTapeOff"), QStringLiteral("tapeoff"), 1680, 495,
               QStringLiteral("Tape is off when pressed down."), QStringLiteral("Tape off"));

    addKey(QStringLiteral("cmdArrow"), QStringLiteral("<-"), 2280, 480, 735, 375,
           QStringLiteral("Backspace"));
    addKey(QStringLiteral("cmdClearCalc"), QStringLiteral("C&Total"), 3120, 480, 735, 375,
           QStringLiteral("Clear total"));
    tooltip(QStringLiteral("cmdClearCalc"),
            QStringLiteral("Clears only the total and sets it to zero."));

    const struct {
        const char* name;
        const char* caption;
        int top;
        const char* tip;
        const char* accessible;
    } memoryKeys[] = {
        {"cmdMemClear", "M&C", 960, "Clear memory total only.", "Memory clear"},
        {"cmdMemRecall", "M&R", 1440, "Recall memory total.", "Memory recall"},
        {"cmdMemStore", "M&S", 1920, "Replace memory total with entry.", "Memory store"},
        {"cmdMemPlus", "&M +", 2400, "Add entry to memory total.", "Memory plus"},
    };
    for (const auto& memoryKey : memoryKeys) {
        addKey(QString::fromLatin1(memoryKey.name), QString::fromLatin1(memoryKey.caption), 0,
               memoryKey.top, kKeyWidth, kKeyHeight, QString::fromLatin1(memoryKey.accessible));
        tooltip(QString::fromLatin1(memoryKey.name), QString::fromLatin1(memoryKey.tip));
    }

    for (int digit = 0; digit <= 9; ++digit) {
        const int column = digit == 0 ? 0 : (digit - 1) % 3;
        const int row = digit == 0 ? 3 : 2 - (digit - 1) / 3;
        cmdNumber[static_cast<std::size_t>(digit)] = addKey(
            QStringLiteral("cmdNumber(%1)").arg(digit), QString::number(digit), 720 + 600 * column,
            960 + 480 * row, kKeyWidth, kKeyHeight, QString::fromLatin1(kDigitNames[digit]));
    }
    addKey(QStringLiteral("cmdPeriod"), QStringLiteral("."), 1320, 2400, kKeyWidth, kKeyHeight,
           QStringLiteral("Point"))
        ->setFont(bigKey);
    addKey(QStringLiteral("cmdChangeSign"), QStringLiteral("+/-"), 1920, 2400, kKeyWidth,
           kKeyHeight, QStringLiteral("Change sign"));
    tooltip(QStringLiteral("cmdChangeSign"), QStringLiteral("Change Sign"));
    addKey(QStringLiteral("cmdDivide"), QStringLiteral("/"), 2640, 960, kKeyWidth, kKeyHeight,
           QStringLiteral("Divide"));
    addKey(QStringLiteral("cmdTimes"), QStringLiteral("x"), 2640, 1440, kKeyWidth, kKeyHeight,
           QStringLiteral("Times"));
    addKey(QStringLiteral("cmdMinus"), QStringLiteral("-"), 2640, 1920, kKeyWidth, kKeyHeight,
           QStringLiteral("Minus"))
        ->setFont(bigKey);
    addKey(QStringLiteral("cmdPlus"), QStringLiteral("+"), 2640, 2400, kKeyWidth, kKeyHeight,
           QStringLiteral("Plus"))
        ->setFont(sansSerifFont(pixelsOfPoints(12), true));
    addKey(QStringLiteral("cmdClearAll"), QStringLiteral("C&All"), 3240, 960, 615, kKeyHeight,
           QStringLiteral("Clear all"));
    tooltip(QStringLiteral("cmdClearAll"),
            QStringLiteral("Clears the entry box, the tape and resets the total to zero but does "
                           "not clear the memory."));
    addKey(QStringLiteral("cmdPercent"), QStringLiteral("%"), 3360, 1440, kKeyWidth, kKeyHeight,
           QStringLiteral("Percent"));
    addKey(QStringLiteral("cmdSquareRoot"), QStringLiteral("sqrt"), 3360, 1920, kKeyWidth,
           kKeyHeight, QStringLiteral("Square root"));
    tooltip(QStringLiteral("cmdSquareRoot"), QStringLiteral("Square Root"));
    addKey(QStringLiteral("cmdEquals"), QStringLiteral("="), 3360, 2400, kKeyWidth, kKeyHeight,
           QStringLiteral("Equals"));

    // The entry box first; the places box after the tape.
    setTabOrder(txtEntry, txtTape);
    setTabOrder(txtTape, txtDec);
}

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
    const auto addMenu = [&](QMenu* parent, const QString& name, const QString& caption) {
        QMenu* menu = parent != nullptr ? parent->addMenu(caption) : bar->addMenu(caption);
        menu->setObjectName(name);
        menu->menuAction()->setObjectName(name);
        actions_[name] = menu->menuAction();
        return menu;
    };
    QMenu* file = addMenu(nullptr, QStringLiteral("mnuFile"), QStringLiteral("&File"));
    addAction(file, QStringLiteral("mnuFileSave"), QStringLiteral("&Save"));
    addAction(file, QStringLiteral("mnuFilePrint"), QStringLiteral("&Print"));
    addAction(file, QStringLiteral("mnuFilePrintTape"), QStringLiteral("Print &Tape..."),
              QKeySequence("Ctrl+P"));
    addAction(file, QStringLiteral("mnuFileExportTape"), QStringLiteral("&Export Tape..."));
    addAction(file, QStringLiteral("mnuFileExit"), QStringLiteral("E&xit"));

    QMenu* edit = addMenu(nullptr, QStringLiteral("mnuEdit"), QStringLiteral("&Edit"));
    addAction(edit, QStringLiteral("mnuEditCut"), QStringLiteral("Cu&t"), QKeySequence("Ctrl+X"));
    addAction(edit, QStringLiteral("mnuEditCopy"), QStringLiteral("&Copy"), QKeySequence("Ctrl+C"));
    addAction(edit, QStringLiteral("mnuEditPaste"), QStringLiteral("&Paste"),
              QKeySequence("Ctrl+V"));
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEsep1"));
    addAction(edit, QStringLiteral("mnuEditFloatingDecimal"), QStringLiteral("&Floating Decimal"),
              QKeySequence("Ctrl+F"), true);
    addAction(edit, QStringLiteral("mnuEditStationaryDecimal"),
              QStringLiteral("&Stationary Decimal"), QKeySequence("Ctrl+D"), true);
    edit->addSeparator()->setObjectName(QStringLiteral("mnuEsep2"));
    addAction(edit, QStringLiteral("mnuEditCopyTape"), QStringLiteral("Copy &Entire Tape"));
    addAction(edit, QStringLiteral("mnuEditTapeToNotepad"), QStringLiteral("Tape to &Notepad"),
              QKeySequence("Ctrl+N"));

    QMenu* win = addMenu(nullptr, QStringLiteral("mnuWindow"), QStringLiteral("&Win"));
    addAction(win, QStringLiteral("mnuWinAlwaysOnTop"), QStringLiteral("&Always on Top"), {}, true);
    addAction(win, QStringLiteral("mnuWinMicroWindow"), QStringLiteral("&Micro Window"),
              QKeySequence("Ctrl+S"), true);
    mnuWinModes = addMenu(win, QStringLiteral("mnuWinModes"), QStringLiteral("M&odes"));
    addAction(mnuWinModes, QStringLiteral("mnuWinMode(0)"), QStringLiteral("&Adding Machine"),
              QKeySequence("Ctrl+A"), true);
    addAction(mnuWinModes, QStringLiteral("mnuWinMode(1)"), QStringLiteral("&Calculator"),
              QKeySequence("Ctrl+T"), true)
        ->setChecked(true);
    QMenu* financial =
        addMenu(win, QStringLiteral("mnuWinFinancialCalc"), QStringLiteral("&Financial Calc"));
    addAction(financial, QStringLiteral("mnuWinFinCalcLoan"), QStringLiteral("Loan Calc"));
    addAction(financial, QStringLiteral("mnuWinFinCalcInv"), QStringLiteral("Investment Calc"));
    addAction(financial, QStringLiteral("mnuFinCalcStandard"), QStringLiteral("Standard Calc"));
    addAction(win, QStringLiteral("mnuWinPadTape"), QStringLiteral("&Pad Tape"), {}, true);
    addAction(win, QStringLiteral("mnuWinTapeOff"), QStringLiteral("&Tape Off"),
              QKeySequence("Ctrl+O"), true);

    QMenu* help = addMenu(nullptr, QStringLiteral("mnuHelp"), QStringLiteral("&Help"));
    addAction(help, QStringLiteral("mnuHelpContents"), QStringLiteral("Tallyrow &Help"));
    help->addSeparator()->setObjectName(QStringLiteral("mnuHsep1"));
    addAction(help, QStringLiteral("mnuHelpAbout"), QStringLiteral("&About Tallyrow"));

    // The window's shortcuts work wherever the focus is inside it.
    for (auto& [name, item] : actions_) {
        item->setShortcutContext(Qt::WindowShortcut);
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
    const double height = outer.height < 1080 ? 350 : outer.height - 1080 + 350;
    const double width = outer.width < 5835 ? 1715 : outer.width - 5835 + 1715;
    const double room = std::max(350, pixelsToTwips(centralWidget()->height()) - kTapeGap);
    txtTape->setGeometry(twipsToPixels(kTapeLeft), 0, twipsToPixels(width),
                         twipsToPixels(std::min(height, room)));
}

} // namespace tallyrow
