// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
#include <QObject>

namespace tallyrow::testing {

// Sees every event the application delivers while it lives: a test derives from it and
// overrides eventFilter to note what it looks for (and lets every event through).
class ApplicationEventWatch : public QObject {
public:
    ApplicationEventWatch() { QCoreApplication::instance()->installEventFilter(this); }
    ~ApplicationEventWatch() override { QCoreApplication::instance()->removeEventFilter(this); }
    ApplicationEventWatch(const ApplicationEventWatch&) = delete;
    ApplicationEventWatch& operator=(const ApplicationEventWatch&) = delete;
};

} // namespace tallyrow::testing
