#pragma once

#include <bitset>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "platform/engine/Key.h"
#include "platform/engine/Vector2.h"

namespace tessera {

// Pointer and keys of one world. The host reports events between frames; they take
// effect at the start of the next frame, and each edge (down, up) reads true for exactly
// that frame. Screen positions are pixels with the origin at the bottom left.
class InputState {
public:
    InputState();

    // Host side.
    void PointerDown(Vector2 screenPixels);
    void PointerMove(Vector2 screenPixels);
    void PointerUp(Vector2 screenPixels);
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Notches of a mouse wheel: positive away from the player (up).
    void Scroll(float notches);
    void SetPointerOverUiQuery(std::function<bool()> query) { pointerOverUi_ = std::move(query); }

    // Rules side. Only button 0 (the pointer) exists.
    bool GetMouseButtonDown(int button) const { return button == 0 && pointerPressed_; }
    bool GetMouseButton(int button) const { return button == 0 && pointerHeld_; }
    bool GetMouseButtonUp(int button) const { return button == 0 && pointerReleased_; }
    Vector2 mousePosition() const { return pointer_; }
    // The wheel's notches this frame.
    float mouseScrollDelta() const { return scroll_; }
    bool GetKeyDown(Key key) const { return keysPressed_.test(Index(key)); }
    bool GetKey(Key key) const { return keysHeld_.test(Index(key)); }
    bool GetKeyUp(Key key) const { return keysReleased_.test(Index(key)); }
    // Whether any key went down or up this frame: lets a per-frame reader skip the scan.
    bool AnyKeyEdge() const { return keysPressed_.any() || keysReleased_.any(); }
    bool IsPointerOverUi() const { return pointerOverUi_ && pointerOverUi_(); }

    // Applies the events reported since the last frame.
    void BeginFrame();

private:
    enum class EventKind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp, Scroll };
    struct PendingEvent {
        EventKind kind;
        Vector2 position;
        Key key;
    };
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }
    static constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::Count);

    std::vector<PendingEvent> pending_;
    Vector2 pointer_;
    bool pointerHeld_ = false;
    bool pointerPressed_ = false;
    bool pointerReleased_ = false;
    float scroll_ = 0.0f;
    std::bitset<kKeyCount> keysHeld_;
    std::bitset<kKeyCount> keysPressed_;
    std::bitset<kKeyCount> keysReleased_;
    std::function<bool()> pointerOverUi_;
};

}  // namespace tessera
