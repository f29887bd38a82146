// SPDX-License-Identifier: GPL-3.0-or-later
#include "bench/floor/floor_window.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>

namespace tallyrow::bench {
namespace {

// The main window's keys, in pixels: its places are twips at 15 a pixel.
struct Key {
    const char* caption;
    int left, top, width, height;
    bool checkable;
};

constexpr Key kKeys[] = {
    {"CEntry", 152, 0, 49, 25, false},  {"CTape", 208, 0, 49, 25, false},
    {"", 48, 32, 33, 25, true},         {"", 80, 32, 32, 25, true},
    {"", 112, 32, 33, 25, true},        {"<-", 152, 32, 49, 25, false},
    {"CTotal", 208, 32, 49, 25, false}, {"MC", 0, 64, 33, 25, false},
    {"MR", 0, 96, 33, 25, false},       {"MS", 0, 128, 33, 25, false},
    {"M +", 0, 160, 33, 25, false},     {"0", 48, 160, 33, 25, false},
    {"1", 48, 128, 33, 25, false},      {"2", 88, 128, 33, 25, false},
    {"3", 128, 128, 33, 25, false},     {"4", 48, 96, 33, 25, false},
    {"5", 88, 96, 33, 25, false},       {"6", 128, 96, 33, 25, false},
    {"7", 48, 64, 33, 25, false},       {"8", 88, 64, 33, 25, false},
    {"9", 128, 64, 33, 25, false},      {".", 88, 160, 33, 25, false},
    {"+/-", 128, 160, 33, 25, false},   {"/", 176, 64, 33, 25, false},
    {"x", 176, 96, 33, 25, false},      {"-", 176, 128, 33, 25, false},
    {"+", 176, 160, 33, 25, false},     {"CAll", 216, 64, 41, 25, false},
    {"%", 224, 96, 33, 25, false},      {"sqrt", 224, 128, 33, 25, false},
    {"=", 224, 160, 33, 25, false},
};

} // namespace

FloorWindow::FloorWindow() {
    buildControls();
    buildMenus();
    resize(446, 235);
}

void FloorWindow::appendLinesOnEnter() {
    connect(entry_, &QLineEdit::returnPressed, this,
            [this] { tape_->appendPlainText(entry_->text()); });
}

void FloorWindow::buildControls() {
    auto* client = new QWidget(this);
    setCentralWidget(client);
    entry_ = new QLineEdit(client);
    entry_->setGeometry(0, 0, 145, 25);
    tape_ = new QPlainTextEdit(client);
    tape_->setGeometry(264, 0, 171, 186);
    auto* places = new QLineEdit(QStringLiteral("2"), client);
    places->setGeometry(0, 32, 17, 19);
    auto* label = new QLabel(QStringLiteral("Dec"), client);
    label->setGeometry(20, 32, 25, 17);
    for (const Key& key : kKeys) {
        auto* button = new QPushButton(QString::fromLatin1(key.caption), client);
        button->setCheckable(key.checkable);
        button->setGeometry(key.left, key.top, key.width, key.height);
    }
}

void FloorWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    for (const char* item : {"&Save", "&Print", "E&xit"}) {
        file->addAction(QString::fromLatin1(item));
    }
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("Cu&t"));
    edit->addAction(QStringLiteral("&Copy"));
    edit->addAction(QStringLiteral("&Paste"));
    edit->addSeparator();
    edit->addAction(QStringLiteral("&Floating Decimal"));
    edit->addAction(QStringLiteral("&Stationary Decimal"));
    edit->addSeparator();
    edit->addAction(QStringLiteral("Copy &Entire Tape"));
    edit->addAction(QStringLiteral("Tape to &Notepad"));
    QMenu* win = bar->addMenu(QStringLiteral("&Win"));
    win->addAction(QStringLiteral("&Always on Top"));
    win->addAction(QStringLiteral("&Micro Window"));
    QMenu* modes = win->addMenu(QStringLiteral("M&odes"));
    modes->addAction(QStringLiteral("&Adding Machine"));
    modes->addAction(QStringLiteral("&Calculator"));
    QMenu* financial = win->addMenu(QStringLiteral("&Financial Calc"));
    financial->addAction(QStringLiteral("Loan Calc"));
    financial->addAction(QStringLiteral("Investment Calc"));
    financial->addAction(QStringLiteral("Standard Calc"));
    win->addAction(QStringLiteral("&Pad Tape"));
    win->addAction(QStringLiteral("&Tape Off"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("Tallyrow &Help"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About Tallyrow"));
}

} // namespace tallyrow::bench
