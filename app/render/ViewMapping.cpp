/*
 * Works out where objects land on the target, in pixels. The constructor reads the camera and the
 * letterbox once, so a mapping has to be built anew after either changes. Place then chooses one
 * of two routes: world objects are measured from the camera's position, canvas objects from their
 * canvas. Both apply the animation warp to the world position first, and both turn the upward y
 * axis and the rotation around for the screen.
 */
#include "app/render/ViewMapping.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// A canvas scaled to zero on an axis gives its objects a zero size there, not an infinite one.
float Ratio(float value, float by) { return by != 0.0f ? value / by : 0.0f; }

}  // namespace

ViewMapping::ViewMapping(const World& world, const Letterbox& letterbox)
    : camera_(world.mainCamera()), view_(letterbox.view()), canvasScale_(letterbox.canvasScale()) {
    if (camera_ != nullptr) {
        cameraPosition_ = camera_->transform().position();
        // A view 1920 pixels high with an orthographicSize of 9.6 gives 100 pixels per unit. A
        // size of zero or less gives 0, which collapses the world to a point at the view's centre.
        pixelsPerUnit_ = camera_->orthographicSize > 0.0f
                             ? static_cast<float>(view_.h) / (2.0f * camera_->orthographicSize)
                             : 0.0f;
    }
}

Placement ViewMapping::Place(const GameObject& object, const GameObject* canvas, Vector2 worldSize,
                             const DrawWarp& warp) const {
    return canvas != nullptr ? PlaceOnCanvas(object, *canvas, warp) : PlaceInWorld(object, worldSize, warp);
}

// With the camera at x = 1, 100 pixels per unit and a view 1080 wide starting at 0, world x = 3
// lands at 540 + 200 = 740. The y term is subtracted because world y points up.
Vector2 ViewMapping::PixelOf(Vector2 world) const {
    return {static_cast<float>(view_.x) + static_cast<float>(view_.w) * 0.5f +
                (world.x - cameraPosition_.x) * pixelsPerUnit_,
            static_cast<float>(view_.y) + static_cast<float>(view_.h) * 0.5f -
                (world.y - cameraPosition_.y) * pixelsPerUnit_};
}

Placement ViewMapping::PlaceInWorld(const GameObject& object, Vector2 worldSize, const DrawWarp& warp) const {
    const Transform& transform = object.transform();
    const Vector3 position = transform.position();
    Vector3 scale = transform.lossyScale();
    // The warp goes in before the signs are read, so an animation that scales through zero also
    // flips the picture; the size itself stays positive.
    scale.x *= warp.scale.x;
    scale.y *= warp.scale.y;
    Placement placement;
    placement.centre = PixelOf(warp.Apply(position.xy()));
    placement.size = {worldSize.x * std::abs(scale.x) * pixelsPerUnit_,
                      worldSize.y * std::abs(scale.y) * pixelsPerUnit_};
    placement.angle = -(transform.rotation() + warp.rotation);
    placement.flipX = scale.x < 0.0f;
    placement.flipY = scale.y < 0.0f;
    placement.unit = std::abs(scale.y) * pixelsPerUnit_ / 100.0f;
    return placement;
}

Placement ViewMapping::PlaceOnCanvas(const GameObject& object, const GameObject& canvas,
                                     const DrawWarp& warp) const {
    const Transform& transform = object.transform();
    const Transform& root = canvas.transform();
    const Vector3 position = transform.position();
    const Vector2 warped = warp.Apply(position.xy());
    // The canvas itself always sits at the view's centre, wherever it lies in the world; the warp
    // still scales and turns it, but does not move it.
    const Vector3 local =
        &object == &canvas ? Vector3{} : root.InverseTransformPoint({warped.x, warped.y, position.z});
    const Vector3 scale = transform.lossyScale();
    const Vector3 rootScale = root.lossyScale();
    // Dividing by the canvas's scale leaves only the scaling below it: 0.02 under a canvas at 0.01
    // gives 2, so a sizeDelta of 100 at a canvasScale_ of 0.5 covers 100 pixels.
    const Vector2 relative{(&object == &canvas ? 1.0f : Ratio(scale.x, rootScale.x)) * warp.scale.x,
                           (&object == &canvas ? 1.0f : Ratio(scale.y, rootScale.y)) * warp.scale.y};
    Placement placement;
    placement.centre = {
        static_cast<float>(view_.x) + static_cast<float>(view_.w) * 0.5f + local.x * canvasScale_,
        static_cast<float>(view_.y) + static_cast<float>(view_.h) * 0.5f - local.y * canvasScale_};
    placement.size = {transform.sizeDelta.x * std::abs(relative.x) * canvasScale_,
                      transform.sizeDelta.y * std::abs(relative.y) * canvasScale_};
    // The canvas's own rotation is taken out, so a turned canvas still shows its contents upright.
    placement.angle = -(transform.rotation() + warp.rotation - root.rotation());
    placement.flipX = relative.x < 0.0f;
    placement.flipY = relative.y < 0.0f;
    placement.unit = std::abs(relative.y) * canvasScale_;
    return placement;
}

}  // namespace tessera
