/*
 * Keeps one drop target and one callback for the whole program: registering binds them to the
 * current window, and each poll passes on at most one finished drop.
 */
#include "window/xdnd/dragExtension.h"

#include "utils/log.h"
#include "window/xdnd/DropTarget.h"

#include <GL/glx.h>

#include <stdexcept>

namespace {

std::optional<kit::DropTarget> target;
DropCallback onDrop = nullptr;

} // namespace

void glutDragEventFunc(DropCallback callback) {
    onDrop = callback;
    try {
        // Needs a current GLX drawable, so the GLUT window has to exist first.
        target.emplace(static_cast<xcb_window_t>(glXGetCurrentDrawable()));
    } catch (const std::runtime_error& failure) {
        ofLog(ofLogLevel::warning, "files can't be dropped on the window: %s", failure.what());
    }
}

void glutPollDragEvents() {
    const auto drop = target ? target->poll(kit::DropTarget::Clock::now()) : std::nullopt;
    if (!drop) {
        return;
    }
    // These pointers borrow from the drop's strings and dangle once this function returns.
    std::vector<const char*> paths;
    paths.reserve(drop->paths.size());
    for (const auto& path : drop->paths) {
        paths.push_back(path.c_str());
    }
    onDrop(paths.data(), static_cast<int>(paths.size()), drop->point.x, drop->point.y);
}
