// SPDX-License-Identifier: GPL-3.0-or-later
// The option-button arrays, Months/Years and the payment timing: each array is one tab
// stop, on its selected button; Enter moves on past the array as Tab does; the arrow keys
// move between the buttons of the array and select the one they reach. The window keeps
// each array exclusive itself (a damaged store can leave both term units clear), so the
// toolkit's own handling of exclusive buttons is not used.

#include "annuity/window/frmAnnuity.h"
#include "core/keys.h"
#include "gui/key_translation.h"

#include <QKeyEvent>

namespace tallyrow {

void frmAnnuity::connectOptions() {
    for (int index = 0; index < 2; ++index) {
        const auto i = static_cast<std::size_t>(index);
        connect(optNper[i], &QRadioButton::clicked, this,
                [this, index] { selectOption(optNper, index, true); });
        connect(optDue[i], &QRadioButton::clicked, this, [this, index] {
            selectOption(optDue, index, true);
            optDue_Click(index);
        });
        for (QRadioButton* option : {optNper[i], optDue[i]}) {
            connect(option, &QRadioButton::toggled, this, [this] { keepOneTabStopEach(); });
        }
    }
    keepOneTabStopEach();
}

std::array<QRadioButton*, 2>* frmAnnuity::optionArrayOf(const QObject* control) {
    for (std::array<QRadioButton*, 2>* options : {&optNper, &optDue}) {
        if (control == (*options)[0] || control == (*options)[1]) {
            return options;
        }
    }
    return nullptr;
}

// Tab reaches the selected button only; with none selected, the first one.
void frmAnnuity::keepOneTabStopEach() {
    for (std::array<QRadioButton*, 2>* options : {&optNper, &optDue}) {
        const std::size_t stop = (*options)[1]->isChecked() && !(*options)[0]->isChecked() ? 1 : 0;
        for (std::size_t i = 0; i < options->size(); ++i) {
            (*options)[i]->setFocusPolicy(i == stop ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

// The control Tab goes to from the array's last button: the next one in tab order that
// takes the focus by Tab.
void frmAnnuity::moveToTabStopAfter(const std::array<QRadioButton*, 2>& options) {
    QWidget* const last = options.back();
    for (QWidget* next = last->nextInFocusChain(); next != last; next = next->nextInFocusChain()) {
        if (next->window() == this && (next->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
            next->isVisibleTo(this) && next->isEnabled()) {
            next->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

// Returns true when the button must not see the key.
bool frmAnnuity::optionKeyPress(QRadioButton* option, QKeyEvent* event) {
    std::array<QRadioButton*, 2>* options = optionArrayOf(option);
    if (options == nullptr) {
        return false;
    }
    if (charCodeOf(*event) == CharCode::Enter) {
        moveToTabStopAfter(*options);
        return true;
    }
    int step = 0;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        step = -1;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        step = 1;
        break;
    default:
        return false;
    }
    const int index = option == (*options)[0] ? 0 : 1;
    const int reached = index + step;
    // The ends of the array stop the arrows: the focus never leaves it this way.
    if (reached < 0 || reached >= static_cast<int>(options->size())) {
        return true;
    }
    QRadioButton* target = (*options)[static_cast<std::size_t>(reached)];
    if (!target->isEnabled() || !target->isVisibleTo(this)) {
        return true;
    }
    target->setFocus(step < 0 ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    if (!target->isChecked()) {
        target->click();
    }
    return true;
}

} // namespace tallyrow
