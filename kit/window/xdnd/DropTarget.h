// The receiving side of XDND, version 5, for a window that belongs to another connection.
//
// freeglut swallows the client messages sent to its window, so XdndProxy diverts them to a hidden
// window of ours. A drag goes: enter, positions (each answered by a status), then leave or drop.
// After a drop we ask for the selection and, whatever comes of that, answer "finished".
#pragma once

#include "window/xdnd/Connection.h"

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kit {

struct Drop {
    std::vector<std::string> paths;
    Point point; // From the window's bottom-left corner.
};

class DropTarget {
public:
    using Clock = std::chrono::steady_clock;

    // Throws std::runtime_error if the X server can't be reached.
    explicit DropTarget(xcb_window_t target);

    // Answers the messages that have arrived, and returns the drop if one is now complete.
    std::optional<Drop> poll(Clock::time_point now);

private:
    // Files are being held over the window.
    struct Drag {
        xcb_window_t source;
        std::optional<Point> onScreen;
    };

    // They were dropped, and the source has yet to hand over their names.
    struct Transfer {
        xcb_window_t source;
        xcb_window_t mailbox;
        Point point;
        Clock::time_point deadline;
    };

    void onMessage(const xcb_client_message_event_t& message, Clock::time_point now);
    void onEnter(xcb_window_t source, bool withFiles);
    void onPosition(xcb_window_t source, std::uint32_t packedPoint);
    void onDrop(xcb_window_t source, xcb_timestamp_t time, Clock::time_point now);
    std::optional<Drop> onSelection(const xcb_selection_notify_event_t& selection);

    bool offersFiles(const MessageData& enter) const;
    bool isDragging(xcb_window_t source) const { return drag && drag->source == source; }
    bool isAwaiting(xcb_window_t source) const { return transfer && transfer->source == source; }
    void endTransfer(bool accepted);
    void sendFinished(xcb_window_t source, bool accepted) const;

    Connection x;
    xcb_window_t window;
    std::optional<Drag> drag;
    std::optional<Transfer> transfer;

    const xcb_atom_t xdndEnter = x.atom("XdndEnter");
    const xcb_atom_t xdndPosition = x.atom("XdndPosition");
    const xcb_atom_t xdndStatus = x.atom("XdndStatus");
    const xcb_atom_t xdndLeave = x.atom("XdndLeave");
    const xcb_atom_t xdndDrop = x.atom("XdndDrop");
    const xcb_atom_t xdndFinished = x.atom("XdndFinished");
    const xcb_atom_t xdndSelection = x.atom("XdndSelection");
    const xcb_atom_t xdndTypeList = x.atom("XdndTypeList");
    const xcb_atom_t uriList = x.atom("text/uri-list");
    // The only action we take: a source that is told "moved" may delete the user's file.
    const xcb_atom_t xdndActionCopy = x.atom("XdndActionCopy");
};

} // namespace kit
