#pragma once

#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class GameObject;

// Placement of an object relative to its parent. Rotation is in degrees about the view
// axis. Interface elements are anchored at their parent's centre, so their anchored
// position is the plane part of the local position.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    // The hierarchy walks read the position and the scale each with the four bytes after
    // it in one load (see Transform.cpp): keep both ahead of the other fields.
    Vector3 localPosition;
    Vector3 localScale = Vector3::one();
    float localRotation = 0.0f;
    Vector2 sizeDelta = {100.0f, 100.0f};

    Vector3 position() const;
    void SetPosition(Vector3 world);
    float rotation() const;
    void SetRotation(float worldDegrees);
    Vector3 lossyScale() const;
    void SetLossyScale(Vector3 world);

    Vector2 anchoredPosition() const { return localPosition.xy(); }
    void SetAnchoredPosition(Vector2 anchored) {
        localPosition.x = anchored.x;
        localPosition.y = anchored.y;
    }

    // Maps between this object's local space and the world.
    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;

    GameObject& gameObject() const { return *owner_; }

private:
    friend class GameObject;
    friend struct TransformChain;

    GameObject* owner_;
    // The transform of the owner's parent, kept by GameObject::SetParent: the walks up the
    // hierarchy (positions are read and set on the pieces every frame) take one step a level.
    const Transform* parent_ = nullptr;
};

}  // namespace tessera
