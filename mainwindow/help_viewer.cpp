// SPDX-License-Identifier: GPL-3.0-or-later
#include "mainwindow/help_viewer.h"

#include "mainwindow/app_icon.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QIcon>
#include <QScrollBar>
#include <QUrl>

namespace tallyrow {
namespace {

QString fromEngine(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

constexpr int kWidthPixels = 640;
constexpr int kHeightPixels = 560;

} // namespace

QString helpAnchor(std::string_view command) {
    const QString text = fromEngine(command);
    const QString prefix = QStringLiteral("context ");
    if (!text.startsWith(prefix)) {
        return QString();
    }
    bool isNumber = false;
    const int topic = text.mid(prefix.size()).toInt(&isNumber);
    return isNumber ? QStringLiteral("context-%1").arg(topic) : QString();
}

HelpRequests* givenHelpOrOwnViewer(HelpRequests* given, std::unique_ptr<HelpRequests>& own) {
    if (given != nullptr) {
        return given;
    }
    own = std::make_unique<HelpViewer>();
    return own.get();
}

HelpViewer::~HelpViewer() {
    delete window_.data();
}

QTextBrowser& HelpViewer::openWindow() {
    if (window_ == nullptr) {
        window_ = new QTextBrowser;
        window_->setObjectName(QStringLiteral("frmHelp"));
        window_->setWindowTitle(QCoreApplication::translate("HelpViewer", "Tallyrow Help"));
        window_->setWindowIcon(applicationIcon());
        // Closing the window frees it; the pointer above then reads null.
        window_->setAttribute(Qt::WA_DeleteOnClose);
        // Links outside the file would start a browser: the viewer shows the file only.
        window_->setOpenExternalLinks(false);
        window_->resize(kWidthPixels, kHeightPixels);
    }
    return *window_;
}

void HelpViewer::showHelp(std::string_view file, std::string_view command) {
    QTextBrowser& browser = openWindow();
    const QString path = fromEngine(file);
    const QFileInfo info(path);
    if (!info.isFile() || !info.isReadable()) {
        browser.setHtml(
            QCoreApplication::translate("HelpViewer",
                                        "<h2>Help is not available</h2><p>The help file %1 "
                                        "cannot be read. It is installed with Tallyrow; "
                                        "installing the program again restores it.</p>")
                .arg(path.isEmpty() ? QCoreApplication::translate("HelpViewer", "(none)")
                                    : path.toHtmlEscaped()));
    } else {
        QUrl url = QUrl::fromLocalFile(info.absoluteFilePath());
        const QString anchor = helpAnchor(command);
        if (!anchor.isEmpty()) {
            url.setFragment(anchor);
        }
        const bool shownBefore =
            browser.source().adjusted(QUrl::RemoveFragment) == url.adjusted(QUrl::RemoveFragment);
        // The browser only scrolls to a page it has loaded before, which may have been
        // replaced by a message of ours or by a newer file since: it reads the file afresh.
        if (shownBefore) {
            browser.reload();
        }
        // Without an anchor the browser shows the file from its top.
        browser.setSource(url);
    }
    browser.show();
    browser.raise();
    browser.activateWindow();
}

} // namespace tallyrow
