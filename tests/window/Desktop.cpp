/*
 * Starts a private X server, finds a program's window on it, and reads its pixels or sends it
 * input. The server's console yields the display number, which goes into DISPLAY before the
 * connection is made and before any program under test is started. What happens in other processes
 * is awaited by polling with eventually(), and a wait that runs out throws through require().
 */
#include "Desktop.h"

#include <array>
#include <cstring>
#include <iterator>
#include <span>
#include <sstream>
#include <stdexcept>

namespace {

using kit::owned;

void require(bool condition, const std::string& failure) {
    if (!condition) {
        throw std::runtime_error(failure);
    }
}

// Once it listens, the server prints its display number on a line among its warnings.
kit::Connection connectTo(const Process& server) {
    std::string line;
    const bool started = eventually([&] {
        std::istringstream lines(server.console());
        // A line that ends at the end of the file may be half written: a 1 could still become 12.
        // Only one closed by a newline is taken.
        while (std::getline(lines, line) && !lines.eof()) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos) {
                return true;
            }
        }
        return false;
    });
    require(started, "Xvfb didn't start: " + server.console());
    setenv("DISPLAY", (":" + line).c_str(), 1);
    return {};
}

} // namespace

// The server writes its number to descriptor 1, which Process captures. The server member comes
// before x, so it is running when x connects and is stopped only after x has closed.
Desktop::Desktop()
    : server({"Xvfb", "-displayfd", "1", "-screen", "0", "1600x1200x24", "-noreset"}),
      x(connectTo(server)) {}

xcb_window_t Desktop::placeNewWindow(int left, int top) const {
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x.get())).data->root;
    xcb_window_t found = 0;
    const bool appeared = eventually([&] {
        const auto tree = owned(xcb_query_tree_reply(x.get(), xcb_query_tree(x.get(), root), {}));
        // Looks at the root's direct children only. If several have the right size, the last one
        // wins.
        for (const auto child : std::span(xcb_query_tree_children(&*tree), tree->children_len)) {
            const Image image = capture(child);
            if (image.width == 1024 && image.height == 768) {
                found = child;
            }
        }
        return found != 0;
    });
    require(appeared, "no 1024 x 768 window appeared");
    const std::array place{left, top};
    xcb_configure_window(x.get(), found, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place.data());
    require(eventually([&] { return !capture(found).pixels.empty(); }), "the window stays hidden");
    return found;
}

// Has no pixels while the window isn't wholly on the screen.
Image Desktop::capture(xcb_window_t window) const {
    const auto size = owned(xcb_get_geometry_reply(x.get(), xcb_get_geometry(x.get(), window), {}));
    if (!size) {
        return {};
    }
    Image image{size->width, size->height, {}};
    const auto request = xcb_get_image(x.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window, 0, 0,
                                       size->width, size->height, 0xffffff);
    if (const auto reply = owned(xcb_get_image_reply(x.get(), request, nullptr))) {
        // The reply's length counts units of four bytes, which is one pixel each in this format.
        image.pixels.resize(reply->length);
        std::memcpy(image.pixels.data(), xcb_get_image_data(reply.get()), reply->length * 4UL);
    }
    return image;
}

Image Desktop::nextFrame(xcb_window_t window) const {
    // Marks the last pixel, in a colour that the sketch never puts there, and sees the mark go.
    constexpr std::uint32_t mark = 0x0000ff;
    Image image = capture(window);
    const xcb_point_t last{static_cast<std::int16_t>(image.width - 1),
                           static_cast<std::int16_t>(image.height - 1)};
    const xcb_gcontext_t pen = xcb_generate_id(x.get());
    xcb_create_gc(x.get(), pen, window, XCB_GC_FOREGROUND, &mark);
    xcb_poly_point(x.get(), XCB_COORD_MODE_ORIGIN, window, pen, 1, &last);
    xcb_free_gc(x.get(), pen);
    const bool painted = eventually([&] {
        // The server handles one connection's requests in order, so the mark is drawn before this
        // capture reads the window. A changed last pixel therefore means that the program has
        // painted since.
        image = capture(window);
        require(!image.pixels.empty(), "the window is gone");
        return image.pixels.back() != mark;
    });
    require(painted, "no new frame came");
    return image;
}

void Desktop::askToClose(xcb_window_t window) const {
    x.send(window, x.atom("WM_PROTOCOLS"), {x.atom("WM_DELETE_WINDOW")});
    // No reply is awaited here, so without the flush the message could stay in the buffer.
    xcb_flush(x.get());
}

// Splits the words at white space, with no quoting. Returns once the tool has ended; a timeout or
// a signal leaves the status empty, which also counts as failure.
void xdotool(const std::string& words) {
    std::istringstream stream("xdotool " + words);
    Process tool({std::istream_iterator<std::string>(stream), {}});
    const bool succeeded = tool.exitStatus() == 0;
    require(succeeded, "xdotool " + words + ": " + tool.console());
}
