// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/frmCalc.h"
#include "mainwindow/tape_dialogs.h"

#include "gui/access_key_clicks.h"
#include "gui/units.h"
#include "mainwindow/app_icon.h"
#include "mainwindow/entry_box.h"

#include <QApplication>
#include <QShortcut>
#include <QValidator>
#include <QWindow>

// The pictures live in this library's resources, which a static library must load itself.
static void loadPictures() {
    // Q_INIT_RESOURCE declares a function outside any namespace, so it cannot be used within
    // tallyrow; that is why this helper stands before the namespace opens.
    Q_INIT_RESOURCE(icons);
}

namespace tallyrow {

// Builds the window in layers, each needing the one before: Qt controls and menus, the Qt wrappers
// around them, the held wrappers around those, the engine over the held ones, then the connections
// and Form_Load. SERVICES is copied, but its references are not owned: the store, dialogs,
// clipboard and state must outlive the window.
frmCalc::frmCalc(CalcServices services, QWidget* parent)
    : QMainWindow(parent), services_(services), focus_(this), outerFrame_(new OuterFrame(this)) {
    // Must come before applicationIcon and buildControls, so that the pictures are registered by
    // the time anything asks for one.
    loadPictures();
    setObjectName(QStringLiteral("frmCalc"));
    setWindowIcon(applicationIcon());
    provideDesktopServices();
    buildControls();
    clickAccessKeysAtOnce(*this);
    buildMenus();

    // The wrappers take the widget pointers as they are now, and action and key look names up with
    // at, which throws for a name not in the map. So buildControls and buildMenus must have run.
    entryBox_ = std::make_unique<QtLineEditBox>(txtEntry, focus_);
    tapeBox_ = std::make_unique<QtTapeBox>(txtTape, focus_);
    decBox_ = std::make_unique<QtLineEditBox>(txtDec, focus_);
    // The toggles get their click handlers here, before there is an engine. That works because
    // clickHandler reads engine_ only when the handler runs; no toggle may change its value before
    // engine_ is set.
    shiftToggle_ = std::make_unique<QtToggleButton>(chkShiftDec, clickHandler("chkShiftDec"));
    floatingToggle_ =
        std::make_unique<QtToggleButton>(chkFloatingDec, clickHandler("chkFloatingDec"));
    tapeOffToggle_ = std::make_unique<QtToggleButton>(chkTapeOff, clickHandler("chkTapeOff"));
    floatingItem_ = std::make_unique<QtMenuItem>(action(QStringLiteral("mnuEditFloatingDecimal")));
    stationaryItem_ =
        std::make_unique<QtMenuItem>(action(QStringLiteral("mnuEditStationaryDecimal")));
    tapeOffItem_ = std::make_unique<QtMenuItem>(action(QStringLiteral("mnuWinTapeOff")));
    padTapeItem_ = std::make_unique<QtMenuItem>(action(QStringLiteral("mnuWinPadTape")));
    modesItem_ = std::make_unique<QtMenuItem>(mnuWinModes->menuAction());
    // The items are found by name with their index in brackets: mnuWinMode(0), then mnuWinMode(1).
    for (std::size_t index = 0; index < modeItems_.size(); ++index) {
        modeItems_[index] =
            std::make_unique<QtMenuItem>(action(QStringLiteral("mnuWinMode(%1)").arg(index)));
    }
    memPlusButton_ = std::make_unique<QtButton>(key(QStringLiteral("cmdMemPlus")), focus_);
    squareRootButton_ = std::make_unique<QtButton>(key(QStringLiteral("cmdSquareRoot")), focus_);
    caption_ = std::make_unique<QtWindowCaption>(this);
    keyboard_ = std::make_unique<QtKeyboard>(focus_);

    // One HeldFocus is shared by the held boxes, the tape and the two buttons, so that they agree
    // on which of them has the focus during a hold.
    HeldFocus& heldFocus = held_.focus;
    held_.entry = std::make_unique<HeldTextBox>(*entryBox_, heldFocus);
    held_.dec = std::make_unique<HeldTextBox>(*decBox_, heldFocus);
    watchedTape_ = std::make_unique<WatchedTape>(*tapeBox_, heldFocus);
    const auto heldToggle = [this](QtToggleButton& toggle, QPushButton* button,
                                   std::string_view name) {
        // Only the value 1 shows the button as checked; any other value shows it unchecked.
        return std::make_unique<HeldToggle>(
            toggle, [button](int value) { button->setChecked(value == 1); }, clickHandler(name));
    };
    held_.shift = heldToggle(*shiftToggle_, chkShiftDec, "chkShiftDec");
    held_.floating = heldToggle(*floatingToggle_, chkFloatingDec, "chkFloatingDec");
    held_.tapeOff = heldToggle(*tapeOffToggle_, chkTapeOff, "chkTapeOff");
    held_.floatingItem = std::make_unique<HeldMenuItem>(*floatingItem_);
    held_.stationaryItem = std::make_unique<HeldMenuItem>(*stationaryItem_);
    held_.tapeOffItem = std::make_unique<HeldMenuItem>(*tapeOffItem_);
    held_.padTapeItem = std::make_unique<HeldMenuItem>(*padTapeItem_);
    held_.modesItem = std::make_unique<HeldMenuItem>(*modesItem_);
    for (std::size_t index = 0; index < modeItems_.size(); ++index) {
        held_.modeItems[index] = std::make_unique<HeldMenuItem>(*modeItems_[index]);
    }
    held_.memPlus = std::make_unique<HeldButton>(*memPlusButton_, heldFocus);
    held_.squareRoot = std::make_unique<HeldButton>(*squareRootButton_, heldFocus);
    held_.caption = std::make_unique<HeldCaption>(*caption_);
    // The engine is given the held wrappers and the watched tape, not the Qt wrappers beneath
    // them, so that holdControls reaches what it does to the controls. The keyboard, dialogs and
    // clipboard are passed directly and are not held. The window owns the wrappers, and engine_ is
    // declared after them, so it is destroyed before them.
    engine_ = std::make_unique<CalcEngine>(
        CalcControls{.txtEntry = *held_.entry,
                     .txtTape = *watchedTape_,
                     .txtDec = *held_.dec,
                     .chkFloatingDec = *held_.floating,
                     .chkShiftDec = *held_.shift,
                     .chkTapeOff = *held_.tapeOff,
                     .mnuEditFloatingDecimal = *held_.floatingItem,
                     .mnuEditStationaryDecimal = *held_.stationaryItem,
                     .mnuWinTapeOff = *held_.tapeOffItem,
                     .mnuWinPadTape = *held_.padTapeItem,
                     .mnuWinModes = *held_.modesItem,
                     .mnuWinMode = {held_.modeItems[0].get(), held_.modeItems[1].get()},
                     .cmdMemPlus = *held_.memPlus,
                     .cmdSquareRoot = *held_.squareRoot,
                     .caption = *held_.caption,
                     .dialogs = services_.dialogs,
                     .clipboard = services_.clipboard,
                     .keyboard = *keyboard_},
        services_.state);

    // Needs the engine: the handlers bound in there take *engine_ at once, unlike those of
    // clickHandler. Form_Load comes last, when everything is connected.
    connectControls();
    connectCorrection();
    Form_Load();
}

// Defined here and not in the header, where TapeDialogs is only declared: destroying
// ownTapeDialogs_ needs the complete type.
frmCalc::~frmCalc() = default;

// Puts every control the engine changes on hold for a replay; releaseControls ends it. The two
// name the same controls by hand, so one added to HeldControls has to be added to both.
void frmCalc::holdControls() {
    // Cleared before any control is held, so that a focus left from an earlier hold does not carry
    // over into this one.
    held_.focus.current = nullptr;
    held_.entry->hold();
    held_.dec->hold();
    watchedTape_->hold();
    for (HeldToggle* toggle : {held_.shift.get(), held_.floating.get(), held_.tapeOff.get()}) {
        toggle->hold();
    }
    for (HeldMenuItem* item :
         {held_.floatingItem.get(), held_.stationaryItem.get(), held_.tapeOffItem.get(),
          held_.padTapeItem.get(), held_.modesItem.get(), held_.modeItems[0].get(),
          held_.modeItems[1].get()}) {
        item->hold();
    }
    held_.memPlus->hold();
    held_.squareRoot->hold();
    held_.caption->hold();
}

// The counterpart of holdControls, in the same order. The held focus is not cleared here but at
// the start of the next hold.
void frmCalc::releaseControls() {
    held_.entry->release();
    held_.dec->release();
    watchedTape_->release();
    for (HeldToggle* toggle : {held_.shift.get(), held_.floating.get(), held_.tapeOff.get()}) {
        toggle->release();
    }
    for (HeldMenuItem* item :
         {held_.floatingItem.get(), held_.stationaryItem.get(), held_.tapeOffItem.get(),
          held_.padTapeItem.get(), held_.modesItem.get(), held_.modeItems[0].get(),
          held_.modeItems[1].get()}) {
        item->release();
    }
    held_.memPlus->release();
    held_.squareRoot->release();
    held_.caption->release();
}

std::function<void()> frmCalc::clickHandler(std::string_view control) {
    // The handler is copied into the lambda, while the engine is reached through this at each
    // click.
    return [this, run = handlersOf(handlers_, control).click] { run(*engine_); };
}

void frmCalc::connectControls() {
    const auto bound = [this](const std::function<void(CalcEngine&)>& handler) {
        return boundTo(*engine_, handler);
    };
    for (QWidget* box : {static_cast<QWidget*>(txtEntry), static_cast<QWidget*>(txtTape),
                         static_cast<QWidget*>(txtDec)}) {
        // The box's objectName is the key into the handler table, so renaming a box in the layout
        // without the table breaks this lookup.
        const ControlHandlers& handlers = handlersOf(handlers_, box->objectName().toStdString());
        focus_.track(box, bound(handlers.gotFocus), bound(handlers.lostFocus));
        // The filter sees the box's events before the box does, which lets the window take a key
        // over by returning true from eventFilter.
        box->installEventFilter(this);
    }
    Label1->installEventFilter(this);
    // EntryBox calls the first before Qt handles a press, drop or menu and the second afterwards,
    // so the pair encloses the edit.
    txtEntry->onMouseDown = bound(entryHandlers_->mouseDown);
    txtEntry->onMouseUp = bound(entryHandlers_->mouseUp);
    txtEntry->menuCommands = editMenuCommands();
    // The places box and the tape edit through the same commands from their menus.
    txtDec->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(txtDec, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        showBoxMenu(*txtDec, txtDec->mapToGlobal(at), editMenuCommands());
    });
    txtTape->setContextMenuPolicy(Qt::CustomContextMenu);
    // For a scroll area such as the tape, Qt gives this position in the viewport's coordinates, so
    // the viewport maps it; the places box above maps its own.
    connect(txtTape, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        showBoxMenu(*txtTape, txtTape->viewport()->mapToGlobal(at), editMenuCommands());
    });

    // The engine's keys and menu items; the toggles run theirs when their value changes.
    for (const ControlHandlers& handlers : handlers_) {
        const QString name = QString::fromStdString(handlers.control);
        // A name is looked for among the keys first, then among the menu items. One found in
        // neither is passed over silently, so a misspelt name in the table leaves its control
        // without an answer.
        if (const auto found = keys_.find(name); found != keys_.end()) {
            connect(found->second, &QPushButton::clicked, this, bound(handlers.click));
        } else if (const auto item = actions_.find(name); item != actions_.end()) {
            connectCommand(item->second, bound(handlers.click));
        }
    }

    // The window's own commands.
    const auto onCommand = [this](const QString& name, std::function<void()> handler) {
        // The name is looked up while the window is being made, so a missing item throws then and
        // not when the user chooses it.
        connectCommand(action(name), std::move(handler));
    };
    onCommand(QStringLiteral("mnuWinKeepTape"), [this] {
        QAction* keep = action(QStringLiteral("mnuWinKeepTape"));
        // connectCommand has already put a checkable item's check back, so the command flips it
        // itself. A ticked item is unticked by Qt, ticked again by connectCommand and unticked
        // here; mnuWinKeepTape_Click then finds the new state.
        keep->setChecked(!keep->isChecked());
        mnuWinKeepTape_Click();
    });
    onCommand(QStringLiteral("mnuWinAlwaysOnTop"), [this] { mnuWinAlwaysOnTop_Click(); });
    onCommand(QStringLiteral("mnuWinMicroWindow"), [this] { mnuWinMicroWindow_Click(); });
    onCommand(QStringLiteral("mnuFileExit"), [this] { mnuFileExit_Click(); });
    onCommand(QStringLiteral("mnuWinFinCalcLoan"), [this] { mnuWinFinCalcLoan_Click(); });
    onCommand(QStringLiteral("mnuWinFinCalcInv"), [this] { mnuWinFinCalcInv_Click(); });
    onCommand(QStringLiteral("mnuFinCalcStandard"), [this] { mnuFinCalcStandard_Click(); });
    onCommand(QStringLiteral("mnuEditCopyTape"), [this] { mnuEditCopyTape_Click(); });
    onCommand(QStringLiteral("mnuEditCorrectLine"), [this] { mnuEditCorrectLine_Click(); });
    onCommand(QStringLiteral("mnuEditUndoCorrection"), [this] { mnuEditUndoCorrection_Click(); });
    onCommand(QStringLiteral("mnuEditTapeToNotepad"), [this] { mnuEditTapeToNotepad_Click(); });
    onCommand(QStringLiteral("mnuFileSave"), [this] { mnuFileSave_Click(); });
    onCommand(QStringLiteral("mnuFilePrint"), [this] { mnuFilePrint_Click(); });
    onCommand(QStringLiteral("mnuFilePrintTape"), [this] { mnuFilePrintTape_Click(); });
    onCommand(QStringLiteral("mnuFileExportTape"), [this] { mnuFileExportTape_Click(); });
    onCommand(QStringLiteral("mnuHelpContents"), [this] { mnuHelpContents_Click(); });
    onCommand(QStringLiteral("mnuHelpAbout"), [this] { mnuHelpAbout_Click(); });
    // F1, the desktops' help key, opens the help at its contents; the Help menu's items show
    // no key, so the key is the window's own.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, [this] { mnuHelpContents_Click(); });
}

