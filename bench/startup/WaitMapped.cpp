// SPDX-FileCopyrightText: 2026 The Quorvel developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program and waits, blocked on X events rather than polling, until
// it maps a top-level window with the given title. Prints the milliseconds
// from launch to the map and the program's peak resident memory (VmHWM, KiB)
// at that moment, then ends the program.
//   quorvel_wait_mapped TITLE PROGRAM [ARGUMENTS...]
// Exits 1 if the program ends, or ten seconds pass, without such a window.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

template <typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection,
                              xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr),
        &std::free);
    return reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
}

std::string Property(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
    Reply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection, xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr),
        &std::free);
    if (!reply)
        return {};
    return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       static_cast<std::size_t>(xcb_get_property_value_length(reply.get())));
}

long PeakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Waits for `child` to map a window titled `title`; false if it ends first
// or ten seconds pass.
bool WaitForMap(xcb_connection_t* connection, pid_t child, const std::string& title, Clock::time_point start) {
    const xcb_atom_t netName = Atom(connection, "_NET_WM_NAME");
    pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() - start < std::chrono::seconds(10)) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const bool mapped = (event->response_type & 0x7f) == XCB_MAP_NOTIFY;
            const xcb_window_t window = mapped ? reinterpret_cast<xcb_map_notify_event_t*>(event)->window : 0;
            std::free(event);
            if (mapped && (Property(connection, window, netName) == title ||
                           Property(connection, window, XCB_ATOM_WM_NAME) == title))
                return true;
        }
        if (waitpid(child, nullptr, WNOHANG) == child)
            return false;
        poll(&readable, 1, 10);
    }
    return false;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "cannot connect to the X server\n");
        return 1;
    }
    // Subscribe before the launch, so that no map can be missed.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        close(xcb_get_file_descriptor(connection));
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO); // this program's own output is the measurement
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    const bool mapped = WaitForMap(connection, child, argv[1], start);
    if (mapped) {
        const auto elapsed = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        std::printf("%.1f %ld\n", elapsed, PeakResidentKiB(child));
    } else {
        std::fprintf(stderr, "%s mapped no window named %s\n", argv[2], argv[1]);
    }
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    return mapped ? 0 : 1;
}
