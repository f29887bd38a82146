// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/frmAbout.h"

#include "gui/access_key_clicks.h"
#include "gui/layout_font.h"
#include "gui/message_translation.h"
#include "gui/units.h"
#include "mainwindow/app_info.h"
#include "mainwindow/desktop_programs.h"

#include <QFileInfo>
#include <QPainter>

#ifdef Q_OS_WIN
#include <windows.h>

#include <string>
#endif

namespace tallyrow {
namespace {

constexpr int kClientWidth = 5715;
constexpr int kClientHeight = 4080;

// The etched separator: a grey line with a white one under it, as a sunken rule looks on a
// dialog's face. Places are in twips from the dialog's left edge.
class EtchedLine : public QWidget {
public:
    static constexpr int kLeft = 105;
    static constexpr int kRight = 5684;
    static constexpr int kGreyLeft = 120;
    static constexpr int kWhiteRight = 5654;
    static constexpr int kTop = 2640;

    explicit EtchedLine(QWidget* parent) : QWidget(parent) {
        setGeometry(twipsToPixels(kLeft), twipsToPixels(kTop),
                    twipsToPixels(kRight) - twipsToPixels(kLeft) + 1, 2);
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        const int origin = twipsToPixels(kLeft);
        painter.setPen(QColor(0xFF, 0xFF, 0xFF));
        painter.drawLine(0, 1, twipsToPixels(kWhiteRight) - origin, 1);
        painter.setPen(QColor(0x80, 0x80, 0x80));
        painter.drawLine(twipsToPixels(kGreyLeft) - origin, 0, twipsToPixels(kRight) - origin, 0);
    }
};

#ifdef Q_OS_WIN
// Reads the text value SubKeyRef of the key KeyName under KeyRoot into KeyVal. False, with
// KeyVal empty, when the key or the value cannot be read or the value is not a text.
bool GetKeyValue(HKEY KeyRoot, const wchar_t* KeyName, const wchar_t* SubKeyRef,
                 std::wstring& KeyVal) {
    KeyVal.clear();
    HKEY key = nullptr;
    if (RegOpenKeyExW(KeyRoot, KeyName, 0, KEY_READ, &key) != ERROR_SUCCESS) {
        return false;
    }
    wchar_t buffer[1024];
    DWORD type = 0;
    DWORD bytes = sizeof(buffer);
    const LSTATUS status =
        RegQueryValueExW(key, SubKeyRef, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &bytes);
    RegCloseKey(key);
    if (status != ERROR_SUCCESS || type != REG_SZ) {
        return false;
    }
    // The value need not end in a NUL; when it does, the NUL is not part of the text.
    std::size_t length = bytes / sizeof(wchar_t);
    if (length > 0 && buffer[length - 1] == L'\0') {
        --length;
    }
    KeyVal.assign(buffer, length);
    return true;
}
#endif

} // namespace

std::string noSystemInfoMessage(std::string_view lookedFor) {
#ifdef Q_OS_WIN
    static_cast<void>(lookedFor);
    return QT_TRANSLATE_NOOP(
        "Messages", "Cannot Find The External Program For System Information (MSINFO32.EXE)");
#else
    return "Cannot Find The External Program For System Information (" + std::string(lookedFor) +
           ")";
#endif
}

std::string systemInfoProgramsLookedFor() {
    std::string names;
    const std::size_t count = std::size(kSystemInfoPrograms);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0) {
            names += i + 1 == count ? kListLastSeparator : ", ";
        }
        names += kSystemInfoPrograms[i];
    }
    return names;
}

frmAbout::frmAbout(Programs& programs, Dialogs& dialogs, const QIcon& icon, QWidget* parent)
    : QDialog(parent), programs_(programs), dialogs_(dialogs), focus_(this) {
    setObjectName(QStringLiteral("frmAbout"));
    // A dialog border without minimize or maximize boxes.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    buildControls(icon);
    clickAccessKeysAtOnce(*this);
    Form_Load(icon);
}

frmAbout::~frmAbout() = default;

