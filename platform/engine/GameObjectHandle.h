#pragma once

#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/engine/GameObjectSlot.h"

namespace tessera {

class GameObject;
class World;

// A weak reference to a scene object: reads as empty from the moment the object is
// destroyed, so "does the piece still exist" is a plain test. Must not outlive its world.
class GameObjectHandle {
public:
    GameObjectHandle() = default;

    // Inline and without a call into the world: the board scans resolve several handles
    // per cell. The index needs no bounds test, as it was handed out by this very table,
    // which never shrinks while the world lives.
    GameObject* get() const {
        if (!slots_) return Missing();
        const GameObjectSlot& slot = (*slots_)[index_];
        return slot.generation == generation_ ? slot.object.get() : Missing();
    }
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
    GameObjectHandle(const std::vector<GameObjectSlot>* slots, std::uint32_t index, std::uint32_t generation)
        : slots_(slots), index_(index), generation_(generation) {}

    // The empty answer, out of line: a null the optimiser could see would draw
    // null-dereference warnings wherever a caller uses a handle it knows to be live.
    static GameObject* Missing();

    // The object table of the handle's world, which also tells the world apart.
    const std::vector<GameObjectSlot>* slots_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace tessera
