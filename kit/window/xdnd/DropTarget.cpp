#include "window/xdnd/DropTarget.h"

#include "window/xdnd/uriList.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace kit {
namespace {

constexpr std::uint32_t protocolVersion = 5;
constexpr auto transferTimeout = std::chrono::seconds(5);
constexpr int maxEventsPerPoll = 32; // So that a flood of messages can't hold up a frame.
constexpr unsigned sentByClientBit = 0x80;

} // namespace

DropTarget::DropTarget(xcb_window_t target) : window(target) {
    // The proxy names itself too, which is how a source tells that it isn't a stale one.
    const xcb_window_t proxy = x.createHiddenWindow();
    for (const xcb_window_t marked : {proxy, window}) {
        x.setProperty(marked, x.atom("XdndProxy"), XCB_ATOM_WINDOW, proxy);
        x.setProperty(marked, x.atom("XdndAware"), XCB_ATOM_ATOM, protocolVersion);
    }
    xcb_flush(x.get());
}

std::optional<Drop> DropTarget::poll(Clock::time_point now) {
    std::optional<Drop> drop;
    for (int count = 0; count < maxEventsPerPoll && !drop; ++count) {
        const auto event = owned(xcb_poll_for_event(x.get()));
        if (!event) {
            break;
        }
        // Errors arrive here too. They mean that a source is gone, and need no answer.
        const unsigned type = event->response_type & ~sentByClientBit;
        if (type == XCB_CLIENT_MESSAGE) {
            onMessage(reinterpret_cast<const xcb_client_message_event_t&>(*event), now);
        } else if (type == XCB_SELECTION_NOTIFY) {
            drop = onSelection(reinterpret_cast<const xcb_selection_notify_event_t&>(*event));
        }
    }
    if (transfer && now > transfer->deadline) {
        endTransfer(false);
    }
    xcb_flush(x.get());
    return drop;
}

void DropTarget::onMessage(const xcb_client_message_event_t& message, Clock::time_point now) {
    if (message.format != 32) {
        return;
    }
    const auto data = std::bit_cast<MessageData>(message.data);
    const xcb_window_t source = data[0];
    if (message.type == xdndEnter) {
        onEnter(source, offersFiles(data));
    } else if (message.type == xdndPosition) {
        onPosition(source, data[2]);
    } else if (message.type == xdndDrop && !isAwaiting(source)) {
        onDrop(source, data[2], now);
    } else if (message.type == xdndLeave && isDragging(source)) {
        drag.reset();
    }
}

bool DropTarget::offersFiles(const MessageData& enter) const {
    const std::uint32_t version = enter[1] >> 24U;
    const bool moreThanThreeTypes = (enter[1] & 1U) != 0;

    std::vector<xcb_atom_t> types(enter.begin() + 2, enter.end());
    if (moreThanThreeTypes) {
        const std::string list = x.property(enter[0], xdndTypeList, XCB_ATOM_ATOM);
        for (std::size_t at = 0; at + sizeof(xcb_atom_t) <= list.size(); at += sizeof(xcb_atom_t)) {
            std::memcpy(&types.emplace_back(), &list[at], sizeof(xcb_atom_t));
        }
    }
    return version <= protocolVersion && std::ranges::find(types, uriList) != types.end();
}

void DropTarget::onEnter(xcb_window_t source, bool withFiles) {
    // Any later, and the source would take this "finished" for the answer to its new drop.
    if (isAwaiting(source)) {
        endTransfer(false);
    }
    // A source that dies never leaves, so the newest drag always takes over.
    if (withFiles) {
        drag = Drag{source, {}};
    } else if (isDragging(source)) {
        drag.reset();
    }
}

void DropTarget::onPosition(xcb_window_t source, std::uint32_t packedPoint) {
    constexpr std::uint32_t acceptAndKeepReporting = 0b11;
    if (isDragging(source)) {
        drag->onScreen = Point{static_cast<std::int16_t>(packedPoint >> 16U),
                               static_cast<std::int16_t>(packedPoint)};
        x.send(source, xdndStatus, {window, acceptAndKeepReporting, 0, 0, xdndActionCopy});
    } else {
        x.send(source, xdndStatus, {window, 0, 0, 0, XCB_NONE});
    }
}

void DropTarget::onDrop(xcb_window_t source, xcb_timestamp_t time, Clock::time_point now) {
    std::optional<Point> point;
    if (isDragging(source)) {
        point = drag->onScreen ? x.fromBottomLeft(window, *drag->onScreen) : std::nullopt;
        drag.reset();
    }
    if (!point) {
        sendFinished(source, false);
        return;
    }
    if (transfer) {
        endTransfer(false);
    }
    // Each transfer has a window of its own, so a late answer can't pass for the next drop's.
    transfer = Transfer{source, x.createHiddenWindow(), *point, now + transferTimeout};
    xcb_convert_selection(x.get(), transfer->mailbox, xdndSelection, uriList, xdndSelection, time);
}

std::optional<Drop> DropTarget::onSelection(const xcb_selection_notify_event_t& selection) {
    if (!transfer || selection.requestor != transfer->mailbox) {
        return {};
    }
    // A refusal names no property and a piecewise transfer has another type: both read as empty.
    Drop drop{localPaths(x.property(transfer->mailbox, selection.property, uriList)),
              transfer->point};
    const bool accepted = !drop.paths.empty();
    endTransfer(accepted);
    return accepted ? std::optional(std::move(drop)) : std::nullopt;
}

void DropTarget::endTransfer(bool accepted) {
    sendFinished(transfer->source, accepted);
    xcb_destroy_window(x.get(), transfer->mailbox);
    transfer.reset();
}

void DropTarget::sendFinished(xcb_window_t source, bool accepted) const {
    x.send(source, xdndFinished,
           accepted ? MessageData{window, 1, xdndActionCopy} : MessageData{window, 0, XCB_NONE});
}

} // namespace kit
