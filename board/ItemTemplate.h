#pragma once

namespace tessera {

class World;

// Registers the templates of the piece.
void RegisterItemTemplate(World& world);

}  // namespace tessera
