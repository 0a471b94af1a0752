#include "platform/engine/WorldScope.h"

#include "platform/engine/World.h"

namespace tessera {

WorldScope::WorldScope(World& world) : previous_(World::ThreadCurrent()) { World::ThreadCurrent() = &world; }

WorldScope::~WorldScope() { World::ThreadCurrent() = previous_; }

}  // namespace tessera
