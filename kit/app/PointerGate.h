// Passes a window's pointer events on, discarding those that come before its first frame.
#pragma once

namespace kit {

class PointerGate {
public:
    void frameShown();

    void moved(int x, int y) const;
    void dragged(int x, int y) const;
    void pressed(int x, int y, int button);
    void released(int x, int y, int button);

private:
    bool open = false;   // Not a frame count, which an uncapped loop would overflow.
    int buttonInUse = 0; // A drag doesn't say which button is held.
};

} // namespace kit
