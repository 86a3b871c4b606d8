// An Xvfb of one's own on a free display, with eyes and hands for it.
#pragma once

#include "Process.h"

#include <xcb/xcb.h>

#include <cstdint>
#include <cstdlib>

template <class T>
auto owned(T* reply) {
    return std::unique_ptr<T, void (*)(void*)>(reply, std::free);
}

struct Image {
    int width, height;
    std::vector<std::uint32_t> pixels; // 0xRRGGBB

    std::uint32_t at(int x, int y) const {
        const int index = y * width + x;
        return pixels.at(static_cast<std::size_t>(index));
    }
};

class Desktop {
public:
    // Points DISPLAY at the new server.
    Desktop();

    xcb_connection_t* connection() const { return x.get(); }
    xcb_atom_t atom(const std::string& name) const;

    // Waits for a 1024 x 768 window and moves it there.
    xcb_window_t placeNewWindow(int left, int top) const;

    // Waits until the window has been painted anew and returns what it shows.
    Image nextFrame(xcb_window_t window) const;

    void askToClose(xcb_window_t window) const;

private:
    Image capture(xcb_window_t window) const;

    Process server;
    std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> x{nullptr, xcb_disconnect};
};

void xdotool(const std::string& words);
