#pragma once

namespace tessera {

class World;

// Registers the effect templates of the tap boosts ("Prefabs/Effects/bomb",
// "Prefabs/Effects/random_color_item") and the ring burst of the colour change.
void RegisterBoostTemplates(World& world);

}  // namespace tessera
