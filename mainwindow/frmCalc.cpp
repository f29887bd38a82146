#include "mainwindow/frmCalc.h"

#include "gui/units.h"
#include "mainwindow/app_icon.h"
#include "mainwindow/entry_box.h"

#include <QApplication>
#include <QShortcut>
#include <QValidator>
#include <QWindow>

// The pictures live in this library's resources, which a static library must load itself.
static void loadPictures() {
    Q_INIT_RESOURCE(icons);
}

namespace tallyrow {

frmCalc::frmCalc(CalcServices services, QWidget* parent)
    : QMainWindow(parent), services_(services), focus_(this), outerFrame_(new OuterFrame(this)) {
    loadPictures();
    setObjectName(QStringLiteral("frmCalc"));
    setWindowIcon(applicationIcon());
    provideDesktopServices();
    buildControls();
    buildMenus();

    entryBox_ = std::make_unique<QtLineEditBox>(txtEntry, focus_);
    tapeBox_ = std::make_unique<QtTapeBox>(txtTape, focus_);
    decBox_ = std::make_unique<QtLineEditBox>(txtDec, focus_);
    shiftToggle_ =
        std::make_unique<QtToggleButton>(chkShiftDec, [this] { engine_->chkShiftDec_Click(); });
    floatingToggle_ = std::make_unique<QtToggleButton>(chkFloatingDec,
                                                       [this] { engine_->chkFloatingDec_Click(); });
    tapeOffToggle_ =
        std::make_unique<QtToggleButton>(chkTapeOff, [this] { engine_->chkTapeOff_Click(); });
    floatingItem_ = std::make_unique<QtMenuItem>(action(QStringLiteral("mnuEditFloatingDecimal")));
    stationaryItem_ =
        std::make_unique<QtMenuItem>(action(QStringLiteral("mnuEditStationaryDecimal")));
    tapeOffItem_ = std::make_unique<QtMenuItem>(action(QStringLiteral("mnuWinTapeOff")));
    padTapeItem_ = std::make_unique<QtMenuItem>(action(QStringLiteral("mnuWinPadTape")));
    modesItem_ = std::make_unique<QtMenuItem>(mnuWinModes->menuAction());
    memPlusButton_ = std::make_unique<QtButton>(key(QStringLiteral("cmdMemPlus")), focus_);
    keyboard_ = std::make_unique<QtKeyboard>(focus_);
    engine_ =
        std::make_unique<CalcEngine>(CalcControls{.txtEntry = *entryBox_,
                                                  .txtTape = *tapeBox_,
                                                  .txtDec = *decBox_,
                                                  .chkFloatingDec = *floatingToggle_,
                                                  .chkShiftDec = *shiftToggle_,
                                                  .chkTapeOff = *tapeOffToggle_,
                                                  .mnuEditFloatingDecimal = *floatingItem_,
                                                  .mnuEditStationaryDecimal = *stationaryItem_,
                                                  .mnuWinTapeOff = *tapeOffItem_,
                                                  .mnuWinPadTape = *padTapeItem_,
                                                  .mnuWinModes = *modesItem_,
                                                  .cmdMemPlus = *memPlusButton_,
                                                  .dialogs = services_.dialogs,
                                                  .clipboard = services_.clipboard,
                                                  .keyboard = *keyboard_},
                                     services_.state);

    connectControls();
    Form_Load();
}

frmCalc::~frmCalc() = default;

void frmCalc::connectControls() {
    CalcEngine& e = *engine_;
    focus_.track(txtEntry, [&e] { e.txtEntry_GotFocus(); });
    focus_.track(
        txtTape, [&e] { e.txtTape_GotFocus(); }, [&e] { e.txtTape_LostFocus(); });
    focus_.track(
        txtDec, [&e] { e.txtDec_GotFocus(); }, [&e] { e.txtDec_LostFocus(); });
    for (QWidget* box : {static_cast<QWidget*>(txtEntry), static_cast<QWidget*>(txtTape),
                         static_cast<QWidget*>(txtDec)}) {
        box->installEventFilter(this);
    }
    Label1->installEventFilter(this);
    txtEntry->onMouseDown = [&e] { e.txtEntry_MouseDown(); };
    txtEntry->onMouseUp = [&e] { e.txtEntry_MouseUp(); };
    txtEntry->menuCommands = editMenuCommands();
    // The places box and the tape edit through the same commands from their menus.
    txtDec->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtDec, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        showBoxMenu(*txtDec, txtDec->mapToGlobal(at), editMenuCommands());
    });
    txtTape->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtTape, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        showBoxMenu(*txtTape, txtTape->viewport()->mapToGlobal(at), editMenuCommands());
    });

    const auto onClick = [this](const QString& name, std::function<void()> handler) {
        connect(key(name), &QPushButton::clicked, this, std::move(handler));
    };
    for (int digit = 0; digit <= 9; ++digit) {
        onClick(QStringLiteral("cmdNumber(%1)").arg(digit),
                [&e, digit] { e.cmdNumber_Click(digit); });
    }
    onClick(QStringLiteral("cmdPeriod"), [&e] { e.cmdPeriod_Click(); });
    onClick(QStringLiteral("cmdArrow"), [&e] { e.cmdArrow_Click(); });
    onClick(QStringLiteral("cmdPlus"), [&e] { e.cmdPlus_Click(); });
    onClick(QStringLiteral("cmdMinus"), [&e] { e.cmdMinus_Click(); });
    onClick(QStringLiteral("cmdTimes"), [&e] { e.cmdTimes_Click(); });
    onClick(QStringLiteral("cmdDivide"), [&e] { e.cmdDivide_Click(); });
    onClick(QStringLiteral("cmdEquals"), [&e] { e.cmdEquals_Click(); });
    onClick(QStringLiteral("cmdClearCalc"), [&e] { e.cmdClearCalc_Click(); });
    onClick(QStringLiteral("cmdClearTape"), [&e] { e.cmdClearTape_Click(); });
    onClick(QStringLiteral("cmdClearAll"), [&e] { e.cmdClearAll_Click(); });
    onClick(QStringLiteral("cmdClearCurrent"), [&e] { e.cmdClearCurrent_Click(); });
    onClick(QStringLiteral("cmdMemPlus"), [&e] { e.cmdMemPlus_Click(); });
    onClick(QStringLiteral("cmdMemStore"), [&e] { e.cmdMemStore_Click(); });
    onClick(QStringLiteral("cmdMemRecall"), [&e] { e.cmdMemRecall_Click(); });
    onClick(QStringLiteral("cmdMemClear"), [&e] { e.cmdMemClear_Click(); });
    onClick(QStringLiteral("cmdPercent"), [&e] { e.cmdPercent_Click(); });
    onClick(QStringLiteral("cmdSquareRoot"), [&e] { e.cmdSquareRoot_Click(); });
    onClick(QStringLiteral("cmdChangeSign"), [&e] { e.cmdChangeSign_Click(); });

    const auto onTriggered = [this](const QString& name, std::function<void()> handler) {
        connect(action(name), &QAction::triggered, this, std::move(handler));
    };
    onTriggered(QStringLiteral("mnuEditCut"), [&e] { e.mnuEditCut_Click(); });
    onTriggered(QStringLiteral("mnuEditCopy"), [&e] { e.mnuEditCopy_Click(); });
    onTriggered(QStringLiteral("mnuEditPaste"), [&e] { e.mnuEditPaste_Click(); });
    // A checkable item checks itself when chosen; the command decides the check instead.
    const auto onCommand = [this](const QString& name, std::function<void()> handler) {
        QAction* item = action(name);
        connect(item, &QAction::triggered, this, [item, handler = std::move(handler)] {
            item->setChecked(!item->isChecked());
            handler();
        });
    };
    onCommand(QStringLiteral("mnuEditFloatingDecimal"), [&e] { e.mnuEditFloatingDecimal_Click(); });
    onCommand(QStringLiteral("mnuEditStationaryDecimal"),
              [&e] { e.mnuEditStationaryDecimal_Click(); });
    onCommand(QStringLiteral("mnuWinTapeOff"), [&e] { e.mnuWinTapeOff_Click(); });
    onCommand(QStringLiteral("mnuWinPadTape"), [this] { mnuWinPadTape_Click(); });
    onCommand(QStringLiteral("mnuWinAlwaysOnTop"), [this] { mnuWinAlwaysOnTop_Click(); });
    onCommand(QStringLiteral("mnuWinMicroWindow"), [this] { mnuWinMicroWindow_Click(); });
    for (std::int16_t index = 0; index <= 1; ++index) {
        onCommand(QStringLiteral("mnuWinMode(%1)").arg(index), [this, index] {
            // The modes stay closed while a calculation is open, from the keyboard too.
            if (mnuWinModes->menuAction()->isEnabled()) {
                mnuWinMode_Click(index);
            }
        });
    }
    onTriggered(QStringLiteral("mnuFileExit"), [this] { mnuFileExit_Click(); });
    onTriggered(QStringLiteral("mnuWinFinCalcLoan"), [this] { mnuWinFinCalcLoan_Click(); });
    onTriggered(QStringLiteral("mnuWinFinCalcInv"), [this] { mnuWinFinCalcInv_Click(); });
    onTriggered(QStringLiteral("mnuFinCalcStandard"), [this] { mnuFinCalcStandard_Click(); });
    onTriggered(QStringLiteral("mnuEditCopyTape"), [this] { mnuEditCopyTape_Click(); });
    onTriggered(QStringLiteral("mnuEditTapeToNotepad"), [this] { mnuEditTapeToNotepad_Click(); });
    onTriggered(QStringLiteral("mnuFileSave"), [this] { mnuFileSave_Click(); });
    onTriggered(QStringLiteral("mnuFilePrint"), [this] { mnuFilePrint_Click(); });
    onTriggered(QStringLiteral("mnuHelpContents"), [this] { mnuHelpContents_Click(); });
    onTriggered(QStringLiteral("mnuHelpAbout"), [this] { mnuHelpAbout_Click(); });
    // F1, the desktops' help key, opens the help at its contents; the Help menu's items show
    // no key, so the key is the window's own.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, [this] { mnuHelpContents_Click(); });
}

