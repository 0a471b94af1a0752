#pragma once

#include <cstddef>

#include "platform/engine/BlockCache.h"

namespace tessera {

class Behaviour;
class GameObject;
class Transform;

// Something attached to a scene object. Components live exactly as long as their object;
// there is no removing one on its own.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Components come and go by the thousand with every game: their memory is reused.
    static void* operator new(std::size_t size) { return BlockCache::Take(size); }
    static void operator delete(void* block, std::size_t size) noexcept { BlockCache::Give(block, size); }

    GameObject& gameObject() const { return *gameObject_; }
    // Inline (defined with GameObject): components ask for it many times a frame.
    inline Transform& transform() const;

    bool enabled() const { return enabled_; }
    void enabled(bool value);

    // This component as a behaviour, or nullptr: the world asks it of every component it
    // makes, destroys, activates or sends a message to.
    Behaviour* asBehaviour() const { return behaviour_; }

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class Behaviour;
    friend class Collider2D;
    virtual void EnabledChanged() {}

    GameObject* gameObject_ = nullptr;
    Behaviour* behaviour_ = nullptr;
    bool enabled_ = true;
    // Set by Collider2D: an object lists its first collider for point queries, and tells
    // one from its other components without a type test.
    bool isCollider_ = false;
};

}  // namespace tessera
