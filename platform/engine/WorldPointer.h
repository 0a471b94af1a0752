#pragma once

#include <cstddef>

#include "platform/engine/World.h"
#include "platform/engine/WorldLocals.h"

namespace tessera {

// A pointer kept once per world, read and written as a plain pointer, for the objects a
// game has one of and publishes to the rest of its code:
//
//     static inline WorldPointer<LevelManager> THIS{"LevelManager::THIS"};
//     THIS = this;  ...  LevelManager::THIS->maxCols
//
// It reaches the world current on the thread, so each game sees its own. With no world
// current it reads nullptr (no game has set it there), while reaching through it or
// setting it stops the program, naming it: the value would belong to no game.
template <class T>
class WorldPointer {
public:
    explicit WorldPointer(const char* name) : name_(name), slot_(WorldLocals::Reserve(name)) {}
    WorldPointer(const WorldPointer&) = delete;
    WorldPointer& operator=(const WorldPointer&) = delete;

    T* get() const {
        World* world = World::current();
        return world ? static_cast<T*>(world->locals().pointer(slot_)) : nullptr;
    }
    operator T*() const { return get(); }
    T* operator->() const { return static_cast<T*>(Slot()); }
    T& operator*() const { return *static_cast<T*>(Slot()); }

    WorldPointer& operator=(T* pointer) {
        Slot() = pointer;
        return *this;
    }

private:
    void*& Slot() const {
        World* world = World::current();
        if (!world) [[unlikely]]
            WorldLocals::FailWithoutWorld(name_);
        return world->locals().pointer(slot_);
    }

    const char* name_;
    std::size_t slot_;
};

}  // namespace tessera
