#pragma once

namespace tessera {

// How the character goes to a level chosen on the map.
enum class TranslationType { Teleportation = 0, Walk = 1 };

}  // namespace tessera
