#include "board/ItemTemplate.h"

#include "platform/engine/World.h"

namespace tessera {

void RegisterItemTemplate(World& world) { static_cast<void>(world); }

}  // namespace tessera