TextBox* frmCalc::textBoxNamed(const QString& name) const {
    if (name == QLatin1String("txtEntry")) {
        return entryBox_.get();
    }
    if (name == QLatin1String("txtTape")) {
        return tapeBox_.get();
    }
    if (name == QLatin1String("txtDec")) {
        return decBox_.get();
    }
    return nullptr;
}

void frmCalc::mouseEdit(const QString& name, const QString& text) {
    TextBox* box = textBoxNamed(name);
    if (box == nullptr) {
        return;
    }
    box->setFocus();
    // What the box's validator refuses, a mouse edit cannot leave there either.
    if (box == decBox_.get()) {
        QString edited = text;
        int position = 0;
        if (txtDec->validator()->validate(edited, position) == QValidator::Invalid) {
            return;
        }
    }
    if (box == entryBox_.get()) {
        engine_->txtEntry_MouseDown();
    }
    box->setText(text.toStdString());
    if (box == entryBox_.get()) {
        engine_->txtEntry_MouseUp();
    }
}

Color frmCalc::backColorOf(const QWidget* control) const {
    return tallyrow::backColorOf(*control);
}

namespace {
QRect pixelRect(const TwipsGeometry& geometry) {
    return {twipsToPixels(geometry.left), twipsToPixels(geometry.top),
            twipsToPixels(geometry.width), twipsToPixels(geometry.height)};
}
} // namespace

TwipsGeometry frmCalc::twipsGeometry() const {
    const QRect frame = outerFrame_->geometry();
    if (outerFrame_->settling() || frame == pixelRect(lastTwips_)) {
        return lastTwips_;
    }
    return {static_cast<float>(pixelsToTwips(frame.x())),
            static_cast<float>(pixelsToTwips(frame.y())),
            static_cast<float>(pixelsToTwips(frame.height())),
            static_cast<float>(pixelsToTwips(frame.width()))};
}

// The place and size given are the outer frame's, whatever frame the window system draws.
void frmCalc::setTwipsGeometry(const TwipsGeometry& geometry) {
    lastTwips_ = geometry;
    outerFrame_->setGeometry(pixelRect(geometry));
    layoutTape();
}

} // namespace tallyrow
