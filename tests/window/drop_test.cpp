// Drops from a real toolkit, and from a scripted source that misbehaves.
#include "Desktop.h"
#include "window/xdnd/DropTarget.h"

#include <gmock/gmock.h>

#include <bit>
#include <cstring>
#include <utility>

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

// The source proposes a move, but the target must answer with a copy, so GTK never asks for the
// data to be deleted. The window stands at 300, 200 and the button is released at 420, 250, hence
// the drop at 120, 50. The http URI yields no path.
TEST(RealDrop, FilesFromGtkArriveOnceAsACopyInWindowCoordinates) {
    const Desktop desktop;
    Process recorder({RECORDER});
    desktop.nextFrame(desktop.placeNewWindow(300, 200));
    const Process source({"env", "GDK_BACKEND=x11", "GDK_SCALE=1", "NO_AT_BRIDGE=1", GTK_SOURCE,
                          "file:///tmp/b%20c.txt", "http://example.com/x", "file:///tmp/%C3%A4"});
    ASSERT_TRUE(source.prints("ready")) << source.console();

    // Several motions with the button down take the pointer far enough for GTK to begin a drag.
    xdotool("mousemove 20 20 mousedown 1 mousemove 50 50 mousemove 80 80");
    ASSERT_TRUE(source.prints("begun")) << source.console();
    xdotool("mousemove 420 250");
    // The button may be released only after the target's acceptance has reached the source, or the
    // drop would come too early.
    ASSERT_TRUE(source.prints("action copy")) << source.console();
    xdotool("mouseup 1");
    ASSERT_TRUE(source.prints("ended")) << source.console();
    EXPECT_THAT(source.console(), Not(HasSubstr("deleted")));

    xdotool("keydown Escape");
    EXPECT_EQ(recorder.exitStatus(), 0);
    EXPECT_THAT(recorder.console(), testing::ContainsRegex("1024 768\n"
                                                           "drop 120 50 0 pointer: 0 0\n"
                                                           "path /tmp/b c.txt\n"
                                                           "path /tmp/ä\n"
                                                           "(moved [^\n]*\n)*keyPressed 27\n"));
}

TEST(RealDrop, WithoutASecondConnectionTheAppWarnsOnceAndRuns) {
    const Desktop desktop;
    Process recorder({RECORDER, "lose-display"});
    desktop.nextFrame(desktop.placeNewWindow(0, 0));
    xdotool("keydown Escape");
    EXPECT_EQ(recorder.exitStatus(), 0);
    // After setup, the pattern allows a colon only behind the word kit, so a second OF: warning
    // would fail the match.
    EXPECT_THAT(recorder.console(),
                testing::MatchesRegex("OF: OF_LOG_WARNING: [^\n]*\nsetup[^:]*(kit:[^:]*)*"));
    EXPECT_THAT(recorder.console(), EndsWith("exit\ndeleted\n"));
}

// Plays sources by hand against a target in this process, on a clock that the test winds.
class ScriptedDrop : public testing::Test {
protected:
    // Lets each side handle all that the other has sent.
    void exchange() {
        // The second round gives both sides another turn for what the first one set off.
        for (int round = 0; round < 2; ++round) {
            // A position is always answered, so its status marks the end of what came before.
            x.send(proxy, x.atom("XdndPosition"), {marker});
            xcb_flush(x.get());
            bool marked = false;
            ASSERT_TRUE(eventually([&] {
                // The target lives in this thread and acts only when polled, so waiting for an
                // event without polling it would hang.
                if (auto drop = target.poll(now)) {
                    paths.insert(paths.end(), drop->paths.begin(), drop->paths.end());
                }
                while (const auto event = kit::owned(xcb_poll_for_event(x.get()))) {
                    // receive() comes first, so that events behind the marker's status are handled
                    // too.
                    marked = receive(*event) || marked;
                }
                return marked;
            }));
        }
    }