void frmCalc::connectCommand(QAction* item, std::function<void()> handler) {
    // Decided once, at connection: an item put into the Modes menu later would not be held back
    // while the menu is disabled.
    const bool modeItem = mnuWinModes->actions().contains(item);
    connect(item, &QAction::triggered, this, [this, item, modeItem, handler = std::move(handler)] {
        // A checkable item checks itself when chosen; the command decides the check instead.
        if (item->isCheckable()) {
            // Qt flips the check before it sends triggered, so flipping it again restores what was
            // there. setChecked does not send triggered, so this does not call itself.
            item->setChecked(!item->isChecked());
        }
        // The modes stay closed while a calculation is open, from the keyboard too.
        if (modeItem && !mnuWinModes->menuAction()->isEnabled()) {
            // The check was put back before this return, so a refused mode leaves the menu's ticks
            // as they were.
            return;
        }
        handler();
    });
}

// Gives the Qt wrappers, not the held or watched ones: text set through the result goes past held_
// and watchedTape_. The window keeps ownership.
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

// Follows the order of a real mouse edit: focus, mouse down, new text, mouse up. An unknown name
// does nothing; a text refused for the places box leaves its text alone, though the focus has
// already moved there.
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
        // Only Invalid is refused. An Intermediate text, one that could still become valid, passes
        // as it does in typing. The validator may alter its argument, so it gets a copy.
        if (txtDec->validator()->validate(edited, position) == QValidator::Invalid) {
            return;
        }
    }
    if (box == entryBox_.get()) {
        entryHandlers_->mouseDown(*engine_);
    }
    box->setText(text.toStdString());
    if (box == entryBox_.get()) {
        entryHandlers_->mouseUp(*engine_);
    }
}

Color frmCalc::backColorOf(const QWidget* control) const {
    // Qualified, because the member of the same name hides the free function.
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
    // Pixels turned back into twips would drift from the stored values. At 15 twips to the pixel,
    // a left edge of 100 twips falls between pixels 6 and 7 and would read back as 90 or 105. So
    // the values last set are returned while the frame is settling or still stands where they put
    // it.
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
    // Stored before the frame moves, so that a reading taken during the move already compares with
    // the new place.
    lastTwips_ = geometry;
    outerFrame_->setGeometry(pixelRect(geometry));
    layoutTape();
}

} // namespace tallyrow
