#include "level/LevelManager.h"

namespace tessera {

// Timed-bomb placement comes with the timed bombs; until then a bomb level starts with
// the bombs its level file places.
void LevelManager::RandomBombs() {}

}  // namespace tessera
