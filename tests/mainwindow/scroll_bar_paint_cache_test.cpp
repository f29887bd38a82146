// SPDX-License-Identifier: GPL-3.0-or-later
// A scroll bar that copies its last drawing must show, in every state it passes through, the
// pixels a plain scroll bar draws in that state: a state the copy does not tell apart from the
// one before it shows the old picture, and a copy put where it was not drawn can be off by a
// shade (Qt's gradients round by device position).

#include "gui/scroll_bar_paint_cache.h"

#include <QApplication>
#include <QHoverEvent>
#include <QImage>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace tallyrow {
namespace {

// Two scroll bars alike but for the cache, put through the same changes.
class TwinScrollBars {
public:
    explicit TwinScrollBars(Qt::Orientation orientation)
        : cache_(QApplication::style()->name()), plain_(orientation), cached_(orientation) {
        cached_.setStyle(&cache_);
        for (QScrollBar* bar : {&plain_, &cached_}) {
            bar->resize(orientation == Qt::Vertical ? QSize(14, 170) : QSize(155, 14));
            bar->ensurePolished();
        }
    }
    void change(const std::function<void(QScrollBar&)>& what) {
        what(plain_);
        what(cached_);
    }
    // Where on the bar the style puts one of its parts.
    QPoint centreOf(QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(&plain_);
        option.orientation = plain_.orientation();
        option.minimum = plain_.minimum();
        option.maximum = plain_.maximum();
        option.sliderPosition = plain_.sliderPosition();
        option.sliderValue = plain_.value();
        option.pageStep = plain_.pageStep();
        option.singleStep = plain_.singleStep();
        if (plain_.orientation() == Qt::Horizontal) {
            option.state |= QStyle::State_Horizontal;
        }
        return plain_.style()
            ->subControlRect(QStyle::CC_ScrollBar, &option, part, &plain_)
            .center();
    }
    // The pixels that differ between the two bars drawn at offset on an image of the scale,
    // the cached bar drawn twice: if its last drawing was made for a look it takes for this
    // one, the first copy shows it; the second copies what the first drew.
    int differingPixels(qreal scale, QPoint offset) {
        const QImage plain = drawn(plain_, scale, offset);
        int differing = 0;
        for (int drawing = 0; drawing < 2; ++drawing) {
            const QImage cached = drawn(cached_, scale, offset);
            for (int y = 0; y < plain.height(); ++y) {
                for (int x = 0; x < plain.width(); ++x) {
                    differing += plain.pixel(x, y) != cached.pixel(x, y) ? 1 : 0;
                }
            }
        }
        return differing;
    }

private:
    static QImage drawn(QScrollBar& bar, qreal scale, QPoint offset) {
        QImage image((bar.size() + QSize(offset.x(), offset.y())) * scale,
                     QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(scale);
        image.fill(Qt::magenta);
        bar.render(&image, offset, QRegion(), QWidget::RenderFlags());
        return image;
    }

    ScrollBarPaintCache cache_;
    QScrollBar plain_;
    QScrollBar cached_;
};

void hover(QScrollBar& bar, QPoint at) {
    QHoverEvent event(QEvent::HoverMove, at, bar.mapToGlobal(at), QPointF(-1, -1));
    QApplication::sendEvent(&bar, &event);
}

void mouse(QScrollBar& bar, QEvent::Type type, QPoint at) {
    QMouseEvent event(type, at, bar.mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(&bar, &event);
}

struct Step {
    const char* what;
    std::function<void(TwinScrollBars&)> change;
};

// Each step drawn where the one before it was; then the last look at other places, where
// its drawing must be made anew.
void expectSamePixelsThroughout(Qt::Orientation orientation, const std::vector<Step>& steps) {
    for (const qreal scale : {1.0, 2.0}) {
        TwinScrollBars bars(orientation);
        const QPoint first(265, 190);
        for (const Step& step : steps) {
            step.change(bars);
            EXPECT_EQ(bars.differingPixels(scale, first), 0) << step.what << ", scale " << scale;
        }
        for (const QPoint offset : {QPoint(0, 0), QPoint(3, 7), first}) {
            EXPECT_EQ(bars.differingPixels(scale, offset), 0)
                << "drawn at " << offset.x() << "," << offset.y() << ", scale " << scale;
        }
    }
}

TEST(ScrollBarPaintCache, ATapesVerticalBarLooksPlainInEveryState) {
    const auto set = [](int maximum, int value) {
        return [=](TwinScrollBars& bars) {
            bars.change([=](QScrollBar& bar) {
                bar.setRange(0, maximum);
                bar.setPageStep(10);
                bar.setValue(value);
            });
        };
    };
    const auto atHandle = [](QEvent::Type type) {
        return [=](TwinScrollBars& bars) {
            const QPoint at = bars.centreOf(QStyle::SC_ScrollBarSlider);
            bars.change([&](QScrollBar& bar) {
                type == QEvent::HoverMove ? hover(bar, at) : mouse(bar, type, at);
            });
        };
    };
    expectSamePixelsThroughout(
        Qt::Vertical, {
                          {"empty", set(0, 0)},
                          {"long, at its start", set(100000, 0)},
                          {"long, in the middle", set(100000, 50000)},
                          {"long, one line from its end", set(100000, 99999)},
                          {"long, at its end", set(100000, 100000)},
                          {"a line longer, at its end", set(100001, 100001)},
                          {"short, at its end", set(20, 20)},
                          {"handle hovered", atHandle(QEvent::HoverMove)},
                          {"handle pressed", atHandle(QEvent::MouseButtonPress)},
                          {"handle released", atHandle(QEvent::MouseButtonRelease)},
                          {"arrow hovered",
                           [](TwinScrollBars& bars) {
                               const QPoint at = bars.centreOf(QStyle::SC_ScrollBarSubLine);
                               bars.change([&](QScrollBar& bar) { hover(bar, at); });
                           }},
                          {"disabled",
                           [](TwinScrollBars& bars) {
                               bars.change([](QScrollBar& bar) { bar.setEnabled(false); });
                           }},
                          {"enabled again",
                           [](TwinScrollBars& bars) {
                               bars.change([](QScrollBar& bar) { bar.setEnabled(true); });
                           }},
                          {"another colour",
                           [](TwinScrollBars& bars) {
                               bars.change([](QScrollBar& bar) {
                                   QPalette palette = bar.palette();
                                   palette.setColor(QPalette::Button, QColor(40, 40, 60));
                                   palette.setColor(QPalette::Window, QColor(30, 30, 30));
                                   bar.setPalette(palette);
                               });
                           }},
                          {"taller",
                           [](TwinScrollBars& bars) {
                               bars.change([](QScrollBar& bar) { bar.resize(14, 300); });
                           }},
                      });
}

TEST(ScrollBarPaintCache, AHorizontalBarOverWideLinesLooksPlain) {
    const auto scrolledTo = [](int value) {
        return [=](TwinScrollBars& bars) {
            bars.change([=](QScrollBar& bar) {
                bar.setRange(0, 800);
                bar.setPageStep(155);
                bar.setValue(value);
            });
        };
    };
    expectSamePixelsThroughout(
        Qt::Horizontal,
        {
            {"lines that fit",
             [](TwinScrollBars& bars) {
                 bars.change([](QScrollBar& bar) { bar.setRange(0, 0); });
             }},
            {"wide lines, at the left", scrolledTo(0)},
            {"scrolled sideways", scrolledTo(400)},
            {"at the right", scrolledTo(800)},
            {"right to left",
             [](TwinScrollBars& bars) {
                 bars.change([](QScrollBar& bar) { bar.setLayoutDirection(Qt::RightToLeft); });
             }},
        });
}

} // namespace
} // namespace tallyrow
