/*
 * Creates the tagged backdrop object and on each update names its sprite after the current level's
 * map area, or clears it when there is no level controller or its state is Map.
 */
#include "level/LevelBackdrop.h"

#include <string>

#include "level/LevelManager.h"
#include "meta/map/MapScene.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

void LevelBackdrop::Build(World& world) {
    GameObject* backdrop = world.CreateGameObject("Backdrop");
    backdrop->SetTag(kTag);
    backdrop->AddComponent<SpriteRenderer>();
    backdrop->AddComponent<LevelBackdrop>();
}

void LevelBackdrop::Update() {
    auto* picture = gameObject().GetComponent<SpriteRenderer>();
    if (picture == nullptr) return;
    // Fetched again on each update, so the pointer is not kept between updates.
    const LevelManager* level = LevelManager::THIS;
    const bool inLevel = level != nullptr && level->gameStatus() != GameState::Map;
    if (!inLevel) {
        if (!picture->sprite.empty()) picture->sprite.clear();
        return;
    }
    const std::string shown = MapScene::BackdropPicture(MapScene::AreaOfLevel(level->currentLevel));
    // Compared first, so an unchanged picture is not assigned again.
    if (picture->sprite != shown) picture->sprite = shown;
}

}  // namespace tessera
