#pragma once

namespace tessera {

class World;

// Registers the templates of explosions, fireworks, stripe sweeps, sparkles and floating scores.
void RegisterEffectTemplates(World& world);

}  // namespace tessera
