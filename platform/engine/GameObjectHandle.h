#pragma once

#include <cstdint>

namespace tessera {

class GameObject;
class World;

// A weak reference to a scene object: reads as empty from the moment the object is
// destroyed, so "does the piece still exist" is a plain test. Must not outlive its world.
class GameObjectHandle {
public:
    GameObjectHandle() = default;

    GameObject* get() const;
    GameObject* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const GameObjectHandle&, const GameObjectHandle&) = default;

private:
    friend class World;
    GameObjectHandle(World* world, std::uint32_t index, std::uint32_t generation)
        : world_(world), index_(index), generation_(generation) {}

    World* world_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace tessera
