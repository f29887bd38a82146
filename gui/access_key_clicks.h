// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A button's access key (the underlined letter of its caption, with Alt) clicks it at once.
// Qt's own way is an animated click: the button is shown down and its click comes from a
// timer 100 ms later, and the same key again within those 100 ms is dropped. A fast typist's
// next keys (or a burst the X server delivers at once) then run before the click they
// followed, and a second press of the key is lost. Clicked at once, every key runs in the
// order it was typed.

#include <QWidget>

namespace tallyrow {

// For every button in the window as it is now.
void clickAccessKeysAtOnce(QWidget& window);

} // namespace tallyrow
