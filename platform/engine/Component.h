#pragma once

namespace tessera {

class GameObject;
class Transform;

// Something attached to a scene object. Components live exactly as long as their object;
// there is no removing one on its own.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);

protected:
    Component() = default;

private:
    friend class GameObject;
    virtual void EnabledChanged() {}

    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
};

}  // namespace tessera
