// SPDX-License-Identifier: GPL-3.0-or-later
#include "annuity/window/frmAnnuity.h"
#include "gui/message_translation.h"

#include "annuity/configurations.h"
#include "gui/access_key_clicks.h"
#include "gui/units.h"

#include <QShortcut>

// The pictures live in this library's resources, which a static library must load itself.
static void loadAnnuityPictures() {
    // The macro declares a function at the place it is used, so this must stay outside the
    // tallyrow namespace or the link fails.
    Q_INIT_RESOURCE(annuity_icons);
}

namespace tallyrow {

frmAnnuity::frmAnnuity(AnnuityServices services)
    : QWidget(nullptr, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      services_(services), focus_(this), outerFrame_(new OuterFrame(this)) {
    // Comes before the window icon and the controls, whose pictures are looked up in these
    // resources.
    loadAnnuityPictures();
    setObjectName(QStringLiteral("frmAnnuity"));
    // Closing leaves the object alive, so its fields and window state outlast a close.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(translatedCaption(kAnnuityTitleBeforeConfiguration));
    setWindowIcon(QIcon(QStringLiteral(":/annuity/annuity.svg")));
    // The control pointers are null until this returns; everything connected below depends on
    // them.
    buildControls();
    clickAccessKeysAtOnce(*this);
    connectFields();

    connect(cmdCalculate, &QPushButton::clicked, this, [this] { cmdCalculate_Click(); });
    connect(cmdClearAll, &QPushButton::clicked, this, [this] { cmdClearAll_Click(); });
    connect(cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(cmdPrintToTape, &QPushButton::clicked, this, [this] { cmdPrintToTape_Click(); });
    connect(cmdRotateLabels, &QPushButton::clicked, this, [this] { cmdRotateLabels_Click(); });
    // F1, the desktops' help key, does what the Help button does.
    auto* helpKey = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(helpKey, &QShortcut::activated, this, [this] { cmdHelp_Click(); });
    connectOptions();
    // Runs last, so a field text it changes already reaches the textChanged handler that hides
    // Print to Tape.
    Form_Load();
}

frmAnnuity::~frmAnnuity() = default;

int frmAnnuity::twipsLeft() const {
    return pixelsToTwips(outerFrame_->geometry().x());
}
int frmAnnuity::twipsTop() const {
    return pixelsToTwips(outerFrame_->geometry().y());
}
void frmAnnuity::moveTwips(int left, int top) {
    outerFrame_->move(QPoint(twipsToPixels(left), twipsToPixels(top)));
}

TextBox* frmAnnuity::textBoxNamed(const QString& name) const {
    // Keys are the object names connectFields registered. The map keeps ownership, so the pointer
    // is valid only while the window lives.
    const auto found = fieldBoxes_.find(name);
    return found != fieldBoxes_.end() ? found->second.get() : nullptr;
}

Color frmAnnuity::backColorOf(const QWidget* control) const {
    // The qualification is needed because the member of the same name hides the free function. The
    // control must not be null.
    return tallyrow::backColorOf(*control);
}

} // namespace tallyrow
