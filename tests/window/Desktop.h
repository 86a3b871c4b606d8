// An Xvfb of one's own on a free display, with eyes and hands for it.
#pragma once

#include "Process.h"
#include "window/xdnd/Connection.h"

#include <cstdint>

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

    // Waits for a 1024 x 768 window and moves it there.
    xcb_window_t placeNewWindow(int left, int top) const;

    // Waits until the window has been painted anew and returns what it shows.
    Image nextFrame(xcb_window_t window) const;

    void askToClose(xcb_window_t window) const;

private:
    Image capture(xcb_window_t window) const;

    Process server;
    kit::Connection x;
};

void xdotool(const std::string& words);
