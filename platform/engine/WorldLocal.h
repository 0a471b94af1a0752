#pragma once

#include <cstddef>
#include <utility>

#include "platform/engine/World.h"
#include "platform/engine/WorldLocals.h"

namespace tessera {

// A value kept once per world, used as the variable it replaces:
//
//     static inline WorldLocal<std::int32_t> Score{"LevelManager::Score"};
//     LevelManager::Score += 10;
//
// Each world starts with its own copy of the initial value, made on first use. Reaching it
// with no world current stops the program, naming it: the value would belong to no game.
// Member access goes through -> or get(), as a class cannot overload the dot.
template <class T>
class WorldLocal {
public:
    explicit WorldLocal(const char* name, T initial = T{})
        : name_(name), slot_(WorldLocals::Reserve(name)), initial_(std::move(initial)) {}
    WorldLocal(const WorldLocal&) = delete;
    WorldLocal& operator=(const WorldLocal&) = delete;

    T& get() const {
        World* world = World::current();
        if (!world) [[unlikely]]
            WorldLocals::FailWithoutWorld(name_);
        return of(*world);
    }
    // The value of a given world, current or not.
    T& of(const World& world) const { return world.locals().value(slot_, initial_); }
    operator T&() const { return get(); }
    T* operator->() const { return &get(); }

    WorldLocal& operator=(const T& value) {
        get() = value;
        return *this;
    }
    template <class U>
    WorldLocal& operator+=(const U& step) {
        get() += step;
        return *this;
    }
    template <class U>
    WorldLocal& operator-=(const U& step) {
        get() -= step;
        return *this;
    }

private:
    const char* name_;
    std::size_t slot_;
    T initial_;
};

}  // namespace tessera