    // Returns whether this is the marker's status.
    bool receive(const xcb_generic_event_t& event) {
        // The top bit marks an event that a client sent, and the type is in the rest.
        const unsigned type = event.response_type & 0x7fU;
        if (type == XCB_SELECTION_REQUEST) {
            // Copied, because the event is freed after this pass while answer() needs the request
            // later.
            request = reinterpret_cast<const xcb_selection_request_event_t&>(event);
        }
        if (type != XCB_CLIENT_MESSAGE) {
            return false;
        }
        const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
        if (message.window != marker) {
            const auto data = std::bit_cast<kit::MessageData>(message.data);
            const bool status = message.type == x.atom("XdndStatus");
            const bool accepted = (data[1] & 1U) != 0;
            EXPECT_EQ(data[0], window);
            // The action is the fifth value of a status but the third of a finished message. A
            // refusal must name no action.
            EXPECT_EQ(data[status ? 4 : 2], accepted ? x.atom("XdndActionCopy") : 0);
            replies += std::string(status ? "status:" : "finished:") + (accepted ? "yes " : "no ");
        }
        return message.window == marker;
    }

    // The top byte of flags is the protocol version, here 5, and the lowest bit says that the
    // types are in a separate list. Owning the selection makes the server send the target's
    // request for the data to this connection. Like position(), this only queues messages; the
    // next exchange() delivers them.
    void enter(const char* type = "text/uri-list", std::uint32_t flags = 5U << 24U) {
        xcb_set_selection_owner(x.get(), source, x.atom("XdndSelection"), XCB_CURRENT_TIME);
        x.send(proxy, x.atom("XdndEnter"), {source, flags, x.atom(type)});
    }
    void position() {
        x.send(proxy, x.atom("XdndPosition"), {source, 0, 0, 0, x.atom("XdndActionMove")});
    }
    void send(const char* type, xcb_window_t from) {
        x.send(proxy, x.atom(type), {from});
        exchange();
    }
    void drop() { send("XdndDrop", source); }
    void dragAndDrop(const char* type = "text/uri-list", std::uint32_t flags = 5U << 24U) {
        enter(type, flags);
        position();
        drop();
    }

    // Stores the data in the property that the last request named, then tells the requestor. The
    // request must have arrived, so a drop comes first.
    void answer(const std::string& bytes, const char* type = "text/uri-list") {
        xcb_change_property(x.get(), XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                            x.atom(type), 8, static_cast<std::uint32_t>(bytes.size()),
                            bytes.data());
        notify(request.property);
    }
    // Passing XCB_NONE as the property tells the target that the source can't supply the data.
    void notify(xcb_atom_t property) {
        const xcb_selection_notify_event_t notice{
            XCB_SELECTION_NOTIFY, 0,       0, request.time, request.requestor, request.selection,
            request.target,       property};
        // An event takes 32 bytes on the wire and the notice is shorter, so zeros fill the rest.
        std::array<char, 32> wire{};
        std::memcpy(wire.data(), &notice, sizeof notice);
        xcb_send_event(x.get(), 0, request.requestor, 0, wire.data());
        exchange();
    }

    xcb_window_t createWindow() const {
        const xcb_window_t created = x.createHiddenWindow();
        x.atom("WM_NAME"); // A round trip, after which other connections can see the window.
        return created;
    }
    // Waits for the target to name the window that takes messages on behalf of the real one. The
    // sources send there, although replies name the real window.
    xcb_window_t findProxy() const {
        std::string bytes;
        EXPECT_TRUE(eventually([&] {
            bytes = x.property(window, x.atom("XdndProxy"), XCB_ATOM_WINDOW);
            return !bytes.empty();
        }));
        xcb_window_t found = 0;
        bytes.copy(reinterpret_cast<char*>(&found), sizeof found);
        return found;
    }

    // The order of these members matters: the desktop sets DISPLAY before x connects, the target
    // needs the window, and the proxy can be found only once the target exists.
    Desktop desktop;
    kit::Connection x;
    xcb_window_t window = createWindow();
    xcb_window_t marker = createWindow();
    xcb_window_t source = createWindow();
    kit::DropTarget target{window};
    xcb_window_t proxy = findProxy();
    // Stands still unless a test moves it, so a timeout can't strike by chance.
    kit::DropTarget::Clock::time_point now;

