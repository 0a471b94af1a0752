#include "board/EffectTemplates.h"

#include "platform/engine/World.h"

namespace tessera {

void RegisterEffectTemplates(World& world) { static_cast<void>(world); }

}  // namespace tessera
