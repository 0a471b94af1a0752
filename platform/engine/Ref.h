#pragma once

#include "platform/engine/GameObject.h"
#include "platform/engine/GameObjectHandle.h"
#include "platform/engine/Invariant.h"

namespace tessera {

// A weak reference to a component: empty once its object is destroyed (components live
// as long as their object). A piece holds its cell this way and a cell its piece.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* component)  // NOLINT(google-explicit-constructor): a component converts freely
        : object_(component ? component->gameObject().handle() : GameObjectHandle{}), component_(component) {}
    Ref(T& component) : Ref(&component) {}  // NOLINT(google-explicit-constructor)

    T* get() const { return object_ ? component_ : nullptr; }
    // Reaching through an empty reference is a fault in the caller: it stops the program
    // at once instead of touching freed memory. Test the reference first.
    T* operator->() const { return &Live(); }
    T& operator*() const { return Live(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() { *this = Ref{}; }

    // Two references are equal when they name the same live component (or are both empty).
    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T& Live() const {
        T* live = get();
        Invariant(live != nullptr, "a component reached through an empty or stale Ref");
        return *live;
    }

    GameObjectHandle object_;
    T* component_ = nullptr;
};

}  // namespace tessera
