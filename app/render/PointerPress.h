#pragma once

#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class GameObject;
class Letterbox;
class World;

// The one pointer of the game (a mouse's first button or the first finger), in world screen
// pixels: a press on the bars beside the view is not a press on the game, a press on an
// interface button holds it down (drawn pushed in) and clicks it when let go over it.
class PointerPress {
public:
    explicit PointerPress(World& world) : world_(world) {}

    // False for a press outside the view, which is ignored.
    bool Down(Vector2 screen, const Letterbox& letterbox);
    void Move(Vector2 screen, const Letterbox& letterbox);
    void Up(Vector2 screen, const Letterbox& letterbox);

    // The button held down; nullptr when none.
    GameObject* pressedButton() const { return pressed_.get(); }

private:
    World& world_;
    GameObjectHandle pressed_;
    bool held_ = false;
};

}  // namespace tessera
