/*
 * Wraps an XCB connection with calls for atoms, a hidden window, properties, coordinates and
 * client messages. Each query blocks until its reply comes, and a failed one yields an empty
 * value, not an exception; only the constructor throws. Calls without a reply are merely queued,
 * and leave with a later flush or wait.
 */
#include "window/xdnd/Connection.h"

#include <algorithm>
#include <stdexcept>

namespace kit {

Connection::Connection() {
    int screen = 0;
    connection.reset(xcb_connect(nullptr, &screen));
    // xcb_connect returns an object even when it fails, so the error has to be asked for.
    if (xcb_connection_has_error(get()) != 0) {
        throw std::runtime_error("no connection to the X server");
    }
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(get()));
    // The screens vary in length and can only be walked: for screen 1, one step.
    for (; screen > 0; --screen) {
        xcb_screen_next(&screens);
    }
    rootWindow = screens.data->root;
}

xcb_atom_t Connection::atom(std::string_view name) const {
    const auto length = static_cast<std::uint16_t>(name.size());
    // The 0 makes the server create an atom that doesn't exist yet.
    const auto request = xcb_intern_atom(get(), 0, length, name.data());
    const auto reply = owned(xcb_intern_atom_reply(get(), request, nullptr));
    return reply ? reply->atom : XCB_NONE;
}

xcb_window_t Connection::createHiddenWindow() const {
    const xcb_window_t window = xcb_generate_id(get());
    xcb_create_window(get(), 0, window, rootWindow, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    return window;
}

void Connection::setProperty(xcb_window_t window, xcb_atom_t name, xcb_atom_t type,
                             std::uint32_t value) const {
    xcb_change_property(get(), XCB_PROP_MODE_REPLACE, window, name, type, 32, 1, &value);
}

std::string Connection::property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) const {
    // The request counts 32-bit words: 262,144 of them make 1 MiB.
    constexpr std::uint32_t maxWords = 1024 * 1024 / 4;
    const auto request = xcb_get_property(get(), 0, window, name, type, 0, maxWords);
    const auto reply = owned(xcb_get_property_reply(get(), request, nullptr));
    // Bytes left over mean the value exceeds the limit; it is then dropped whole, not cut short.
    if (!reply || reply->type != type || reply->bytes_after != 0) {
        return {};
    }
    return {static_cast<const char*>(xcb_get_property_value(reply.get())),
            static_cast<std::size_t>(xcb_get_property_value_length(reply.get()))};
}

std::optional<Point> Connection::fromBottomLeft(xcb_window_t window, Point onScreen) const {
    const auto sizeRequest = xcb_get_geometry(get(), window);
    // Sent before the first reply is awaited, so both answers cost one round trip.
    const auto cornerRequest = xcb_translate_coordinates(get(), window, rootWindow, 0, 0);
    const auto size = owned(xcb_get_geometry_reply(get(), sizeRequest, nullptr));
    const auto corner = owned(xcb_translate_coordinates_reply(get(), cornerRequest, nullptr));
    if (!size || !corner) {
        return {};
    }
    // With the corner at (100, 50), a height of 768 and the point (300, 200), this gives (200,
    // 618).
    return Point{onScreen.x - corner->dst_x, corner->dst_y + size->height - onScreen.y};
}

void Connection::send(xcb_window_t receiver, xcb_atom_t type, const MessageData& data) const {
    xcb_client_message_event_t message{XCB_CLIENT_MESSAGE, 32, 0, receiver, type, {}};
    std::ranges::copy(data, message.data.data32);
    // With an empty event mask, the message goes to the client that created the receiving window.
    xcb_send_event(get(), 0, receiver, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
}

} // namespace kit
