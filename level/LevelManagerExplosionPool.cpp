/*
 * Lends explosion effects out of itemExplPool and takes each one back after a second. A slot
 * counts as free when its picture is disabled, so GetExplFromPool enables the picture as it hands
 * the object out, and the ReleaseExplosion coroutine it starts disables it again.
 */
#include "level/LevelManager.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/WaitForSeconds.h"

namespace tessera {

namespace {

constexpr float kExplosionSeconds = 1.0f;
// The explosion animator's colour meaning "no colour": the effect rests invisible.
constexpr int kRestingColor = 10;

// A pooled effect is taken while its picture shows.
SpriteRenderer* Picture(const GameObject& explosion) {
    return explosion.GetComponentInChildren<SpriteRenderer>(true);
}

}  // namespace

GameObject* LevelManager::GetExplFromPool() {
    for (const GameObjectHandle& slot : itemExplPool) {
        GameObject* explosion = slot.get();
        SpriteRenderer* picture = explosion ? Picture(*explosion) : nullptr;
        if (!picture || picture->enabled()) continue;
        picture->enabled(true);
        StartCoroutine(ReleaseExplosion(slot));
        return explosion;
    }
    // With every picture showing, the caller gets null and no effect is taken from one still
    // playing.
    return nullptr;
}

// The handle comes by value, so the coroutine keeps its own copy across the wait.
Routine LevelManager::ReleaseExplosion(GameObjectHandle explosion) {
    co_await WaitForSeconds{kExplosionSeconds};
    GameObject* effect = explosion.get();
    if (!effect) co_return;
    if (auto* animator = effect->GetComponentInChildren<Animator>(true)) {
        animator->SetTrigger("stop");
        animator->SetInteger("color", kRestingColor);
    }
    if (SpriteRenderer* picture = Picture(*effect)) picture->enabled(false);
}

}  // namespace tessera
