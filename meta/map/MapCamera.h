#pragma once

#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Vector2.h"

namespace tessera {

class Camera;

// The map's scrolling, carried by the main camera: the map follows one finger, glides on
// after the finger lifts, steps along the path with the mouse wheel, and the view never
// leaves Bounds. The level controller enables
// it only while the map is shown, so a drag on the board never moves the camera.
class MapCamera : public Behaviour {
public:
    // A rectangle in world units.
    struct Rectangle {
        Vector2 min;
        Vector2 max;
    };

    // What the view must stay inside; set by the scene.
    Rectangle Bounds;

    // Places the camera at the point, moved as little as it takes to keep the view in Bounds.
    void SetPosition(Vector2 position);

protected:
    void Update() override;

private:
    void Drag();
    void Glide();
    void MoveTo(Vector2 position);
    Vector2 Clamped(Vector2 position) const;
    Camera* OwnCamera() const;

    // The glide's speed, in screen pixels per frame of the last drag step.
    Vector2 velocity_;
    Vector2 lastPointer_;
    bool dragging_ = false;
    GameObjectHandle menuCanvas_;
};

}  // namespace tessera
