#pragma once

namespace tessera {

// Whether the level controller takes the player's input now: a drag is refused while
// blocked, and the developer keys act only where the host turned them on.
class InputGate {
public:
    bool dragBlocked = false;
    bool DragBlocked() const { return dragBlocked; }
    void DragBlocked(bool value) { dragBlocked = value; }

    // Space, W and L act only when set: a desktop player must not win by pressing W.
    bool developerKeys = false;
};

}  // namespace tessera
