/*
 * Events that come while the gate is shut are dropped, not queued, and once open it stays open.
 * The button last pressed or released is remembered here, and drags report that one.
 */
#include "app/PointerGate.h"

#include "app/events.h"

namespace kit {

void PointerGate::frameShown() {
    open = true;
}

void PointerGate::moved(int x, int y) const {
    if (open) {
        ofNotifyMouseMoved(x, y);
    }
}

void PointerGate::dragged(int x, int y) const {
    if (open) {
        ofNotifyMouseDragged(x, y, buttonInUse);
    }
}

void PointerGate::pressed(int x, int y, int button) {
    if (open) {
        ofNotifyMousePressed(x, y, button);
        buttonInUse = button;
    }
}

void PointerGate::released(int x, int y, int button) {
    if (open) {
        ofNotifyMouseReleased(x, y, button);
        buttonInUse = button;
    }
}

} // namespace kit
