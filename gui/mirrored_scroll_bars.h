// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A text box moves its scroll bars' range at every appended line and their value whenever its
// caret goes to the end, and Qt repaints a scroll bar (and sends its pixels to the screen) at
// every such call, even when its handle stays on the same pixels: on a long tape that is two
// scroll bars repainted at every posted line. Here the box's own scroll bars keep working out
// of sight, and the ones on screen, in their place, take their range and value only when
// what they show would change. When the user presses, wheels or types on one of them, it
// takes them exactly first, and whatever it does then is passed on to the box's own.

#include <QScrollBar>

#include <functional>

class QAbstractScrollArea;

namespace tallyrow {

// The area's own scroll bar, kept out of sight, telling of every change of its range, steps
// or value.
class WatchedScrollBar : public QScrollBar {
public:
    using QScrollBar::QScrollBar;
    void onChange(std::function<void()> changed) { changed_ = std::move(changed); }

protected:
    void sliderChange(SliderChange change) override;

private:
    std::function<void()> changed_;
};

// The scroll bar on screen in place of watched.
class MirrorScrollBar : public QScrollBar {
public:
    explicit MirrorScrollBar(QScrollBar& watched);

    // Takes the watched bar's range, steps and value when they would show otherwise than
    // what is shown, or while the user holds the mouse on it.
    void follow();
    // Takes them, whatever they would show.
    void takeExactly();

protected:
    bool event(QEvent* event) override;

private:
    // What of the range and value this bar's drawing shows: the handle, or none. The style
    // draws the arrows alike whether or not the value is at an end (the tests compare the
    // pixels), so a value one line short of the end, its handle on the same pixels, shows
    // the same.
    struct Shown {
        QRect handle;
        bool empty;
        bool operator==(const Shown&) const = default;
    };
    Shown shownWith(int minimum, int maximum, int pageStep, int value) const;

    QScrollBar& watched_;
    bool taking_ = false;
    bool held_ = false;
};

// Under a style that fills every pixel of its scroll bars (where the pixels are known to be
// the same), puts the area's own scroll bars out of sight behind mirrors; under other styles
// nothing changes. The area's own scroll bars stay what horizontalScrollBar() and
// verticalScrollBar() return, and what scrolls the text.
void mirrorScrollBars(QAbstractScrollArea& area);

} // namespace tallyrow
