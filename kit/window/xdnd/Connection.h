// A connection to the X server. Other clients' windows may vanish at any time, so a request that
// fails has no effect or gives an empty answer.
#pragma once

#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kit {

// XCB hands out replies and events from malloc.
template <class T>
using Owned = std::unique_ptr<T, void (*)(void*)>;

template <class T>
Owned<T> owned(T* reply) {
    return {reply, std::free};
}

struct Point {
    int x, y;
};

using MessageData = std::array<std::uint32_t, 5>;

class Connection {
public:
    // Connects to DISPLAY, or throws std::runtime_error.
    Connection();

    xcb_connection_t* get() const { return connection.get(); }

    xcb_atom_t atom(std::string_view name) const;

    // Unmapped and input-only: an address for messages and a holder of properties.
    xcb_window_t createHiddenWindow() const;

    void setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                     std::uint32_t value) const;

    // The property's bytes. Empty if it is missing, of another type or larger than a mebibyte.
    std::string property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const;

    // A point of the screen, measured from the window's bottom-left corner with y growing upward.
    std::optional<Point> fromBottomLeft(xcb_window_t window, Point onScreen) const;

    void send(xcb_window_t receiver, xcb_atom_t type, const MessageData& data) const;

private:
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection{nullptr,
                                                                              xcb_disconnect};
    xcb_window_t rootWindow = XCB_NONE;
};

} // namespace kit
