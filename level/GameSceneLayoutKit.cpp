/*
 * Helpers that place, style, create and order interface objects. Those that take an object by
 * pointer do nothing on null, so the result of a failed Find can be passed straight in; those that
 * take a reference need a real object.
 */
#include "level/GameSceneLayoutKit.h"

#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

void GameSceneLayoutKit::Place(GameObject* object, Vector2 at, Vector2 size) {
    if (object == nullptr) return;
    object->transform().SetAnchoredPosition(at);
    object->transform().sizeDelta = size;
}

// Leaves the object's size as it was.
void GameSceneLayoutKit::Place(GameObject* object, Vector2 at) {
    if (object != nullptr) object->transform().SetAnchoredPosition(at);
}

// Also switches the outline off, so a label styled earlier with one loses it.
void GameSceneLayoutKit::Style(GameObject* object, int fontSize, Color colour) {
    TextLabel* label = object != nullptr ? object->GetComponent<TextLabel>() : nullptr;
    if (label == nullptr) return;
    label->fontSize = fontSize;
    label->color = colour;
    label->outline = false;
}

// The outline is set after the plain Style, which would otherwise switch it off again.
void GameSceneLayoutKit::Style(GameObject* object, int fontSize, Color colour, Color outline) {
    Style(object, fontSize, colour);
    TextLabel* label = object != nullptr ? object->GetComponent<TextLabel>() : nullptr;
    if (label == nullptr) return;
    label->outline = true;
    label->outlineColor = outline;
}

GameObject* GameSceneLayoutKit::Decoration(GameObject& parent, std::string name, std::string sprite,
                                           Vector2 at, Vector2 size, int order, Color colour) {
    GameObject* object = parent.world().CreateGameObject(std::move(name), &parent);
    auto& picture = object->AddComponent<SpriteRenderer>(std::move(sprite));
    picture.color = colour;
    picture.sortingOrder = order;
    // Takes the parent's sorting layer, so that the order is counted in the same layer. A parent
    // without a picture leaves the new one on its default layer.
    if (const auto* beside = parent.GetComponent<SpriteRenderer>())
        picture.sortingLayer = beside->sortingLayer;
    Place(object, at, size);
    return object;
}

// Returns the label so the caller can go on adjusting it; no size is set.
TextLabel& GameSceneLayoutKit::Caption(GameObject& parent, std::string name, std::string text, Vector2 at,
                                       int fontSize, Color colour) {
    GameObject* object = parent.world().CreateGameObject(std::move(name), &parent);
    Place(object, at);
    auto& label = object->AddComponent<TextLabel>(std::move(text));
    label.fontSize = fontSize;
    label.color = colour;
    return label;
}

// Replaces the layer but shifts the order, which keeps the pictures' relative order: 1 and 3 with
// an offset of 10 become 11 and 13. A second call shifts them again. Objects without a picture are
// passed through to their children.
void GameSceneLayoutKit::SortTree(GameObject& root, const std::string& layer, int orderOffset) {
    if (auto* picture = root.GetComponent<SpriteRenderer>()) {
        picture->sortingLayer = layer;
        picture->sortingOrder += orderOffset;
    }
    for (GameObject* child : root.children()) SortTree(*child, layer, orderOffset);
}

void GameSceneLayoutKit::SetOrder(GameObject* object, int order) {
    if (auto* picture = object != nullptr ? object->GetComponent<SpriteRenderer>() : nullptr)
        picture->sortingOrder = order;
}

}  // namespace tessera
