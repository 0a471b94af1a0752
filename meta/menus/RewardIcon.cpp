/*
 * Swaps the object's sprite for a numbered picture, keeping the old one when the component or the
 * index is missing.
 */
#include "meta/menus/RewardIcon.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"

namespace tessera {

void RewardIcon::SetIconSprite(int index) {
    auto* picture = gameObject().GetComponent<SpriteRenderer>();
    if (!picture || index < 0 || index >= static_cast<int>(sprites.size())) return;
    picture->sprite = sprites[static_cast<std::size_t>(index)];
}

}  // namespace tessera
