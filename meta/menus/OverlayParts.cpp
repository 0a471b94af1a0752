/*
 * Builds sprites, text labels and clickable pictures as children of a given object. Action goes
 * through Picture, so buttons share the interface layer and the sorting order this builder was
 * given. Label sets neither, so a text's place in the drawing order is not controlled here.
 */
#include "meta/menus/OverlayParts.h"

#include <utility>

#include "platform/engine/Button.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/TextLabel.h"
#include "platform/engine/World.h"

namespace tessera {

GameObject& OverlayParts::Picture(GameObject& parent, std::string name, std::string sprite, Vector2 size,
                                  Vector3 at) const {
    GameObject* object = world_.CreateGameObject(std::move(name), &parent);
    auto& renderer = object->AddComponent<SpriteRenderer>(std::move(sprite));
    renderer.sortingLayer = "UI";
    renderer.sortingOrder = sortingOrder_;
    object->transform().sizeDelta = size;
    object->transform().localPosition = at;
    return *object;
}

TextLabel& OverlayParts::Label(GameObject& parent, std::string name, std::string text, Vector3 at) const {
    GameObject* object = world_.CreateGameObject(std::move(name), &parent);
    object->transform().localPosition = at;
    return object->AddComponent<TextLabel>(std::move(text));
}

GameObject& OverlayParts::Action(GameObject& parent, std::string name, std::string sprite, Vector2 size,
                                 Vector3 at, const void* owner, std::function<void()> action) const {
    GameObject& button = Picture(parent, std::move(name), std::move(sprite), size, at);
    // Whatever `action` captures must live as long as the subscription kept under `owner`, since
    // the click calls it later, after this method has returned.
    button.AddComponent<Button>().onClick.Subscribe(owner, std::move(action));
    return button;
}

}  // namespace tessera
