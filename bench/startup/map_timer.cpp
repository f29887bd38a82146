// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and reports the milliseconds until its first top-level window is mapped,
// read from the X server's own MapNotify event rather than by polling. With --rss-after MS it
// also reports the program's resident memory in KiB, MS milliseconds after the map, once the
// program has settled. With --first-paint it also reports the milliseconds from the map to the
// first pixels the program puts into that window, read from the X server's damage report.
// Usage: map_timer [--rss-after MS] [--first-paint] PROGRAM [ARGUMENT...]
//        (on the display named by DISPLAY; prints: map [rss] [first paint after the map])

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <memory>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

double millisecondsSince(const timespec& start) {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec - start.tv_sec) * 1e3 +
           static_cast<double>(now.tv_nsec - start.tv_nsec) / 1e6;
}

// VmRSS of a process in KiB, or -1 when it cannot be read.
long residentKib(pid_t process) {
    std::ifstream status("/proc/" + std::to_string(process) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// The next event, or none within TIMEOUT_MS.
xcb_generic_event_t* eventWithin(xcb_connection_t* connection, int timeoutMs) {
    if (xcb_generic_event_t* queued = xcb_poll_for_event(connection)) {
        return queued;
    }
    pollfd wanted{xcb_get_file_descriptor(connection), POLLIN, 0};
    if (poll(&wanted, 1, timeoutMs) <= 0) {
        return nullptr;
    }
    return xcb_poll_for_event(connection);
}

// The damage extension's first event code, or 0 when the server lacks it.
std::uint8_t damageEvents(xcb_connection_t* connection) {
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (damage == nullptr || damage->present == 0) {
        return 0;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                             nullptr));
    return damage->first_event;
}

} // namespace

int main(int argc, char** argv) {
    long rssAfterMs = -1;
    bool firstPaint = false;
    for (bool option = true; option && argc >= 2;) {
        if (argc >= 3 && std::strcmp(argv[1], "--rss-after") == 0) {
            rssAfterMs = std::strtol(argv[2], nullptr, 10);
            argv += 2;
            argc -= 2;
        } else if (std::strcmp(argv[1], "--first-paint") == 0) {
            firstPaint = true;
            argv += 1;
            argc -= 1;
        } else {
            option = false;
        }
    }
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: map_timer [--rss-after MS] [--first-paint] PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 1;
    }
    const std::uint8_t damageFirstEvent = firstPaint ? damageEvents(connection) : 0;
    if (firstPaint && damageFirstEvent == 0) {
        std::fprintf(stderr, "map_timer: the X server has no damage extension\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    timespec start{};
    clock_gettime(CLOCK_MONOTONIC, &start);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double mapped = -1;
    xcb_window_t window = XCB_NONE;
    // A program that dies or never shows a window must not hold the benchmark up.
    alarm(60);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> owned(event, &std::free);
        const int type = event->response_type & 0x7F;
        // Each window is watched from its creation, so no paint after the map can come
        // before the watch; nothing drawn while a window is unmapped is reported.
        if (type == XCB_CREATE_NOTIFY && firstPaint) {
            const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->override_redirect == 0) {
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            }
        }
        if (type == XCB_MAP_NOTIFY) {
            const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->override_redirect == 0) {
                mapped = millisecondsSince(start);
                window = map->window;
                break;
            }
        }
    }
    double painted = -1;
    while (firstPaint && mapped >= 0) {
        const std::unique_ptr<xcb_generic_event_t, decltype(&std::free)> event(
            eventWithin(connection, 10000), &std::free);
        if (event == nullptr) {
            break;
        }
        if ((event->response_type & 0x7F) == damageFirstEvent + XCB_DAMAGE_NOTIFY &&
            reinterpret_cast<xcb_damage_notify_event_t*>(event.get())->drawable == window) {
            painted = millisecondsSince(start) - mapped;
            break;
        }
    }
    long rss = -1;
    if (mapped >= 0 && rssAfterMs >= 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(rssAfterMs));
        rss = residentKib(child);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (mapped < 0) {
        std::fprintf(stderr, "map_timer: no window was mapped\n");
        return 1;
    }
    if (firstPaint && painted < 0) {
        std::fprintf(stderr, "map_timer: nothing was painted into the window within 10 s\n");
        return 1;
    }
    std::printf("%.1f", mapped);
    if (rssAfterMs >= 0) {
        std::printf(" %ld", rss);
    }
    if (firstPaint) {
        std::printf(" %.2f", painted);
    }
    std::printf("\n");
    return 0;
}
