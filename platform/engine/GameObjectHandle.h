#pragma once

#include <cstdint>

#include "platform/engine/GameObjectSlot.h"
#include "platform/engine/Invariant.h"

namespace tessera {

class GameObject;
class World;

// A weak reference to a scene object: reads as empty from the moment the object is
// destroyed, so "does the piece still exist" is a plain test. Must not outlive its world.
class GameObjectHandle {
public:
    GameObjectHandle() = default;

    // Inline and without a call into the world: the board scans resolve several handles
    // per cell. The slot stays where it is while the world lives (the world's table never
    // moves or drops a slot), so the handle points at it directly.
    GameObject* get() const {
        if (!slot_) return Missing();
        return slot_->generation == generation_ ? slot_->object.get() : Missing();
    }
    // Reaching through an empty handle is a fault in the caller: it stops the program at
    // once instead of touching freed memory. Test the handle first.
    GameObject* operator->() const {
        GameObject* live = get();
        Invariant(live != nullptr, "an object reached through an empty or stale GameObjectHandle");
        return live;
    }
    explicit operator bool() const { return get() != nullptr; }
    friend bool operator==(const GameObjectHandle&, const GameObjectHandle&) = default;

private:
    friend class World;
    GameObjectHandle(GameObjectSlot* slot, std::uint32_t generation) : slot_(slot), generation_(generation) {}

    // The empty answer, out of line: a null the optimiser could see would draw
    // null-dereference warnings wherever a caller uses a handle it knows to be live.
    static GameObject* Missing();

    // Its place in the object table of the handle's world.
    GameObjectSlot* slot_ = nullptr;
    std::uint32_t generation_ = 0;
};

}  // namespace tessera
