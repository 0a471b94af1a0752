#pragma once

#include "app/render/Letterbox.h"
#include "app/render/SceneDrawList.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class Button;
class GameObject;
class World;

// Which interface element lies under a screen point: the front-most one, by the order
// the renderer draws in, among pictures that show something and buttons. A tap on a
// button's picture, label or child reaches the nearest button above it.
class InterfaceHitTest {
public:
    // screen: world screen pixels (origin at the view's bottom left).
    static GameObject* ElementAt(const World& world, const Letterbox& letterbox, Vector2 screen);
    static Button* ButtonAt(const World& world, const Letterbox& letterbox, Vector2 screen);
};

}  // namespace tessera
