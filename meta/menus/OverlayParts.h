#pragma once

#include <functional>
#include <string>

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class GameObject;
class SpriteRenderer;
class TextLabel;
class World;

// Interface pieces of the overlays built in code (the prize wheel, the guided first move,
// the house adverts), in canvas units on the interface layer.
class OverlayParts {
public:
    OverlayParts(World& world, int sortingOrder) : world_(world), sortingOrder_(sortingOrder) {}

    GameObject& Picture(GameObject& parent, std::string name, std::string sprite, Vector2 size,
                        Vector3 at) const;
    TextLabel& Label(GameObject& parent, std::string name, std::string text, Vector3 at) const;
    // A picture that runs `action` when clicked; `owner` keys the subscription.
    GameObject& Action(GameObject& parent, std::string name, std::string sprite, Vector2 size, Vector3 at,
                       const void* owner, std::function<void()> action) const;

private:
    World& world_;
    int sortingOrder_;
};

}  // namespace tessera
