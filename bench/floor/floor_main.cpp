// SPDX-License-Identifier: GPL-3.0-or-later
// The floor window as a program of its own, for the start-up comparison.

#include "bench/floor/floor_window.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tallyrow::bench::FloorWindow window;
    window.show();
    return QApplication::exec();
}
