/*
 * Shows the burst of a tapped boost and then lets the boost act on the board. Awake registers the
 * operations by name; the animation's events reach ShowEffect first and OnFinished at the end.
 * Both work from the cell in `square`, and without it the burst stays white and no piece is
 * changed.
 */
#include "meta/shops/BoostAnimation.h"

#include <cstddef>

#include "board/Item.h"
#include "board/Square.h"
#include "level/LevelManager.h"
#include "meta/settings/SoundBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/engine/World.h"

namespace tessera {

namespace {

constexpr float kFireworkSeconds = 1.0f;
constexpr float kCircleSeconds = 0.4f;

}  // namespace

std::string BoostAnimation::FinishedOperation(BoostType kind) {
    return "OnFinished" + std::string(ToString(kind));
}

void BoostAnimation::Awake() {
    RegisterOperation(kShowEffect, [this] { ShowEffect(); });
    for (BoostType kind : {BoostType::Bomb, BoostType::Random_color}) {
        // `kind` is captured by value, as the loop variable is gone when the operation runs.
        RegisterOperation(FinishedOperation(kind), [this, kind] { OnFinished(kind); });
    }
}

bool BoostAnimation::Recolours() const {
    return gameObject().name().find("random_color_item") != std::string::npos;
}

void BoostAnimation::ShowEffect() {
    const Vector3 position = transform().position();
    if (GameObject* firework = world().Instantiate("Prefabs/Effects/Firework", position)) {
        if (auto* particles = firework->GetComponent<SpriteRenderer>()) {
            particles->color = Color::white();
            const Item* piece = square ? square->item.get() : nullptr;
            const LevelManager* level = LevelManager::THIS;
            // A special colour index, below zero or past the table, keeps the burst white; the
            // test for zero comes before the cast to an unsigned index.
            if (!Recolours() && piece && level && piece->color() >= 0 &&
                static_cast<std::size_t>(piece->color()) < level->scoresColors.size()) {
                particles->color = level->scoresColors[static_cast<std::size_t>(piece->color())];
            }
        }
        world().Destroy(firework, kFireworkSeconds);
    }
    if (Recolours()) {
        if (GameObject* circle = world().Instantiate("Prefabs/Effects/CircleExpl", position)) {
            world().Destroy(circle, kCircleSeconds);
        }
    }
}

void BoostAnimation::OnFinished(BoostType kind) {
    if (kind == BoostType::Bomb) Blast();
    if (kind == BoostType::Random_color) Recolour();
    // Called after Blast or Recolour, so the pieces have already been told to change when matching
    // is requested.
    if (LevelManager::THIS) LevelManager::THIS->FindMatchDelay();
    if (SoundBase::Instance) SoundBase::Instance->PlayOneShot(SoundBase::Instance->explosion);
    world().Destroy(&gameObject());
}

void BoostAnimation::Blast() const {
    if (Item* piece = square ? square->item.get() : nullptr) piece->DestroyItem(false, "", false);
}

void BoostAnimation::Recolour() const {
    if (!square || !LevelManager::THIS) return;
    for (Item* piece : LevelManager::THIS->GetItemsAround(*square)) {
        // Null entries are skipped, and pieces with a type other than NONE keep their colour.
        if (piece && piece->currentType == ItemsTypes::NONE) piece->GenColor(-1, true);
    }
}

}  // namespace tessera
