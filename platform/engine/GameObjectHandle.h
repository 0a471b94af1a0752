#pragma once

#include <cstdint>
#include <cstdlib>

namespace tessera {

class GameObject;
class World;

// A weak reference to a scene object: reads as empty from the moment the object is
// destroyed, so "does the piece still exist" is a plain test. Must not outlive its world.
class GameObjectHandle {
public:
    GameObjectHandle() = default;

    GameObject* get() const;
    // Reaching through an empty handle is a fault in the caller: it stops the program at
    // once instead of touching freed memory. Test the handle first.
    GameObject* operator->() const {
        GameObject* live = get();
        if (!live) [[unlikely]]
            std::abort();
        return live;
    }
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
