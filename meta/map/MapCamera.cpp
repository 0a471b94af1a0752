#include "meta/map/MapCamera.h"

#include <algorithm>

#include "meta/menus/TouchBarrier.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

// The glide slows by this share of its speed per second...
constexpr float kGlideDamping = 10.0f;
// ...and moves the camera by its speed over this many world units per screen pixel.
constexpr float kGlideDivisor = 30.0f;
// World units the map moves per notch of the mouse wheel: about a level's spacing.
constexpr float kWheelStep = 1.2f;

// The centre of a view of half extent `half` inside [low, high]; centred when it does not fit.
float ClampAxis(float centre, float half, float low, float high) {
    if (high - low <= 2.0f * half) return (low + high) * 0.5f;
    return std::clamp(centre, low + half, high - half);
}

}  // namespace

void MapCamera::Update() {
    // Under an open menu the map neither follows a drag nor glides on.
    if (TouchBarrier::Holds(world(), menuCanvas_)) {
        dragging_ = false;
        velocity_ = Vector2::zero();
    } else if (Input::GetMouseButton(0) || Input::GetMouseButtonUp(0)) {
        Drag();
    } else if (Input::mouseScrollDelta() != 0.0f) {
        // The wheel moves the view along the path at once and stops a glide.
        velocity_ = Vector2::zero();
        MoveTo(transform().position().xy() + Vector2{0.0f, Input::mouseScrollDelta() * kWheelStep});
    } else if (!dragging_) {
        Glide();
    }
    MoveTo(transform().position().xy());
}

void MapCamera::Drag() {
    const Vector2 pointer = Input::mousePosition();
    if (Input::GetMouseButtonDown(0)) {
        velocity_ = Vector2::zero();
        lastPointer_ = pointer;
        dragging_ = true;
    } else if (dragging_ && pointer != lastPointer_) {
        const Camera* camera = OwnCamera();
        if (camera && !Input::IsPointerOverUi()) {
            const Vector3 shift =
                camera->ScreenToWorldPoint(lastPointer_) - camera->ScreenToWorldPoint(pointer);
            MoveTo(transform().position().xy() + shift.xy());
        }
        velocity_ = lastPointer_ - pointer;
        lastPointer_ = pointer;
    }
    if (Input::GetMouseButtonUp(0)) dragging_ = false;
}

void MapCamera::Glide() {
    velocity_ -= velocity_ * kGlideDamping * Time::deltaTime();
    MoveTo(transform().position().xy() + velocity_ / kGlideDivisor);
}

void MapCamera::SetPosition(Vector2 position) { MoveTo(position); }

void MapCamera::MoveTo(Vector2 position) {
    const Vector2 clamped = Clamped(position);
    Vector3 placed = transform().position();
    placed.x = clamped.x;
    placed.y = clamped.y;
    transform().SetPosition(placed);
}

Vector2 MapCamera::Clamped(Vector2 position) const {
    const Camera* camera = OwnCamera();
    if (!camera) return position;
    const float halfHeight = camera->orthographicSize;
    const float halfWidth = halfHeight * camera->aspect();
    return {ClampAxis(position.x, halfWidth, Bounds.min.x, Bounds.max.x),
            ClampAxis(position.y, halfHeight, Bounds.min.y, Bounds.max.y)};
}

Camera* MapCamera::OwnCamera() const { return gameObject().GetComponent<Camera>(); }

}  // namespace tessera
