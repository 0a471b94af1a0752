#pragma once

#include <cstddef>
#include <vector>

#include "platform/engine/BlockCache.h"

namespace tessera {

class GameObject;

// The children of an object, or the root objects of a world.
using ObjectList = std::vector<GameObject*, CachedAllocator<GameObject*>>;

// A live view of an object's children (or of the world's root objects). It walks by
// index and skips the places of objects destroyed or moved away this frame, so a loop
// may destroy, re-parent or create children while it runs.
class ChildList {
public:
    class Iterator {
    public:
        Iterator(const ObjectList* slots, std::size_t index) : slots_(slots), index_(index) { Skip(); }
        GameObject* operator*() const { return (*slots_)[index_]; }
        Iterator& operator++() {
            ++index_;
            Skip();
            return *this;
        }
        bool operator==(const Iterator& other) const { return AtEnd() == other.AtEnd(); }

    private:
        bool AtEnd() const { return index_ >= slots_->size(); }
        void Skip() {
            while (!AtEnd() && (*slots_)[index_] == nullptr) ++index_;
        }
        const ObjectList* slots_;
        std::size_t index_;
    };

    explicit ChildList(const ObjectList& slots) : slots_(&slots) {}
    Iterator begin() const { return {slots_, 0}; }
    // The end is a sentinel, not a position: children added during a walk are visited.
    Iterator end() const { return {slots_, static_cast<std::size_t>(-1)}; }

private:
    const ObjectList* slots_;
};

}  // namespace tessera
