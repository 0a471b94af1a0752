/*
 * Queues the host's events and replays them in arrival order when BeginFrame runs, which turns
 * them into held states and one-frame edges. Queries read only those results, so an event queued
 * mid-frame changes no answer until the next BeginFrame.
 */
#include "platform/engine/InputState.h"

namespace tessera {

InputState::InputState() { pending_.reserve(32); }

void InputState::PointerDown(Vector2 screenPixels) {
    pending_.push_back({EventKind::PointerDown, screenPixels, Key::Count});
}
void InputState::PointerMove(Vector2 screenPixels) {
    pending_.push_back({EventKind::PointerMove, screenPixels, Key::Count});
}
void InputState::PointerUp(Vector2 screenPixels) {
    pending_.push_back({EventKind::PointerUp, screenPixels, Key::Count});
}
void InputState::KeyDown(Key key) {
    // Key::Count is the size of the key bitsets, so a key at or past it would be out of range in
    // BeginFrame.
    if (key < Key::Count) pending_.push_back({EventKind::KeyDown, {}, key});
}
void InputState::KeyUp(Key key) {
    if (key < Key::Count) pending_.push_back({EventKind::KeyUp, {}, key});
}

void InputState::Scroll(float notches) {
    // The notches travel in the x of the position; BeginFrame reads them back from there.
    pending_.push_back({EventKind::Scroll, {notches, 0.0f}, Key::Count});
}

void InputState::BeginFrame() {
    scroll_ = 0.0f;
    pointerPressed_ = false;
    pointerReleased_ = false;
    keysPressed_.reset();
    keysReleased_.reset();
    for (const PendingEvent& event : pending_) {
        switch (event.kind) {
            case EventKind::PointerDown:
                pointer_ = event.position;
                // A down while already held makes no new edge. Down then up in one batch sets both
                // edges and leaves held false, so a quick tap is still seen.
                pointerPressed_ = pointerPressed_ || !pointerHeld_;
                pointerHeld_ = true;
                break;
            case EventKind::PointerMove:
                pointer_ = event.position;
                break;
            case EventKind::PointerUp:
                pointer_ = event.position;
                pointerReleased_ = pointerReleased_ || pointerHeld_;
                pointerHeld_ = false;
                break;
            case EventKind::KeyDown:
                if (!keysHeld_.test(Index(event.key))) keysPressed_.set(Index(event.key));
                keysHeld_.set(Index(event.key));
                break;
            case EventKind::KeyUp:
                if (keysHeld_.test(Index(event.key))) keysReleased_.set(Index(event.key));
                keysHeld_.reset(Index(event.key));
                break;
            case EventKind::Scroll:
                // Several wheel events in one batch add up: 1, 1 and -0.5 give 1.5.
                scroll_ += event.position.x;
                break;
        }
    }
    pending_.clear();
}

}  // namespace tessera
