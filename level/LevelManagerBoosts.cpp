#include "level/LevelManager.h"
#include "meta/BoostIcon.h"

namespace tessera {

BoostIcon* LevelManager::ActivatedBoost() const { return activatedBoost.get(); }

void LevelManager::ActivatedBoost(BoostIcon* boost) { activatedBoost = boost; }

}  // namespace tessera
