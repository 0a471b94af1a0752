#include "board/BoardTemplates.h"

#include "platform/engine/World.h"

namespace tessera {

void RegisterBoardTemplates(World& world) { static_cast<void>(world); }

}  // namespace tessera
