/*
 * Swaps a thread-local pointer, so a scope must end on the thread that began it.
 */
#include "platform/engine/WorldScope.h"

#include "platform/engine/World.h"

namespace tessera {

WorldScope::WorldScope(World& world) : previous_(World::threadCurrent_) { World::threadCurrent_ = &world; }

WorldScope::~WorldScope() { World::threadCurrent_ = previous_; }

}  // namespace tessera