    xcb_selection_request_event_t request{};
    std::string replies;
    std::vector<std::string> paths;
};

TEST_F(ScriptedDrop, BadInputIsRefusedAndCostsOnlyThatDrop) {
    struct Case {
        const char* name;
        std::function<void()> play;
        const char* replies;
    };
    const char* const atOnce = "status:no finished:no ";
    const char* const afterAsking = "status:yes finished:no ";
    // Begins with a good local file, so only the size can be the reason for a refusal.
    const std::string huge = std::string("file:///a\r\n#").append(1 << 20, 'x');
    // clang-format off
    const std::vector<Case> cases{
        {"no files",         [&] { dragAndDrop("text/plain"); }, atOnce},
        {"no type list",     [&] { dragAndDrop("text/plain", 5U << 24U | 1U); }, atOnce},
        {"future version",   [&] { dragAndDrop("text/uri-list", 6U << 24U); }, atOnce},
        {"no enter",         [&] { position(); drop(); }, atOnce},
        {"no position",      [&] { enter(); drop(); }, "finished:no "},
        {"drop after leave", [&] { enter(); position(); send("XdndLeave", source); drop(); }, afterAsking},
        {"nothing local",    [&] { dragAndDrop(); answer("http://example.com/\r\n"); }, afterAsking},
        {"source declines",  [&] { dragAndDrop(); notify(XCB_NONE); }, afterAsking},
        {"piecewise",        [&] { dragAndDrop(); answer("file:///a", "INCR"); }, afterAsking},
        {"too large",        [&] { dragAndDrop(); answer(huge); }, afterAsking},
        {"too late",         [&] { dragAndDrop(); now += std::chrono::minutes(1); exchange(); answer("file:///a"); }, afterAsking},
        {"source dies",      [&] { enter(); xcb_destroy_window(x.get(), source); position(); drop(); source = createWindow(); }, ""},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A status answers a position, so a drop without one brings only "finished:no". A source
        // that has died gets no reply at all.
        c.play();
        EXPECT_EQ(std::exchange(replies, {}), c.replies);

        // A sound drop after each bad one shows that nothing of the failure is left behind.
        dragAndDrop();
        answer("file:///good\r\n");
        EXPECT_EQ(std::exchange(replies, {}), "status:yes finished:yes ");
        EXPECT_THAT(std::exchange(paths, {}), ElementsAre("/good"));
    }
}

TEST_F(ScriptedDrop, StrayAndRepeatedMessagesLeaveADropAlone) {
    enter();
    position();
    for (const char* type : {"XdndPosition", "XdndLeave", "XdndDrop", "XdndStatus"}) {
        // This id isn't the current source, so its messages must neither bring a reply nor end the
        // drag.
        send(type, 0x1234567);
    }
    drop();
    // The repeated drop and the second answer must add no reply and no path.
    drop();
    answer("file:///once");
    answer("file:///again");
    EXPECT_EQ(replies, "status:yes finished:yes ");
    EXPECT_THAT(paths, ElementsAre("/once"));
}

TEST_F(ScriptedDrop, ANewDropEndsAnUnansweredOneAndIgnoresItsLateAnswer) {
    // A new drag from the same source ends the old drop before its own status is sent. From
    // another source, the old drop is refused only after the new status, once the new drop
    // arrives.
    for (const auto& [nextSource, expected] :
         {std::pair(source, "status:yes finished:no status:yes finished:yes "),
          std::pair(createWindow(), "status:yes status:yes finished:no finished:yes ")}) {
        dragAndDrop();
        const auto unanswered = request;
        source = nextSource;
        dragAndDrop();
        // Puts the old request back for a moment, so that answer() replies to the drop that has
        // been given up. Its path must not turn up.
        const auto current = std::exchange(request, unanswered);
        answer("file:///late");
        request = current;
        answer("file:///current");
        EXPECT_EQ(std::exchange(replies, {}), expected);
        EXPECT_THAT(std::exchange(paths, {}), ElementsAre("/current"));
    }
}

} // namespace
