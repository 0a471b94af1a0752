/*
 * Places a world point by projecting it through the main camera and shifting it into the
 * letterbox's view; an object under a canvas is placed by ViewMapping instead, and one without a
 * canvas falls back to its world position.
 */
#include "app/render/WindowPoint.h"

#include "app/render/Letterbox.h"
#include "app/render/SceneDrawList.h"
#include "app/render/ViewMapping.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

const GameObject* CanvasOf(const GameObject& element) {
    for (const GameObject* object = &element; object != nullptr; object = object->parent()) {
        if (SceneDrawList::IsCanvas(*object)) return object;
    }
    return nullptr;
}

}  // namespace

Vector2 WindowPoint::Of(const World& world, const Letterbox& letterbox, Vector3 worldPoint) {
    const Camera* camera = world.mainCamera();
    const Vector2 screen = camera != nullptr ? camera->WorldToScreenPoint(worldPoint) : Vector2{};
    const PixelRect& view = letterbox.view();
    // Screen y grows upwards and the target's y downwards: with the view at y 100 and 800 high,
    // screen y 0 gives 900 and screen y 800 gives 100. Without a camera the result is the view's
    // bottom left corner.
    return {static_cast<float>(view.x) + screen.x, static_cast<float>(view.y + view.h) - screen.y};
}

Vector2 WindowPoint::Of(const World& world, const Letterbox& letterbox, const GameObject& object) {
    const GameObject* canvas = CanvasOf(object);
    if (canvas == nullptr) return Of(world, letterbox, object.transform().position());
    return ViewMapping(world, letterbox).Place(object, canvas, {}).centre;
}

}  // namespace tessera
