#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class GameObject;
class TextLabel;
class World;

// The look the layout gives everything: the palette, and small steps that dress an object
// found by name or add a picture or caption that only decorates. Every step takes a
// missing object (nullptr) in its stride.
class GameSceneLayoutKit {
public:
    static constexpr Color kPanelText = Color::FromBytes(0x3A, 0x2A, 0x4A);
    static constexpr Color kPrimaryOutline = Color::FromBytes(0xA0, 0x50, 0x00);
    static constexpr Color kSecondaryOutline = Color::FromBytes(0x1E, 0x6F, 0xB0);
    static constexpr Color kCounterOutline = Color::FromBytes(148, 61, 95);
    static constexpr Color kBarTint = Color::FromBytes(0x55, 0x48, 0xB8, 0xE6);
    static constexpr Color kDimming = Color(0.0f, 0.0f, 0.0f, 0.6f);

    // Moves and sizes an interface object; its depth stays.
    static void Place(GameObject* object, Vector2 at, Vector2 size);
    static void Place(GameObject* object, Vector2 at);
    // The label of the object, sized and coloured; with an outline when one is given.
    static void Style(GameObject* object, int fontSize, Color colour);
    static void Style(GameObject* object, int fontSize, Color colour, Color outline);
    // A picture that only decorates, drawn under its siblings of the same layer and order
    // when `order` is lower than theirs.
    static GameObject* Decoration(GameObject& parent, std::string name, std::string sprite, Vector2 at,
                                  Vector2 size, int order, Color colour = Color::white());
    static TextLabel& Caption(GameObject& parent, std::string name, std::string text, Vector2 at,
                              int fontSize, Color colour);
    // Every picture of the tree goes to the layer, its order raised by the offset.
    static void SortTree(GameObject& root, const std::string& layer, int orderOffset);
    static void SetOrder(GameObject* object, int order);
};

}  // namespace tessera
