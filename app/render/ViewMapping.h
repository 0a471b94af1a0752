#pragma once

#include "app/render/DrawWarp.h"
#include "app/render/Letterbox.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class Camera;
class GameObject;
class World;

// Where and how large an object appears on the target, in pixels (y down).
struct Placement {
    Vector2 centre;
    Vector2 size;
    // Clockwise degrees, as SDL turns.
    float angle = 0.0f;
    bool flipX = false;
    bool flipY = false;
    // Pixels per design unit of the object: per interface unit on a canvas, per
    // hundredth of a world unit in the world (the size unit of text).
    float unit = 1.0f;
};

// Maps the scene onto the game view for one frame: world objects through the main camera
// (orthographicSize is half the view's height in world units), interface objects from
// their canvas's centre in reference units (1080 across), scaled to the view.
class ViewMapping {
public:
    ViewMapping(const World& world, const Letterbox& letterbox);

    bool hasCamera() const { return camera_ != nullptr; }
    // The world size applies in the world; on a canvas the object's sizeDelta does. The warp
    // moves, turns and scales it as its animations show it.
    Placement Place(const GameObject& object, const GameObject* canvas, Vector2 worldSize,
                    const DrawWarp& warp = {}) const;
    // A world point on the target.
    Vector2 PixelOf(Vector2 world) const;

private:
    Placement PlaceInWorld(const GameObject& object, Vector2 worldSize, const DrawWarp& warp) const;
    Placement PlaceOnCanvas(const GameObject& object, const GameObject& canvas, const DrawWarp& warp) const;

    const Camera* camera_;
    Vector3 cameraPosition_;
    PixelRect view_;
    float pixelsPerUnit_ = 1.0f;
    float canvasScale_ = 1.0f;
};

}  // namespace tessera
