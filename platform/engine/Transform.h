#pragma once

#include "platform/engine/TransformPlacement.h"
#include "platform/engine/Vector2.h"
#include "platform/engine/Vector3.h"

namespace tessera {

class GameObject;

// Placement of an object relative to its parent (the fields are TransformPlacement's) and
// the walks through the hierarchy of placements.
class Transform : public TransformPlacement {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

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
    template <class Lanes>
    friend struct TransformWalk;

    GameObject* owner_;
    // The transform of the owner's parent, kept by GameObject::SetParent: the walks up the
    // hierarchy (positions are read and set on the pieces every frame) take one step a level.
    const Transform* parent_ = nullptr;
};

}  // namespace tessera
