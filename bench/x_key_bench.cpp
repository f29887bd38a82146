// SPDX-License-Identifier: GPL-3.0-or-later
// Keys sent by the X server to the real main window: each key is pressed and released
// through the XTEST extension, delivered by the server to the window that has the input
// focus like a typed key, and timed until the server reports the window's contents changed
// (the DAMAGE extension), which is when the key's painting has reached the screen. The main
// window has a 100,000-line tape and types 123.45+, =, CEntry (Alt+N) and CTotal (Alt+T);
// the reference is digits typed into the floor window's plain line edit. Beside them, Enter
// in the floor window appends one line to its bare plain text box, which holds as many lines
// as the tape: what any program that prints a line pays, the least a posting key can cost.
// The windows take turns round by round, each typing while it is the active one.
//
// Usage: x_key_bench [--smoke]   (on the X display named by DISPLAY; bench/x_keys.sh starts
// one; --smoke: one round with a 1,000-line tape)
// Prints "xkind NAME MEDIAN_MICROSECONDS KEYS" for floor, floor_line, digit, point, post,
// equals, clear.

#include "bench/floor/floor_window.h"
#include "bench/median.h"
#include "mainwindow/frmCalc.h"
#include "testing/memory_controls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

namespace {

using namespace tallyrow;
using bench::median;
using Clock = std::chrono::steady_clock;

// X key symbols of the keys typed.
constexpr std::uint32_t kShift = 0xffe1;
constexpr std::uint32_t kAlt = 0xffe9;
constexpr std::uint32_t kEqual = 0x3d;
constexpr std::uint32_t kReturn = 0xff0d;

struct Stroke {
    std::uint32_t keysym;
    std::uint32_t modifier; // 0, kShift or kAlt
    const char* kind;
};

const std::vector<Stroke> kCycle{
    {'1', 0, "digit"},     {'2', 0, "digit"},    {'3', 0, "digit"},        {'.', 0, "point"},
    {'4', 0, "digit"},     {'5', 0, "digit"},    {kEqual, kShift, "post"}, // + is Shift+=
    {kEqual, 0, "equals"}, {'n', kAlt, "clear"}, {'t', kAlt, "clear"},
};

// The floor window's line, after its digits.
const Stroke kFloorLine{kReturn, 0, "floor_line"};

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "x_key_bench: %s\n", what);
    std::exit(1);
}

// A connection of its own to the X server, which sends the keys and hears the damage.
class XServer {
public:
    XServer() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_) != 0) {
            fail("no X display");
        }
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        const xcb_query_extension_reply_t* test = xcb_get_extension_data(connection_, &xcb_test_id);
        if (damage == nullptr || damage->present == 0 || test == nullptr || test->present == 0) {
            fail("the X server has no DAMAGE or XTEST extension");
        }
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));
        readKeyboard();
    }
    ~XServer() { xcb_disconnect(connection_); }
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // Reports when the window's contents change.
    std::uint32_t watch(xcb_window_t window) {
        const std::uint32_t damage = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_);
        return damage;
    }

    // Forgets the changes so far, so that the next change is reported again.
    void clearDamage(std::uint32_t damage) {
        xcb_damage_subtract(connection_, damage, XCB_NONE, XCB_NONE);
        xcb_flush(connection_);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            free(event);
        }
    }

    bool damaged() {
        bool seen = false;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            seen = seen || (event->response_type & 0x7f) == damageNotify_;
            free(event);
        }
        return seen;
    }

    void type(const Stroke& stroke) {
        if (stroke.modifier != 0) {
            fake(XCB_KEY_PRESS, stroke.modifier);
        }
        fake(XCB_KEY_PRESS, stroke.keysym);
        fake(XCB_KEY_RELEASE, stroke.keysym);
        if (stroke.modifier != 0) {
            fake(XCB_KEY_RELEASE, stroke.modifier);
        }
        xcb_flush(connection_);
    }

