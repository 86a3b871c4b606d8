// An application that writes down every handler call, a line each.
#pragma once

#include <kit.h>

#include <ostream>

// Writes "name 1 2 3" as one line.
inline void writeCall(std::ostream& out, const char* name, const auto&... arguments) {
    // An empty pack adds nothing, so a call without arguments leaves the bare name, as in
    // "update".
    out << name;
    ((out << ' ' << arguments), ...);
    out << std::endl;
}

// The destructor writes too, so the stream, held by reference, must outlive the application.
class RecordingApp : public ofBaseApp {
public:
    explicit RecordingApp(std::ostream& stream) : out(stream) {}
    ~RecordingApp() override { writeCall(out, "deleted"); }

    void setup() override { writeCall(out, "setup", ofGetWidth(), ofGetHeight()); }
    void update() override { writeCall(out, "update"); }
    void draw() override { writeCall(out, "draw"); }
    void exit() override { writeCall(out, "exit"); }
    void windowResized(int width, int height) override {
        // The kit's own size stands beside the arguments to show whether it was already updated
        // when the handler ran.
        writeCall(out, "resized", width, height, "kit:", ofGetWidth(), ofGetHeight());
    }
    void keyPressed(int key) override { writeCall(out, "keyPressed", key); }
    void keyReleased(int key) override { writeCall(out, "keyReleased", key); }
    void mouseMoved(int x, int y) override { withPointer("moved", x, y); }
    void mouseDragged(int x, int y, int button) override { withPointer("dragged", x, y, button); }
    void mousePressed(int x, int y, int button) override { withPointer("pressed", x, y, button); }
    void mouseReleased(int x, int y, int button) override { withPointer("released", x, y, button); }
    // The tests expect one release to reach both overloads; the missing numbers tell this line
    // from the other.
    void mouseReleased() override { withPointer("released"); }
    void dragEvent(ofDragInfo drop) override {
        withPointer("drop", drop.position.x, drop.position.y, drop.position.z);
        for (const auto& path : drop.paths) {
            writeCall(out, "path", path);
        }
    }
    void gotMessage(ofMessage message) override { writeCall(out, "message", message.text); }

private:
    // Adds mouseX and mouseY as they stand during the handler, which shows whether the position is
    // stored before or after it: a first move to 500, 400 logs "moved 500 400 pointer: 0 0".
    void withPointer(const char* name, const auto&... arguments) {
        writeCall(out, name, arguments..., "pointer:", mouseX, mouseY);
    }

    std::ostream& out;
};
