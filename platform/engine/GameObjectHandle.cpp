/*
 * Supplies the null that GameObjectHandle::get answers for empty or stale handles.
 */
#include "platform/engine/GameObjectHandle.h"

namespace tessera {

GameObject* GameObjectHandle::Missing() { return nullptr; }

}  // namespace tessera