private:
    void fake(std::uint8_t type, std::uint32_t keysym) {
        const auto found = keycodes_.find(keysym);
        if (found == keycodes_.end()) {
            fail("a key is not on the server's keyboard");
        }
        xcb_test_fake_input(connection_, type, found->second, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    }

    // The key code of each symbol on a key's first level.
    void readKeyboard() {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* reply = xcb_get_keyboard_mapping_reply(
            connection_,
            xcb_get_keyboard_mapping(connection_, setup->min_keycode,
                                     static_cast<std::uint8_t>(count)),
            nullptr);
        if (reply == nullptr) {
            fail("no keyboard mapping");
        }
        const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
        for (int key = 0; key < count; ++key) {
            const xcb_keysym_t symbol = symbols[key * reply->keysyms_per_keycode];
            if (symbol != 0 && keycodes_.find(symbol) == keycodes_.end()) {
                keycodes_[symbol] = static_cast<xcb_keycode_t>(setup->min_keycode + key);
            }
        }
        free(reply);
    }

    xcb_connection_t* connection_;
    std::uint8_t damageNotify_ = 0;
    std::map<std::uint32_t, xcb_keycode_t> keycodes_;
};

// Lets the window finish what is pending (a caret blink, an activation's repaint) and forgets
// the damage it made.
void settle(XServer& server, std::uint32_t damage) {
    QElapsedTimer quiet;
    quiet.start();
    while (quiet.elapsed() < 30) {
        QCoreApplication::processEvents();
    }
    server.clearDamage(damage);
}

// Sends one key and waits until its painting reached the window; the microseconds it took.
double timedKey(XServer& server, std::uint32_t damage, const Stroke& stroke) {
    settle(server, damage);
    const auto start = Clock::now();
    server.type(stroke);
    while (!server.damaged()) {
        QCoreApplication::processEvents();
        if (Clock::now() - start > std::chrono::seconds(5)) {
            fail("a key changed nothing on the window within 5 s");
        }
    }
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

void activate(QWidget& window) {
    window.show();
    window.raise();
    window.activateWindow();
    if (!QTest::qWaitForWindowActive(&window)) {
        fail("a window did not become active");
    }
}

} // namespace

int main(int argc, char** argv) {
    const bool smoke = argc > 1 && std::strcmp(argv[1], "--smoke") == 0;
    const int rounds = smoke ? 1 : 20;
    const int cyclesPerRound = smoke ? 1 : 5;
    const int tapeLines = smoke ? 1000 : 100000;
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    XServer server;

    bench::FloorWindow floor;
    floor.move(0, 0);
    activate(floor);
    floor.appendLinesOnEnter();
    QString floorLines = QStringLiteral("Top");
    for (int line = 0; line < tapeLines; ++line) {
        floorLines += QStringLiteral("\n123.45 + ");
    }
    floor.tape()->setPlainText(floorLines);
    floor.tape()->moveCursor(QTextCursor::End);

    QTemporaryDir folder;
    SettingsStore store{folder.path(), QStringLiteral("tallyrow")};
    MemoryDialogs dialogs;
    QtClipboard clipboard;
    ProgramState state;
    frmCalc window{CalcServices{store, dialogs, clipboard, state}};
    window.move(0, 300);
    activate(window);
    window.engine().mnuWinMode_Click(0);
    TextBox& tape = *window.textBoxNamed(QStringLiteral("txtTape"));
    for (int line = 0; line < tapeLines; ++line) {
        tape.append("\r\n123.45 + ");
    }

    const std::uint32_t floorDamage = server.watch(static_cast<xcb_window_t>(floor.winId()));
    const std::uint32_t windowDamage = server.watch(static_cast<xcb_window_t>(window.winId()));
    std::map<std::string, std::vector<double>> times;
    for (int round = 0; round < rounds; ++round) {
        activate(floor);
        for (int cycle = 0; cycle < cyclesPerRound; ++cycle) {
            for (const Stroke& stroke : kCycle) {
                if (std::strcmp(stroke.kind, "digit") == 0) {
                    times["floor"].push_back(timedKey(server, floorDamage, stroke));
                }
            }
            times[kFloorLine.kind].push_back(timedKey(server, floorDamage, kFloorLine));
            floor.entry()->clear();
        }
        activate(window);
        for (int cycle = 0; cycle < cyclesPerRound; ++cycle) {
            for (const Stroke& stroke : kCycle) {
                times[stroke.kind].push_back(timedKey(server, windowDamage, stroke));
            }
        }
    }
    if (!dialogs.messages.empty()) {
        fail(("a key showed a message: " + dialogs.messages.front().text).c_str());
    }
    for (const char* kind : {"floor", "floor_line", "digit", "point", "post", "equals", "clear"}) {
        std::printf("xkind %s %.1f %zu\n", kind, median(times[kind]), times[kind].size());
    }
    return 0;
}
