#pragma once

namespace tessera {

class World;

// Registers the templates of cells, obstacle layers, border pieces and the ingredient exit arrow.
void RegisterBoardTemplates(World& world);

}  // namespace tessera
