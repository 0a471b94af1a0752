/*
 * Picks the limit picture whenever a level is loaded, listening to the LevelManager event only
 * while enabled.
 */
#include "level/MovesLabel.h"

#include "level/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tessera {

void MovesLabel::OnEnable() {
    LevelManager::OnLevelLoaded.Subscribe(this, [this] { ShowLimitKind(); });
}

// The subscribed lambda captures this, so the subscription must not outlive the component.
void MovesLabel::OnDisable() { LevelManager::OnLevelLoaded.Unsubscribe(this); }

void MovesLabel::ShowLimitKind() {
    const LevelManager* level = LevelManager::THIS;
    auto* image = gameObject().GetComponent<SpriteRenderer>();
    if (!level || !image) return;
    const std::size_t entry = level->limitType == LIMIT::MOVES ? 0 : 1;
    if (entry < sprites.size()) image->sprite = sprites[entry];
}

}  // namespace tessera
