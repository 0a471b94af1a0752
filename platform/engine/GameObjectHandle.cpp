#include "platform/engine/GameObjectHandle.h"

#include "platform/engine/World.h"

namespace tessera {

GameObject* GameObjectHandle::get() const { return world_ ? world_->Resolve(*this) : nullptr; }

}  // namespace tessera
