/*
 * Ties BeginConstruction and EndConstruction to one lifetime, carrying the waiting-list index from
 * the first to the second.
 */
#include "platform/engine/ConstructionScope.h"

#include "platform/engine/World.h"

namespace tessera {

ConstructionScope::ConstructionScope(World& world)
    : world_(world), firstWaiting_(world.behaviours_.BeginConstruction()) {}

ConstructionScope::~ConstructionScope() { world_.behaviours_.EndConstruction(firstWaiting_); }

}  // namespace tessera
