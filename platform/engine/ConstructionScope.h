#pragma once

#include <cstddef>

namespace tessera {

class World;

// Holds back Awake and OnEnable while a group of objects is put together, so that every
// object and field exists before any of them wakes — as templates and scene builders
// (which run inside one automatically) need. Scopes nest; the outermost wakes the group.
class ConstructionScope {
public:
    explicit ConstructionScope(World& world);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

private:
    World& world_;
    std::size_t firstWaiting_;
};

}  // namespace tessera