void frmAbout::buildControls(const QIcon& icon) {
    // The box is laid out for the dialog font of its time, not the desktop's.
    setFont(sansSerifFont(pixelsOfPoints(8.25)));

    picIcon = new QLabel(this);
    picIcon->setObjectName(QStringLiteral("picIcon"));
    picIcon->setPixmap(icon.pixmap(32, 32));
    placeInTwips(picIcon, 240, 240, 480, 480);

    lblTitle = new QLabel(this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblTitle->setFont(sansSerifFont(pixelsOfPoints(14), true));
    placeInTwips(lblTitle, 1050, 240, 3885, 480);

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    placeInTwips(lblVersion, 1050, 780, 3885, 225);

    lblDescription = new QLabel(this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeInTwips(lblDescription, 1050, 1440, 3885, 570);

    txtEmail = new QPlainTextEdit(this);
    txtEmail->setObjectName(QStringLiteral("txtEmail"));
    txtEmail->setReadOnly(true);
    QFont contactFont(QStringLiteral("Times New Roman"));
    contactFont.setStyleHint(QFont::Serif);
    contactFont.setPixelSize(pixelsOfPoints(9));
    txtEmail->setFont(contactFont);
    // Two lines fill the box: no frame, margin or scroll bars take room from them.
    txtEmail->setFrameShape(QFrame::NoFrame);
    txtEmail->document()->setDocumentMargin(0);
    txtEmail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtEmail->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtEmail->setLineWrapMode(QPlainTextEdit::NoWrap);
    placeInTwips(txtEmail, 1080, 2040, 3855, 495);

    Line1 = new EtchedLine(this);
    Line1->setObjectName(QStringLiteral("Line1"));

    cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    // Enter chooses OK; Escape closes the box too, as any dialog's does.
    cmdOK->setDefault(true);
    placeInTwips(cmdOK, 4320, 2880, 1260, 345);

    cmdSysInfo = new QPushButton(tr("&System Info..."), this);
    cmdSysInfo->setObjectName(QStringLiteral("cmdSysInfo"));
    placeInTwips(cmdSysInfo, 4320, 3360, 1245, 345);

    // OK has the focus when the box opens, then System Info, then the contact box.
    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, txtEmail);
    cmdOK->setFocus();
    for (QWidget* control : {static_cast<QWidget*>(cmdOK), static_cast<QWidget*>(cmdSysInfo),
                             static_cast<QWidget*>(txtEmail)}) {
        focus_.track(control);
    }
    emailBox_ = std::make_unique<QtTapeBox>(txtEmail, focus_);
    // The dialog's face shows through, as behind a label.
    emailBox_->setBackColor(kButtonFaceColor);

    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdSysInfo, &QPushButton::clicked, this, [this] { cmdSysInfo_Click(); });
}

void frmAbout::Form_Load(const QIcon& icon) {
    const ApplicationInfo& info = applicationInfo();
    setWindowIcon(icon);
    setWindowTitle(tr("About %1").arg(info.title));
    lblVersion->setText(versionLine(info.major, info.minor, info.revision));
    lblTitle->setText(info.title);
    lblDescription->setText(tr(info.legalNotice.toUtf8().constData()) + QStringLiteral("  ") +
                            info.companyName);
    txtEmail->setPlainText(tr(info.contact.toUtf8().constData()));
}

TextBox* frmAbout::textBoxNamed(const QString& name) const {
    return name == QLatin1String("txtEmail") ? emailBox_.get() : nullptr;
}

void frmAbout::cmdOK_Click() {
    close();
}

void frmAbout::cmdSysInfo_Click() {
    StartSysInfo();
}

void frmAbout::StartSysInfo() {
#ifdef Q_OS_WIN
    const std::string message = noSystemInfoMessage({});
    std::wstring found;
    if (GetKeyValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", L"PATH",
                    found)) {
        if (!programs_.start(QString::fromStdWString(found).toStdString(), {})) {
            dialogs_.messageBox(message, kAppTitle);
        }
        return;
    }
    if (GetKeyValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Shared Tools Location", L"MSINFO",
                    found)) {
        const QString program = QString::fromStdWString(found) + QStringLiteral("\\MSINFO32.EXE");
        if (QFileInfo::exists(program)) {
            if (!programs_.start(program.toStdString(), {})) {
                dialogs_.messageBox(message, kAppTitle);
            }
            return;
        }
    }
    dialogs_.messageBox(message, kAppTitle);
#else
    for (const char* name : kSystemInfoPrograms) {
        const QString program = findProgram(QString::fromLatin1(name));
        if (program.isEmpty()) {
            continue;
        }
        // Started by its full path, so that what was found is what runs. One that is found
        // but will not start is a failure, as a registry path to a missing program is.
        if (!programs_.start(program.toStdString(), {})) {
            dialogs_.messageBox(noSystemInfoMessage(name), kAppTitle);
        }
        return;
    }
    dialogs_.messageBox(noSystemInfoMessage(systemInfoProgramsLookedFor()), kAppTitle);
#endif
}

} // namespace tallyrow
